#include "engine/services/Clipboard.h"

namespace engine {
namespace {

// No system to hand the text to: it is kept here, so that a later GetText gives it back.
class HeadlessClipboard : public Clipboard {
public:
    bool SetText(std::string_view text) override {
        text_ = std::string(text);
        return false;
    }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

Clipboard*& Chosen() {
    static Clipboard* chosen = nullptr;
    return chosen;
}

}  // namespace

Clipboard& Clipboard::Current() {
    static HeadlessClipboard headless;
    return Chosen() ? *Chosen() : headless;
}

void Clipboard::SetCurrent(Clipboard* clipboard) { Chosen() = clipboard; }

}  // namespace engine
