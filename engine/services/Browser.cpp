/*
 * Checks that an address is http or https, then hands it to a replaceable opener, which by default
 * starts xdg-open as a separate process.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <string>
#include <thread>
#include <utility>

#include "engine/log/Debug.h"

extern char** environ;

namespace engine {
namespace {

// Hands the address to xdg-open as one argument. The frame does not wait for it: a thread of
// its own collects the finished process, so none is left behind.
bool SystemOpener(const std::string& url) {
    // Local copies, because argv needs writable char pointers.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The pid is captured by value since the thread outlives this call; the exit status is
    // dropped, so true means started, not shown.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener = SystemOpener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Browser::IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool Browser::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarningf("Not a web address, not opened: '{}'", url);
        return false;
    }
    if (!CurrentOpener()(std::string(url))) {
        Debug::LogWarningf("No browser could be started for {}", url);
        return false;
    }
    return true;
}

// Calling an empty std::function throws, so one is never stored.
void Browser::SetOpener(Opener opener) { CurrentOpener() = opener ? std::move(opener) : Opener(SystemOpener); }

}  // namespace engine
