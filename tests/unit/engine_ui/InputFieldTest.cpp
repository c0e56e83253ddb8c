/*
 * Checks text entry from the pointer press that focuses a field to the events it raises. Typed
 * text goes through the event system to the focused field, which filters it by content type, cuts
 * it to the character limit and updates its label and placeholder. The form records onValueChanged
 * and onEndEdit in lists, so the tests can check how often they fire as well as the text. Text
 * arrives directly, through UiQuery, or as keys from a scripted input provider.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

struct Form : UiFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    InputField* field = MakeField("Name", 100);
    std::vector<std::string> edits, ends;
    UiQuery query{events};
    LogCapture log;

    // The listeners are attached to the first field alone; fields made later with MakeField leave
    // the lists untouched.
    Form() {
        field->onValueChanged.AddListener(this, [this](std::string s) { edits.push_back(s); });
        field->onEndEdit.AddListener(this, [this](std::string s) { ends.push_back(s); });
    }
    // Builds a box with the field on it and two child texts, one for the typed text and one for
    // the hint. Neither text is a raycast target, so a press lands on the box itself.
    InputField* MakeField(const std::string& name, float y) {
        GameObject* o = MakeBox(name, canvas, 100, y, 400, 60);
        auto* f = o->AddComponent<InputField>();
        GameObject* label = world.CreateGameObject(name + "Text", &o->transform());
        // Anchors at opposite corners with a zero sizeDelta make the label fill the field.
        label->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        label->GetComponent<RectTransform>()->sizeDelta = {0, 0};
        f->textComponent = label->AddComponent<Text>();
        f->textComponent->raycastTarget = false;
        GameObject* hint = world.CreateGameObject(name + "Placeholder", &o->transform());
        f->placeholder = hint->AddComponent<Text>();
        f->placeholder->raycastTarget = false;
        return f;
    }
};

TEST(InputField, TypingGoesToTheFieldThatWasPressed) {
    Form ui;
    ui.events.TypeText("ignored");  // nothing is focused yet
    EXPECT_EQ(ui.field->text, "");
    ASSERT_TRUE(ui.query.Type("Name", "Sara"));
    EXPECT_TRUE(ui.field->isFocused());
    EXPECT_EQ(ui.field->text, "Sara");
    EXPECT_EQ(ui.field->textComponent->text, "Sara");
    EXPECT_FALSE(ui.field->placeholder->enabled());
    // Four letters typed in one go raise one change event, not four.
    EXPECT_EQ(ui.edits, (std::vector<std::string>{"Sara"}));
}

TEST(InputField, TheCharacterLimitCountsLettersNotBytes) {
    Form ui;
    ui.field->characterLimit = 4;
    ui.query.Type("Name", "abcdef");
    EXPECT_EQ(ui.field->text, "abcd");
    ui.field->SetText("");
    // The field is still focused after SetText, so text can be sent without pressing it again. Of
    // the nine characters, the first four are kept, which is eight bytes.
    ui.events.TypeText("سارة محمد");  // Arabic letters are two bytes each in UTF-8
    EXPECT_EQ(ui.field->text, "سارة");
    // Backspace removes a whole letter, here two bytes; cutting a single byte would leave broken
    // UTF-8.
    ui.events.KeyPress(UiKey::Backspace);
    EXPECT_EQ(ui.field->text, "سار");
    ui.field->SetText("123456");  // code is held to the same limit
    EXPECT_EQ(ui.field->text, "1234");
}

TEST(InputField, APasswordShowsOneStarPerCharacter) {
    Form ui;
    ui.field->contentType = InputField::ContentType::Password;
    ui.query.Type("Name", "سر123");
    EXPECT_EQ(ui.field->text, "سر123");
    // Two Arabic letters and three digits take seven bytes but show five stars.
    EXPECT_EQ(ui.field->DisplayText(), "*****");
    EXPECT_EQ(ui.field->textComponent->text, "*****");
}

// One row of the table: what is typed into a fresh field, and what must be left of it.
struct ContentCase {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
};

TEST(InputField, EachContentTypeKeepsOnlyWhatItAllows) {
    // A minus counts only in front, so "-12a3-4" becomes "-1234". Arabic-Indic digits are dropped
    // from an integer but kept in a phone number. An email address loses spaces, a second "@" and
    // a repeated dot, and a standard field loses line breaks and tabs.
    const ContentCase cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a3-4", "-1234"},
        {InputField::ContentType::IntegerNumber, "٣4", "4"},
        {InputField::ContentType::Phone, "+971 (50) 123-45x", "+971 (50) 123-45"},
        // A phone's Arabic keyboard types Arabic-Indic (or Persian) digits.
        {InputField::ContentType::Phone, "٠٥٠١٢٣٤٥٦٧", "٠٥٠١٢٣٤٥٦٧"},
        {InputField::ContentType::Phone, "۰۵۰x", "۰۵۰"},
        {InputField::ContentType::EmailAddress, "sa ra@@mail..com", "sara@mail.com"},
        {InputField::ContentType::Standard, "line\none\ttab", "lineonetab"},
    };
    for (const ContentCase& c : cases) {
        // A new form for each row, so no text or focus carries over.
        Form ui;
        ui.field->contentType = c.type;
        ui.query.Type("Name", c.typed);
        EXPECT_EQ(ui.field->text, c.kept) << c.typed;
    }
}

TEST(InputField, ReturnOrPressingElsewhereEndsTheEditOnce) {
    Form ui;
    InputField* other = ui.MakeField("Email", 300);
    ui.query.Type("Name", "Ali");
    ui.events.KeyPress(UiKey::Return);
    EXPECT_FALSE(ui.field->isFocused());
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"Ali"}));
    ui.events.TypeText("!");  // an ended edit takes no more typing
    EXPECT_EQ(ui.field->text, "Ali");

    ui.query.Click("Name");
    EXPECT_TRUE(ui.field->isFocused());
    ui.query.Click("Email");
    EXPECT_FALSE(ui.field->isFocused());
    EXPECT_TRUE(other->isFocused());
    // The second edit changed nothing, yet leaving the field still reports its end.
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"Ali", "Ali"}));
    ui.Tap({1500, 1000});  // empty space: the selection is cleared
    EXPECT_EQ(ui.events.currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(other->isFocused());
}

TEST(InputField, BrokenUtf8IsDroppedWithOneLogLine) {
    Form ui;
    // C3 opens a two-byte character that never continues, and FF cannot occur in UTF-8. "c" is a
    // separate literal because a hex escape would swallow it as another digit.
    ui.query.Type("Name", std::string("ab\xC3") + "\xFF" + "c");
    EXPECT_EQ(ui.field->text, "abc");
    EXPECT_EQ(ui.log.Lines().size(), 1u);
    EXPECT_TRUE(ui.log.Contains("InputField 'Name': dropped bytes that are not UTF-8 text"));
}

TEST(InputField, KeysFromTheInputSystemEditTheFocusedField) {
    Form ui;
    ScriptedInput script;
    InputSystem::Of(ui.world).SetProvider(&script);
    ui.query.Type("Name", "abc");
    // A scripted tap does nothing by itself; the key reaches the field during the next tick.
    script.Tap("backspace");
    ui.world.Tick(0.02f);
    EXPECT_EQ(ui.field->text, "ab");
    script.Tap("return");
    ui.world.Tick(0.02f);
    // One more frame shows that a single tap of return does not end the edit twice.
    ui.world.Tick(0.02f);
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"ab"}));
}

TEST(InputField, AReadOnlyOrNonInteractableFieldTakesNoTyping) {
    Form ui;
    ui.field->readOnly = true;
    ui.query.Type("Name", "x");
    EXPECT_EQ(ui.field->text, "");
    ui.field->readOnly = false;
    ui.field->interactable = false;
    // Type reports failure here because the press that should focus the field is refused.
    EXPECT_FALSE(ui.query.Type("Name", "x"));
    EXPECT_EQ(ui.field->text, "");
}

}  // namespace
