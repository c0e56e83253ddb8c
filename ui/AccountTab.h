#pragma once
// What the sign-in and sign-up tabs share: judging a field by AccountFields and showing the
// outcome on its error label, clearing a field, the enclosing CloudSaveFlow (found among the
// parents on first use), and the multiplayer nickname. Fields are judged when their edit ends
// (Return, or a press elsewhere: also the press on the tab's button, which is judged after).
//
// A password field is read from its value; the others from the text they show. Nothing a field
// holds is ever logged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/AccountFields.h"

namespace UI {

class CloudSaveFlow;

class AccountTab : public engine::Behaviour {
public:
    // The HTTP client's text for a service that cannot be reached: the tabs then only log.
    static constexpr std::string_view kUnreachable = "Cannot connect to destination host";

protected:
    // Applies the check to the label and to value (the accepted value, or empty); true if taken.
    static bool Judge(const AccountFields::Check& check, engine::Text* label, std::string& value);
    // The label shown, with the text of key when there is one (else its own text).
    static void ShowError(engine::Text* label, std::optional<std::string_view> key = std::nullopt);
    static void HideError(engine::Text* label);
    static std::string ShownText(const engine::InputField* field);
    static std::string Value(const engine::InputField* field);
    static void Clear(engine::InputField* field);
    // Calls submit with the field whenever its edit ends.
    void OnEndEdit(engine::InputField* field, std::function<void(engine::InputField&)> submit);
    void ForgetEndEdit(engine::InputField* field);

    CloudSaveFlow* Flow();
    static void SetNickname(const std::string& name);

private:
    engine::Ref<CloudSaveFlow> flow_;
};

}  // namespace UI
