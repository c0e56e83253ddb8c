#pragma once
// The sign-in tab of the multiplayer window: an e-mail address or a Saudi mobile number, and a
// password. Each field is judged when its edit ends (AccountFields); the sign-in button can be
// pressed once a login (either one) and the password are taken. The button signs in with the
// e-mail address when one is taken, else with the phone number.
//
// After signing in the record is saved locally (without the password, which is never kept) and
// the enclosing CloudSaveFlow compares the saves. A refused sign-in shows the phone and password
// hints; a service that cannot be reached shows nothing (it is only logged).
#include <string>

#include "api/API_Handler.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/AccountTab.h"

namespace UI {

class SigninTab : public AccountTab {
public:
    engine::Ref<engine::InputField> emailSignInText;
    engine::Ref<engine::InputField> phoneSignInText;
    engine::Ref<engine::InputField> passwordSignInText;
    engine::Ref<engine::Text> errorEmailSignInText;
    engine::Ref<engine::Text> errorPhoneSignInText;
    engine::Ref<engine::Text> errorPasswordSignInText;
    engine::Ref<engine::Button> signInButton;
    MARVOLT_FIELDS(SigninTab, emailSignInText, phoneSignInText, passwordSignInText, errorEmailSignInText, errorPhoneSignInText,
                   errorPasswordSignInText, signInButton)

    bool emailOk = false;
    bool phoneOk = false;
    bool passwordOk = false;
    std::string emailSignIn;
    std::string phoneSignIn;  // with the country prefix
    std::string passwordSignIn;

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the tab; the password and the error labels are cleared either way.
    void Show(bool show);
    void SubmitEmail(engine::InputField& field);
    void SubmitPhone(engine::InputField& field);
    void SubmitPassword(engine::InputField& field);
    void SignIn();
    void SignInPhone();
    // Bound to the sign-in button.
    void SignInWithTakenLogin();
    void OnSignInResult(bool success, const std::string& reason);

private:
    void UpdateButton();
    Api::API_Handler::AccountCallback ResultHandler();
};

}  // namespace UI
