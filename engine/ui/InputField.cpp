/*
 * Edits one line of text. Typing and erasing both go through Replace, which filters the whole new
 * value and stores, shows and reports it only if it differs. Focus comes from selection or a
 * press; Return, Escape or losing the selection ends it and reports onEndEdit. The UTF-8 helpers
 * let limits, filters and the password mask work on characters rather than bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One UTF-8 character: its code point and its bytes. Returns false for a malformed sequence
// (and then advances by one byte, so that the rest of the text is still read).
bool NextCharacter(std::string_view s, size_t& i, char32_t& cp, std::string_view& bytes) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xC3 starts with 110, so two bytes. A continuation byte
    // cannot start a character and gives 0.
    const size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return false;
    }
    // The mask drops the length bits. For 0xC3 0xA9 it is 0x1F, leaving 3; the loop then makes (3
    // << 6) | 0x29 = 0xE9.
    cp = length == 1 ? b : b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses encodings longer than needed (0xC0 0x80 decodes to 0, below 0x80), surrogates, and
    // values past the end of Unicode.
    const bool valid = cp >= kSmallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    bytes = s.substr(i, length);
    i += valid ? length : 1;
    return valid;
}

size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Arabic-Indic and Persian digits: what an Arabic keyboard types into a phone number.
bool IsEasternDigit(char32_t c) { return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the character may follow `sofar` in a field of the type.
bool Allowed(InputField::ContentType type, std::string_view sofar, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // one line, no control characters
    switch (type) {
        case InputField::ContentType::Standard:
        case InputField::ContentType::Password: return true;
        // A minus counts only as the first kept character: "-5" stays whole, "5-" becomes "5".
        case InputField::ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && sofar.empty());
        case InputField::ContentType::Phone:
            return IsDigit(c) || IsEasternDigit(c) || c == '+' || c == '-' || c == ' ' || c == '(' || c == ')';
        case InputField::ContentType::EmailAddress:
            if (c == '@') return sofar.find('@') == std::string_view::npos;
            // A dot may neither come first nor follow another: "a..b" becomes "a.b".
            if (c == '.') return !sofar.empty() && sofar.back() != '.';
            return IsAsciiLetter(c) || IsDigit(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
    }
    return false;
}

}  // namespace

void InputField::Replace(std::string_view value, bool notify) {
    std::string kept;
    size_t count = 0;
    bool malformed = false;
    for (size_t i = 0; i < value.size();) {
        char32_t cp = 0;
        std::string_view bytes;
        if (!NextCharacter(value, i, cp, bytes)) {
            malformed = true;
            continue;
        }
        // Only kept characters count towards the limit: "12a34" in an integer field limited to 3
        // gives "123". A limit of zero or less means none.
        if (characterLimit > 0 && count >= size_t(characterLimit)) break;
        if (!Allowed(contentType, kept, cp)) continue;
        kept.append(bytes);
        ++count;
    }
    if (malformed) Debug::LogWarningf("InputField '{}': dropped bytes that are not UTF-8 text", gameObject().name);
    if (kept == text) return;
    text = std::move(kept);
    ShowText();
    if (notify) onValueChanged.Invoke(text);
}

std::string InputField::DisplayText() const {
    if (contentType != ContentType::Password) return text;
    // One star per character, not per byte, so an accented letter shows as one.
    return std::string(CharacterCount(text), '*');
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a handler that deactivates the field again does not report
    // the end twice.
    focused_ = false;
    onEndEdit.Invoke(text);
}

void InputField::AppendText(std::string_view typed) {
    if (Editable()) Replace(text + std::string(typed), true);
}

void InputField::KeyPress(UiKey key) {
    if (!focused_) return;
    switch (key) {
        case UiKey::Backspace:
        case UiKey::Delete: {
            if (!Editable() || text.empty()) return;
            // Steps back over continuation bytes so a whole character goes: in "aé", three bytes
            // long, end moves from 2 to 1 and "a" remains. Both keys erase at the end of the text.
            size_t end = text.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
            Replace(std::string_view(text).substr(0, end), true);
            return;
        }
        case UiKey::Return:
        case UiKey::Escape: DeactivateInputField(); return;
        case UiKey::Tab: return;
    }
}

void InputField::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // Pressing a field that is already selected brings no OnSelect, so this is what restores focus
    // after Return or Escape ended the editing.
    if (hasSelection()) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() { ShowText(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Focus is dropped directly rather than through DeactivateInputField, so disabling does not
    // invoke onEndEdit.
    focused_ = false;
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) label->text = DisplayText();
    // The placeholder is enabled only while the text is empty.
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

MARVOLT_COMPONENT(InputField)
MARVOLT_METHODS(InputField, ActivateInputField, DeactivateInputField)

}  // namespace engine
