#pragma once
// A one-line text field. Pressing it focuses it (it becomes the EventSystem's selection);
// typed text goes to the focused field. Return, Escape, or pressing elsewhere ends the edit and
// raises onEndEdit with the text.
//
// The text holds only what contentType allows and at most characterLimit characters (counted
// as Unicode characters, so an Arabic name is not cut in the middle of a letter; 0 = no limit);
// this holds for typing and for SetText alike. A Password field shows one '*' per character.
// textComponent shows the text (or its mask); placeholder is shown while the text is empty.
#include <cstdint>  // Event.h uses uint64_t without including it
#include <string>
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiKey.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    enum class ContentType { Standard, EmailAddress, Password, IntegerNumber, Phone };

    // Read freely; change through SetText so that the rules, the label and listeners follow.
    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    MARVOLT_FIELDS_WITH_BASE(InputField, Selectable, text, characterLimit, contentType, readOnly, textComponent, placeholder)

    void SetText(std::string_view value) { Replace(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Replace(value, false); }
    // What the field shows: the text, or its mask for a password.
    std::string DisplayText() const;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing, from the EventSystem: ignored unless the field is focused and editable.
    void AppendText(std::string_view typed);
    void KeyPress(UiKey key);

    // A press on a field that is selected but no longer editing starts editing again.
    void OnPointerDown(const PointerEvent& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Replace(std::string_view value, bool notify);
    bool Editable() const { return focused_ && !readOnly && IsInteractable(); }
    void ShowText();

    bool focused_ = false;
};

}  // namespace engine
