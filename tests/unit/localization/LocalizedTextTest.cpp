#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedText.h"
#include "localization/NumberLocalizer.h"
#include "localization/TextTester.h"
#include "support/Frames.h"
#include "TableFixture.h"

using engine::Text;
using Localization::LocalizedText;
using Managers::LocalizationManager;
using testing_support::StepFrames;

namespace {

class Binding : public localization_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        WriteTable({{"start", "ابدأ"}, {"back", "رجوع"}});
    }
    // A label with its authored text and a binding, as a scene file makes them.
    LocalizedText* MakeLabel(const std::string& key, const std::string& authored, bool aligned = false) {
        engine::GameObject* o = world.CreateGameObject("Label");
        o->AddComponent<Text>()->text = authored;
        auto* binding = o->AddComponent<LocalizedText>();
        binding->key = key;
        binding->isAligned = aligned;
        return binding;
    }
    // A power of two, so that the sums of steps are exact.
    static constexpr float kStep = 1.0f / 64;
};

TEST_F(Binding, ALabelFillsItselfOnceTheTableIsReadyAndNotBefore) {
    LocalizedText* label = MakeLabel("Start", "Start", true);
    StepFrames(world, 2, kStep);  // its first check is 0.03 s after its first frame
    EXPECT_EQ(label->label()->text, "Start");
    StepFrames(world, 2, kStep);  // it has looked, but there is no table: it keeps waiting
    EXPECT_EQ(label->label()->text, "Start");
    MakeManager();
    // The manager's load raised the change, but the binding was already listening: it is filled at once.
    EXPECT_EQ(label->label()->text, "ابدأ");
    EXPECT_EQ(label->label()->alignment, Text::Alignment::MiddleRight);
}

TEST_F(Binding, TheFirstCheckComesAfterThreeHundredthsOfASecond) {
    MakeManager();
    LocalizedText* label = MakeLabel("back", "Back");
    StepFrames(world, 2, kStep);  // first frame at 1/64 s, now 2/64 s: 0.03 s have not passed
    EXPECT_EQ(label->label()->text, "Back");
    StepFrames(world, 1, kStep);  // 3/64 s
    EXPECT_EQ(label->label()->text, "رجوع");
    EXPECT_EQ(label->label()->alignment, Text::Alignment::MiddleCenter);  // not aligned: left as authored
}

TEST_F(Binding, AMissingKeyOrABlankKeyKeepsTheAuthoredText) {
    MakeManager();
    LocalizedText* missing = MakeLabel("no_such_key", "نص المؤلف");
    LocalizedText* blank = MakeLabel("  ", "فارغ");
    StepFrames(world, 10, kStep);
    EXPECT_EQ(missing->label()->text, "نص المؤلف");
    EXPECT_EQ(blank->label()->text, "فارغ");
}

TEST_F(Binding, ATableReplacedLaterRefillsEnabledLabelsOnly) {
    auto* manager = MakeManager();
    LocalizedText* shown = MakeLabel("start", "");
    LocalizedText* hidden = MakeLabel("start", "");
    StepFrames(world, 5, kStep);
    ASSERT_EQ(shown->label()->text, "ابدأ");
    hidden->gameObject().SetActive(false);
    manager->GetLangStringsCallback({{"start", "انطلق"}});
    EXPECT_EQ(shown->label()->text, "انطلق");
    EXPECT_EQ(hidden->label()->text, "ابدأ");
    shown->SetText("نص مباشر");
    EXPECT_EQ(shown->label()->text, "نص مباشر");
}

TEST_F(Binding, ANumberLocalizerConvertsItsLabelOnceAtItsFirstFrame) {
    engine::GameObject* o = world.CreateGameObject("Count");
    auto* label = o->AddComponent<Text>();
    label->text = "x 25";
    o->AddComponent<Localization::NumberLocalizer>();
    world.Tick(kStep);
    EXPECT_EQ(label->text, "x ٢٥");
    label->text = "7";
    world.Tick(kStep);
    EXPECT_EQ(label->text, "7");
}

TEST_F(Binding, TheTextTesterPagesThroughTheTableAndStopsAtBothEnds) {
    MakeManager();
    engine::ScriptedInput keys;
    engine::InputSystem::Of(world).SetProvider(&keys);
    engine::GameObject* o = world.CreateGameObject("Tester");
    auto* label = o->AddComponent<Text>();
    auto* tester = o->AddComponent<Localization::TextTester>();
    StepFrames(world, 13, kStep);  // 0.1875 s after its first frame
    EXPECT_EQ(label->text, "");
    StepFrames(world, 1, kStep);  // 0.203 s
    EXPECT_EQ(label->text, "ابدأ");
    auto press = [&](const char* key) {
        keys.Tap(key);
        StepFrames(world, 2, kStep);
    };
    press("down");
    EXPECT_EQ(label->text, "1: رجوع");
    press("down");
    EXPECT_EQ(tester->counter, 1);
    press("up");
    EXPECT_EQ(label->text, "0: ابدأ");
    press("up");
    EXPECT_EQ(tester->counter, 0);
    engine::InputSystem::Of(world).SetProvider(nullptr);
}

}  // namespace
