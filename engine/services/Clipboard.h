#pragma once
// The system clipboard, for texts the player copies (an invite code to paste in a chat).
// Without a window there is no clipboard: the default keeps the text to itself and reports
// that nothing reached the system. The windowed game installs the SDL one through SetCurrent.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // True when the system clipboard now holds the text.
    virtual bool SetText(std::string_view text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::string GetText() const = 0;

    // The installed clipboard, or the headless one.
    static Clipboard& Current();
    // Null goes back to the headless one. The service must outlive its use.
    static void SetCurrent(Clipboard* clipboard);
};

}  // namespace engine
