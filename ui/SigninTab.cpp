/*
 * Each Submit method passes its field through AccountFields and Judge and keeps the verdict in an
 * ok flag, and UpdateButton works from those flags alone. A sign-in sends the kept strings, not
 * the fields. The answer returns through ResultHandler to OnSignInResult, which either hands over
 * to the enclosing flow or shows the hints.
 */
#include "ui/SigninTab.h"

#include "api/API_Handler.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "ui/CloudSaveFlow.h"

MARVOLT_COMPONENT(UI::SigninTab)
MARVOLT_METHODS(UI::SigninTab, SignIn, SignInPhone, SignInWithTakenLogin)

namespace UI {

void SigninTab::Awake() {
    OnEndEdit(emailSignInText.Get(), [this](engine::InputField& f) { SubmitEmail(f); });
    OnEndEdit(phoneSignInText.Get(), [this](engine::InputField& f) { SubmitPhone(f); });
    OnEndEdit(passwordSignInText.Get(), [this](engine::InputField& f) { SubmitPassword(f); });
    UpdateButton();
}

// The listeners from Awake capture a bare this, so they have to be taken off before the tab is
// gone.
void SigninTab::OnDestroy() {
    for (engine::InputField* field : {emailSignInText.Get(), phoneSignInText.Get(), passwordSignInText.Get()})
        ForgetEndEdit(field);
}

// The e-mail and phone values keep their flags, so after reopening only the password has to be
// entered again.
void SigninTab::Show(bool show) {
    gameObject().SetActive(show);
    passwordSignIn.clear();
    passwordOk = false;  // the password field is empty now
    Clear(passwordSignInText.Get());
    for (engine::Text* label : {errorEmailSignInText.Get(), errorPhoneSignInText.Get(), errorPasswordSignInText.Get()})
        HideError(label);
    UpdateButton();
}

void SigninTab::SubmitEmail(engine::InputField& field) {
    emailOk = Judge(AccountFields::Email(ShownText(&field), "incorrect_email"), errorEmailSignInText.Get(), emailSignIn);
    UpdateButton();
}

void SigninTab::SubmitPhone(engine::InputField& field) {
    phoneOk = Judge(AccountFields::Phone(ShownText(&field)), errorPhoneSignInText.Get(), phoneSignIn);
    UpdateButton();
}

void SigninTab::SubmitPassword(engine::InputField& field) {
    passwordOk = Judge(AccountFields::Password(Value(&field)), errorPasswordSignInText.Get(), passwordSignIn);
    UpdateButton();
}

void SigninTab::UpdateButton() {
    // One taken login is enough: a refused e-mail beside a taken phone number and password gives
    // (false || true) && true.
    if (signInButton) signInButton->interactable = (emailOk || phoneOk) && passwordOk;
}

void SigninTab::SignIn() { Api::API_Handler::Login(emailSignIn, passwordSignIn, ResultHandler()); }

void SigninTab::SignInPhone() { Api::API_Handler::Login(phoneSignIn, passwordSignIn, ResultHandler()); }

Api::API_Handler::AccountCallback SigninTab::ResultHandler() {
    // The answer may come after the tab is gone (the scene changed).
    engine::Ref<SigninTab> self(this);
    return [self](bool ok, const std::string& reason) {
        if (self) self->OnSignInResult(ok, reason);
    };
}

void SigninTab::SignInWithTakenLogin() {
    // Tested again here, so a call that does not come from the enabled button sends nothing.
    if (!passwordOk) return;
    if (emailOk) SignIn();
    else if (phoneOk) SignInPhone();
}

void SigninTab::OnSignInResult(bool success, const std::string& reason) {
    if (success) {
        Managers::SaveLoad::Save(false);
        // The name is read from the save record, which must therefore hold the signed-in player by
        // the time success is reported.
        SetNickname(Managers::SaveLoad::gameData.player.name);
        if (CloudSaveFlow* flow = Flow()) flow->GetCloudSaveAfterSignIn();
        return;
    }
    engine::Debug::LogError("Login Fail: " + reason);
    if (reason == kUnreachable) return;
    // Both hints appear whichever login was sent.
    ShowError(errorPhoneSignInText.Get(), "check_phone");
    ShowError(errorPasswordSignInText.Get(), "check_password");
}

}  // namespace UI
