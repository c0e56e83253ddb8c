// The rules of the account forms' fields, as a table, and what the tabs make of them: the error
// labels, the sign-in and sign-up buttons, and the values kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TextAndSoundRig.h"
#include "ui/AccountFields.h"
#include "ui/SigninTab.h"
#include "ui/SignupTab.h"
#include "WindowRig.h"

namespace {

using UI::AccountFields;

// Lets a row of the table choose its rule.
enum class Field { Username, Email, Phone, Password };

// Brings the four rules to one signature so that the table can call them alike. Email also wants
// the key of the text to show on a refusal; the table does not look at the key, so the one given
// here has no effect on its result.
AccountFields::Check CheckField(Field field, const std::string& text) {
    switch (field) {
        case Field::Username: return AccountFields::Username(text);
        case Field::Email: return AccountFields::Email(text, "check_email");
        case Field::Phone: return AccountFields::Phone(text);
        case Field::Password: return AccountFields::Password(text);
    }
    // Reached only for a value outside the enum. With no default case above, a compiler can warn
    // when a new field is left out of the switch.
    return {};
}

TEST(AccountFields, EachFieldTakesOrRefusesItsText) {
    // The rows sit on both sides of each limit. A username needs three characters and a password
    // six, counted as letters: two Arabic letters are four bytes in UTF-8 and are still refused. A
    // phone number has ten digits, so nine and eleven fail, and +966 goes in front with the
    // leading zero kept.
    const struct {
        Field field;
        std::string text;
        bool ok;
        std::string value;  // when taken
    } cases[] = {
        {Field::Username, "Ali", true, "Ali"},
        {Field::Username, "Al", false, ""},
        {Field::Username, "", false, ""},
        {Field::Username, "سمر", true, "سمر"},  // three Arabic letters are three characters
        {Field::Username, "سم", false, ""},
        {Field::Email, "ada@example.org", true, "ada@example.org"},
        {Field::Email, "", false, ""},
        {Field::Email, "ada@", false, ""},
        {Field::Email, "ada.example.org", false, ""},
        {Field::Email, "Ada <ada@example.org>", false, ""},
        {Field::Email, "ada@example.org.", false, ""},
        {Field::Phone, "0501234567", true, "+9660501234567"},
        {Field::Phone, "٠٥٠١٢٣٤٥٦٧", true, "+966٠٥٠١٢٣٤٥٦٧"},  // Arabic-Indic digits: the service reads them
        {Field::Phone, "050123456", false, ""},
        {Field::Phone, "05012345678", false, ""},
        {Field::Phone, "", false, ""},
        {Field::Password, "secret", true, "secret"},
        {Field::Password, "secre", false, ""},
        {Field::Password, "كلمةسر", true, "كلمةسر"},  // six Arabic letters
        {Field::Password, "كلمةس", false, ""},
    };
    for (const auto& c : cases) {
        const AccountFields::Check check = CheckField(c.field, c.text);
        EXPECT_EQ(check.ok, c.ok) << c.text;
        // A refused row expects an empty value, not the text that was refused.
        EXPECT_EQ(check.value, c.value) << c.text;
    }
}

// A refusal carries a warning, which goes to the log, and perhaps a key, which picks the label's
// text. The email key is the one the caller passed in, while the phone and password rules bring
// their own.
TEST(AccountFields, ARefusalNamesItsWarningAndLabelText) {
    EXPECT_EQ(AccountFields::Username("x").warning, "InvalidUsername");
    EXPECT_FALSE(AccountFields::Username("x").key.has_value());  // the label keeps its own text
    EXPECT_EQ(AccountFields::Email("x", "incorrect_email").warning, "InvalidEmail");
    EXPECT_EQ(AccountFields::Email("x", "incorrect_email").key, "incorrect_email");
    EXPECT_EQ(AccountFields::Phone("1").warning, "InvalidPhone");
    EXPECT_EQ(AccountFields::Phone("1").key, "incorrect_phone");
    EXPECT_EQ(AccountFields::Password("1").warning, "InvalidPassword");
    EXPECT_EQ(AccountFields::Password("1").key, "incorrect_password");
}

// The tabs, built as their prefabs are: each field ends its edit, the tab judges it.
struct AccountTabs : ::testing::Test {
    // Must stay above services, which is built from rig.world: members are constructed in the
    // order they are declared and destroyed in reverse.
    ui_test::WindowRig rig;
    // The texts behind the keys, which the tests below expect to read on the labels. There is none
    // for the username, whose refusal has no key.
    testing_support::TextAndSoundRig services{rig.world,
                                              {{"incorrect_phone", "رقم الهاتف غير صحيح"},
                                               {"incorrect_password", "كلمة المرور قصيرة"},
                                               {"incorrect_email", "البريد غير صحيح"},
                                               {"check_email", "تأكد من بريدك"},
                                               {"duplicate_phone", "هذا الحساب مسجّل من قبل"},
                                               {"check_phone", "تأكد من رقم الهاتف"}}};

    // Makes a child of the tab holding one input field. The content type matters beyond typing:
    // the sign-in test expects the field made with Password to display asterisks.
    engine::InputField* MakeField(engine::GameObject& tab, const std::string& name,
                                  engine::InputField::ContentType type = engine::InputField::ContentType::Standard) {
        engine::GameObject* o = rig.world.CreateGameObject(name, &tab.transform());
        o->AddComponent<engine::RectTransform>();
        auto* field = o->AddComponent<engine::InputField>();
        field->contentType = type;
        return field;
    }
    engine::Text* MakeLabel(engine::GameObject& tab, const std::string& name) {
        engine::GameObject* o = rig.world.CreateGameObject(name, &tab.transform());
        o->AddComponent<engine::RectTransform>();
        // Hidden from the start, so a label found active later was switched on by the tab.
        o->SetActive(false);
        auto* text = o->AddComponent<engine::Text>();
        // A marker that shows whether the tab replaced the text or left it alone.
        text->text = "label's own text";
        return text;
    }
    // For controls that need no setup beyond the component itself, here Button and Toggle.
    template <typename T>
    T* MakeControl(engine::GameObject& tab, const std::string& name) {
        engine::GameObject* o = rig.world.CreateGameObject(name, &tab.transform());
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<T>();
    }
    // Types the text into the field and ends the edit, as a player does.
    static void Type(engine::InputField* field, const std::string& text) {
        field->ActivateInputField();
        field->SetText(text);
        // Ending the edit comes last because that is when the tab judges the text; the checks
        // after a call to Type rely on it having done so.
        field->DeactivateInputField();
    }
    // Reads the label's own flag, the one MakeLabel clears.
    static bool Shown(engine::Text* label) { return label->gameObject().activeSelf(); }

    UI::SigninTab* MakeSignin() {
        // The tab gets its fields, labels and button before the batch ends, so it is complete when
        // the batch closes. A control added to the tab later on belongs between these two calls as
        // well.
        rig.world.BeginBatch();
        engine::GameObject* o = rig.world.CreateGameObject("SigninTab", &rig.screen->transform());
        o->AddComponent<engine::RectTransform>();
        auto* tab = o->AddComponent<UI::SigninTab>();
        tab->emailSignInText = MakeField(*o, "Email", engine::InputField::ContentType::EmailAddress);
        tab->phoneSignInText = MakeField(*o, "Phone", engine::InputField::ContentType::Phone);
        tab->passwordSignInText = MakeField(*o, "Password", engine::InputField::ContentType::Password);
        tab->errorEmailSignInText = MakeLabel(*o, "EmailError");
        tab->errorPhoneSignInText = MakeLabel(*o, "PhoneError");
        tab->errorPasswordSignInText = MakeLabel(*o, "PasswordError");
        tab->signInButton = MakeControl<engine::Button>(*o, "SignIn");
        rig.world.EndBatch();
        return tab;
    }
    // Built in the same order as the sign-in tab, with a username and the terms toggle besides.
    // The batch again closes only after the last pointer is set.
    UI::SignupTab* MakeSignup() {
        rig.world.BeginBatch();
        engine::GameObject* o = rig.world.CreateGameObject("SignupTab", &rig.screen->transform());
        o->AddComponent<engine::RectTransform>();
        auto* tab = o->AddComponent<UI::SignupTab>();
        tab->usernameSignUpText = MakeField(*o, "Username");
        tab->emailSignUpText = MakeField(*o, "Email", engine::InputField::ContentType::EmailAddress);
        tab->phoneSignUpText = MakeField(*o, "Phone", engine::InputField::ContentType::Phone);
        tab->passwordSignUpText = MakeField(*o, "Password", engine::InputField::ContentType::Password);
        tab->errorUsernameSignUpText = MakeLabel(*o, "UsernameError");
        tab->errorEmailSignUpText = MakeLabel(*o, "EmailError");
        tab->errorPhoneSignUpText = MakeLabel(*o, "PhoneError");
        tab->errorPasswordSignUpText = MakeLabel(*o, "PasswordError");
        tab->agreeToggle = MakeControl<engine::Toggle>(*o, "Agree");
        tab->signUpButton = MakeControl<engine::Button>(*o, "SignUp");
        rig.world.EndBatch();
        return tab;
    }
};

// The email stays empty until the button has been enabled, so a phone number alone is enough of a
// login.
TEST_F(AccountTabs, TheSignInButtonWaitsForALoginAndAPassword) {
    UI::SigninTab* tab = MakeSignin();
    EXPECT_FALSE(tab->signInButton->interactable);
    // Nine digits, one short of the ten a number needs.
    Type(tab->phoneSignInText.Get(), "050123456");
    EXPECT_TRUE(Shown(tab->errorPhoneSignInText.Get()));
    EXPECT_EQ(tab->errorPhoneSignInText->text, "رقم الهاتف غير صحيح");
    EXPECT_TRUE(rig.log.Contains("InvalidPhone"));
    Type(tab->passwordSignInText.Get(), "secret");
    EXPECT_EQ(tab->passwordSignInText->DisplayText(), "******") << "the password is hidden on screen";
    // The kept value is the plain password; only the display is masked, one asterisk for each of
    // its six letters.
    EXPECT_EQ(tab->passwordSignIn, "secret");
    // The password is good, but the phone number typed before it was refused, so there is still no
    // login.
    EXPECT_FALSE(tab->signInButton->interactable);
    // Correcting the number must undo the refusal: the label goes away, the value is kept with its
    // prefix, and the button is enabled without the password being typed again.
    Type(tab->phoneSignInText.Get(), "0501234567");
    EXPECT_FALSE(Shown(tab->errorPhoneSignInText.Get()));
    EXPECT_EQ(tab->phoneSignIn, "+9660501234567");
    EXPECT_TRUE(tab->signInButton->interactable);
    // The password is never logged, whatever happens to it.
    for (const auto& line : rig.log.Lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;

    // Showing the tab again forgets the password (and the button waits for a new one), keeps the login.
    tab->Show(true);
    EXPECT_EQ(tab->passwordSignIn, "");
    EXPECT_EQ(tab->passwordSignInText->text, "");
    EXPECT_FALSE(tab->signInButton->interactable);
    EXPECT_EQ(tab->phoneSignIn, "+9660501234567");
    Type(tab->emailSignInText.Get(), "ada@");
    EXPECT_TRUE(Shown(tab->errorEmailSignInText.Get()));
    // This is the text of incorrect_email, not of check_email, so it also shows which key the
    // sign-in tab hands to the email rule.
    EXPECT_EQ(tab->errorEmailSignInText->text, "البريد غير صحيح");
}

// The phone is never typed here, so a username, an email and a password are enough once the terms
// are agreed to.
TEST_F(AccountTabs, TheSignUpButtonWaitsForTheTermsToo) {
    UI::SignupTab* tab = MakeSignup();
    Type(tab->usernameSignUpText.Get(), "Al");
    EXPECT_TRUE(Shown(tab->errorUsernameSignUpText.Get()));
    // A refused username brings no key, so the label appears with the text it was made with.
    EXPECT_EQ(tab->errorUsernameSignUpText->text, "label's own text");
    Type(tab->usernameSignUpText.Get(), "Ali");
    EXPECT_FALSE(Shown(tab->errorUsernameSignUpText.Get()));
    Type(tab->emailSignUpText.Get(), "ada@example.org");
    // Five letters, one short of the six a password needs.
    Type(tab->passwordSignUpText.Get(), "secre");
    EXPECT_TRUE(Shown(tab->errorPasswordSignUpText.Get()));
    Type(tab->passwordSignUpText.Get(), "secret");
    EXPECT_FALSE(tab->signUpButton->interactable) << "the terms are not agreed to";
    // No field is edited from here to the next Show, so the toggle by itself must make the tab
    // judge the button again, in both directions.
    tab->agreeToggle->SetIsOn(true);
    EXPECT_TRUE(tab->signUpButton->interactable);
    tab->agreeToggle->SetIsOn(false);
    EXPECT_FALSE(tab->signUpButton->interactable);

    tab->Show(true);
    EXPECT_EQ(tab->username, "");
    EXPECT_EQ(tab->emailSignUp, "");
    EXPECT_EQ(tab->usernameSignUpText->text, "");
    // Agreeing again rules out the terms as the reason for the disabled button, which leaves only
    // the emptied fields.
    tab->agreeToggle->SetIsOn(true);
    EXPECT_FALSE(tab->signUpButton->interactable) << "the fields are empty again";
}

TEST_F(AccountTabs, ASignUpRefusedAsADuplicateSaysSoUnderThePhone) {
    UI::SignupTab* tab = MakeSignup();
    // The result is handed straight to the tab, so no request is made. The status inside the text
    // decides the label: 409 gives the duplicate_phone text, 400 the check_phone one.
    tab->OnSignUpResult(false, "HTTP/1.1 409 Conflict");
    EXPECT_TRUE(Shown(tab->errorPhoneSignUpText.Get()));
    EXPECT_EQ(tab->errorPhoneSignUpText->text, "هذا الحساب مسجّل من قبل");
    EXPECT_TRUE(rig.log.Contains("Signup Fail: HTTP/1.1 409 Conflict"));
    tab->OnSignUpResult(false, "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(tab->errorPhoneSignUpText->text, "تأكد من رقم الهاتف");
    // The refusals above left the label showing. It is hidden by hand so that the last check can
    // tell whether the tab shows it again.
    tab->errorPhoneSignUpText->gameObject().SetActive(false);
    // A failed connection carries no HTTP status and says nothing about the phone number, so the
    // label must stay hidden.
    tab->OnSignUpResult(false, "Cannot connect to destination host");
    EXPECT_FALSE(Shown(tab->errorPhoneSignUpText.Get()));
}

}  // namespace
