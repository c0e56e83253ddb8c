#pragma once
// The sign-up tab of the multiplayer window: a user name, an e-mail address or a Saudi mobile
// number, a password and the terms toggle. Fields are judged as on the sign-in tab; the sign-up
// button can be pressed once the name, a login (either one) and the password are taken and the
// terms are agreed to. It signs up with the e-mail address when one is taken, else with the
// phone number, checking the values once more (the stricter e-mail test) before sending.
//
// After signing up the enclosing CloudSaveFlow uploads this device's progress, if there is any.
// A refusal shows "duplicate_phone" when the account exists (the service's 409 Conflict), else
// "check_phone", under the phone field; a service that cannot be reached only logs.
#include <string>

#include "api/API_Handler.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/AccountTab.h"

namespace UI {

class SignupTab : public AccountTab {
public:
    engine::Ref<engine::InputField> usernameSignUpText;
    engine::Ref<engine::InputField> emailSignUpText;
    engine::Ref<engine::InputField> phoneSignUpText;
    engine::Ref<engine::InputField> passwordSignUpText;
    engine::Ref<engine::Text> errorUsernameSignUpText;
    engine::Ref<engine::Text> errorEmailSignUpText;
    engine::Ref<engine::Text> errorPhoneSignUpText;
    engine::Ref<engine::Text> errorPasswordSignUpText;
    engine::Ref<engine::Toggle> agreeToggle;
    engine::Ref<engine::Button> signUpButton;
    MARVOLT_FIELDS(SignupTab, usernameSignUpText, emailSignUpText, phoneSignUpText, passwordSignUpText, errorUsernameSignUpText,
                   errorEmailSignUpText, errorPhoneSignUpText, errorPasswordSignUpText, agreeToggle, signUpButton)

    std::string emailSignUp;
    std::string phoneSignUP;  // with the country prefix
    std::string passwordSignUp;
    std::string username;
    bool isAgree = false;
    bool nameOK = false;
    bool emailOK = false;
    bool phoneOK = false;
    bool passwordOK = false;

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the tab; the four values, their fields and the error labels are cleared.
    void Show(bool show);
    void SubmitUsername(engine::InputField& field);
    void SubmitEmail(engine::InputField& field);
    void SubmitPhone(engine::InputField& field);
    void SubmitPassword(engine::InputField& field);
    void CheckAgreeToggle(engine::Toggle& toggle);
    void SignUp();
    void SignUpPhone();
    // Bound to the sign-up button.
    void SignUpWithTakenLogin();
    void OnSignUpResult(bool success, const std::string& reason);

private:
    void UpdateButton();
    void Send(const std::string& login);
};

}  // namespace UI
