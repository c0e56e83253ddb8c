/*
 * Collects a name, a login, a password and the consent, and creates an account from them. Each
 * Submit method stores a verdict in a flag, and UpdateButton combines the flags with isAgree.
 * SignUpWithTakenLogin picks the login by its flag; SignUp or SignUpPhone then tests the kept
 * strings again, and both end in Send. The answer arrives in OnSignUpResult, which fills the
 * player part of the save record before the cloud flow starts.
 */
#include "ui/SignupTab.h"

#include "core/SaveLoad.h"
#include "core/Utils.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "localization/LocalizationManager.h"
#include "ui/CloudSaveFlow.h"

MARVOLT_COMPONENT(UI::SignupTab)
MARVOLT_METHODS(UI::SignupTab, SignUp, SignUpPhone, SignUpWithTakenLogin)

namespace UI {

void SignupTab::Awake() {
    OnEndEdit(usernameSignUpText.Get(), [this](engine::InputField& f) { SubmitUsername(f); });
    OnEndEdit(emailSignUpText.Get(), [this](engine::InputField& f) { SubmitEmail(f); });
    OnEndEdit(phoneSignUpText.Get(), [this](engine::InputField& f) { SubmitPhone(f); });
    OnEndEdit(passwordSignUpText.Get(), [this](engine::InputField& f) { SubmitPassword(f); });
    // Passing this as the first argument marks the listener's owner, which OnDestroy uses to
    // remove it. The event's own bool is ignored, since CheckAgreeToggle reads the toggle.
    if (engine::Toggle* toggle = agreeToggle.Get())
        toggle->onValueChanged.AddListener(this, [this, toggle](bool) { CheckAgreeToggle(*toggle); });
    UpdateButton();
}

void SignupTab::OnDestroy() {
    for (engine::InputField* field :
         {usernameSignUpText.Get(), emailSignUpText.Get(), phoneSignUpText.Get(), passwordSignUpText.Get()})
        ForgetEndEdit(field);
    if (agreeToggle) agreeToggle->onValueChanged.RemoveListener(this);
}

// The consent is not part of this reset: isAgree and the toggle keep their state when the tab is
// shown or hidden.
void SignupTab::Show(bool show) {
    gameObject().SetActive(show);
    for (std::string* value : {&emailSignUp, &phoneSignUP, &passwordSignUp, &username}) value->clear();
    // The fields are empty now, so none of them counts as taken.
    nameOK = emailOK = phoneOK = passwordOK = false;
    for (engine::InputField* field :
         {usernameSignUpText.Get(), emailSignUpText.Get(), phoneSignUpText.Get(), passwordSignUpText.Get()})
        Clear(field);
    for (engine::Text* label :
         {errorUsernameSignUpText.Get(), errorEmailSignUpText.Get(), errorPhoneSignUpText.Get(), errorPasswordSignUpText.Get()})
        HideError(label);
    UpdateButton();
}

void SignupTab::SubmitUsername(engine::InputField& field) {
    nameOK = Judge(AccountFields::Username(ShownText(&field)), errorUsernameSignUpText.Get(), username);
    UpdateButton();
}

void SignupTab::SubmitEmail(engine::InputField& field) {
    emailOK = Judge(AccountFields::Email(ShownText(&field), "check_email"), errorEmailSignUpText.Get(), emailSignUp);
    UpdateButton();
}

void SignupTab::SubmitPhone(engine::InputField& field) {
    phoneOK = Judge(AccountFields::Phone(ShownText(&field)), errorPhoneSignUpText.Get(), phoneSignUP);
    UpdateButton();
}

void SignupTab::SubmitPassword(engine::InputField& field) {
    passwordOK = Judge(AccountFields::Password(Value(&field)), errorPasswordSignUpText.Get(), passwordSignUp);
    UpdateButton();
}

void SignupTab::CheckAgreeToggle(engine::Toggle& toggle) {
    isAgree = toggle.isOn;
    UpdateButton();
}

// Every group has to hold: with name, phone and password taken but no consent, (false || true) &&
// true && true && false leaves the button disabled.
void SignupTab::UpdateButton() {
    if (signUpButton) signUpButton->interactable = (emailOK || phoneOK) && passwordOK && nameOK && isAgree;
}

// The checks stop at the first failure, so one press raises at most one error label and nothing is
// sent.
void SignupTab::SignUp() {
    if (username.empty()) return ShowError(errorUsernameSignUpText.Get());
    if (emailSignUp.empty() || !Helpers::Utils::IsEmail(emailSignUp)) return ShowError(errorEmailSignUpText.Get());
    // The limit itself is refused: a password needs at least one character more than
    // kPasswordMoreThan.
    if (AccountFields::CharacterCount(passwordSignUp) <= AccountFields::kPasswordMoreThan)
        return ShowError(errorPasswordSignUpText.Get());
    Send(emailSignUp);
}

void SignupTab::SignUpPhone() {
    if (username.empty()) return ShowError(errorUsernameSignUpText.Get());
    // Here a count equal to kPhoneLength passes, unlike the password test below. The country
    // prefix is part of the counted string.
    if (AccountFields::CharacterCount(phoneSignUP) < AccountFields::kPhoneLength) {
        engine::Debug::LogWarning("InvalidPhone");
        return ShowError(errorPhoneSignUpText.Get(), "incorrect_phone");
    }
    if (AccountFields::CharacterCount(passwordSignUp) <= AccountFields::kPasswordMoreThan)
        return ShowError(errorPasswordSignUpText.Get());
    Send(phoneSignUP);
}

// With neither login taken, nothing is sent and no label changes.
void SignupTab::SignUpWithTakenLogin() {
    if (emailOK) SignUp();
    else if (phoneOK) SignUpPhone();
}

// The service gets a single login string, so the e-mail and phone paths differ only in their
// checks.
void SignupTab::Send(const std::string& login) {
    engine::Ref<SignupTab> self(this);  // the answer may come after the tab is gone
    Api::API_Handler::CreateUser(
        [self](bool ok, const std::string& reason) {
            if (self) self->OnSignUpResult(ok, reason);
        },
        username, login, passwordSignUp);
}

void SignupTab::OnSignUpResult(bool success, const std::string& reason) {
    if (success) {
        auto& player = Managers::SaveLoad::gameData.player;
        player.name = username;
        // The record's e-mail entry holds the login, so it contains the phone number when no
        // e-mail was kept.
        player.email = emailSignUp.empty() ? phoneSignUP : emailSignUp;
        // Emptied before the flow starts, so the record it works from carries no password.
        player.password.clear();
        if (CloudSaveFlow* flow = Flow()) flow->SendCloudSaveAfterSignUp();
        SetNickname(player.name);
        return;
    }
    engine::Debug::LogError("Signup Fail: " + reason);
    // A connection failure says nothing about the values, so no field is marked.
    if (reason == kUnreachable) return;
    // Looks for the word anywhere in the reason, with exact case: "409 Conflict" matches,
    // "conflict" does not.
    const bool duplicate = reason.find("Conflict") != std::string::npos;
    if (duplicate) {
        engine::Debug::LogError("Conflict");
        // This text goes to the log only; the player gets the message from ShowError below.
        if (auto* texts = Managers::LocalizationManager::instance.Get())
            engine::Debug::LogError(texts->GetLocalizedTextValue("duplicate_phone", ""));
    }
    ShowError(errorPhoneSignUpText.Get(), duplicate ? "duplicate_phone" : "check_phone");
}

}  // namespace UI
