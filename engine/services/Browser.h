#pragma once
// Opens a web address in the system's browser. Only http and https addresses are opened (an
// address from outside must not name a program or a local file); the browser is started
// without a shell, so nothing in the address is read as a command. Tests replace the opener.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False (with a warning) for an address that is not http(s) or when no browser started.
    static bool OpenURL(std::string_view url);
    static bool IsWebAddress(std::string_view url);
    // Tests: addresses go to `opener` from now on; an empty one puts the system's back.
    static void SetOpener(Opener opener);
};

}  // namespace engine
