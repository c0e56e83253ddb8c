/*
 * Exercises a character that offers a talk bubble when the robot enters its trigger volume and
 * speaks through the HUD's dialogue box. The fixture builds the character and a tagged robot in
 * the rig's world, and the tests then move the robot or call the handlers and step frames. The
 * last test does without the fixture, because it needs a world that has no dialogue box.
 */
#include <gtest/gtest.h>

#include "dialogue/CharacterDialogue.h"
#include "dialogue/DialogueSO.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "DialogueRig.h"

using dialogue_test::DialogueRig;
using dialogue_test::Lines;
using Dialogues::CharacterDialogue;

namespace {

struct Character : ::testing::Test {
    DialogueRig rig;
    CharacterDialogue* character = nullptr;
    engine::GameObject* robot = nullptr;

    void SetUp() override {
        // The batch holds back waking until the bubble, its button and the dialogue are in place;
        // the character has to find the button itself, since the fixture assigns just the image.
        rig.world.BeginBatch();
        engine::GameObject* o = rig.world.CreateGameObject("Engineer");
        o->AddComponent<engine::BoxCollider>()->isTrigger = true;
        o->GetComponent<engine::BoxCollider>()->size = {4, 4, 4};
        character = o->AddComponent<CharacterDialogue>();
        engine::GameObject* bubble = rig.world.CreateGameObject("Bubble", &o->transform());
        character->bubbleImage = bubble->AddComponent<engine::Image>();
        bubble->AddComponent<engine::Button>();
        character->mainDialogue = Lines({"line_a", "line_b"});
        character->mainDialogue.characterName = "المهندسة";
        character->mainDialogue.characterAvatar = "engineer_portrait";
        rig.world.EndBatch();
        character->EnableBubble(false);

        robot = rig.world.CreateGameObject("Robot");
        robot->tag = "Player";
        robot->AddComponent<engine::BoxCollider>();
        // The volume is 4 wide around the origin, so it reaches x = 2: the robot starts well
        // outside at 20, and x = 1 later puts it inside.
        robot->transform().SetPosition({20, 0, 0});
        rig.Frames(2);
    }
    bool BubbleShown() const { return character->bubbleImage->enabled() && character->bubbleButton()->enabled(); }
};

TEST_F(Character, TheBubbleShowsWhileTheRobotStandsNearAndOnlyForTheRobot) {
    ASSERT_NE(character->bubbleButton(), nullptr);
    EXPECT_FALSE(BubbleShown());
    engine::GameObject* rock = rig.world.CreateGameObject("Rock");
    rock->AddComponent<engine::BoxCollider>();
    rig.Frames(3);  // a rock inside the volume: no bubble
    EXPECT_FALSE(BubbleShown());

    robot->transform().SetPosition({1, 0, 0});
    rig.Frames(3);
    EXPECT_TRUE(BubbleShown());
    robot->transform().SetPosition({20, 0, 0});
    rig.Frames(3);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(Character, ATapHidesTheBubblePlaysTheDialogueAndItsEndBringsTheBubbleBack) {
    // The end of the dialogue reaches the character through this listener, which the test connects
    // itself.
    character->mainDialogue.afterHide.AddListener([this] { character->ConversationDone(); });
    character->EnableBubble(true);
    character->OnBubbleClicked();
    character->PlayMainDialogue();
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(rig.box->isConversating());
    rig.Frames(1);
    EXPECT_EQ(rig.Line(), "السطر الأول");
    // One second covers the slide in, 0.2 s the short wait before the second line, and 1.1 s the
    // slide out, after which the closing calls run.
    rig.Seconds(1);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(0.2);
    rig.box->OnDialogeBoxClicked();
    rig.Seconds(1.1);
    EXPECT_TRUE(BubbleShown());
}

TEST_F(Character, ABranchSpeaksWithTheCharactersNameAndPortraitAndMoneyIsOnlyLogged) {
    Dialogues::DialogueSO asset;
    asset.id = "EngineerThanks";
    asset.dialogue = Lines({"thank_you"});
    asset.dialogue.characterName = "";
    asset.dialogue.characterAvatar = "";
    // Blank name and portrait are filled in from the character's main dialogue, on the returned
    // copy.
    Dialogues::Dialogue branch = character->Branch(asset);
    EXPECT_EQ(branch.characterName, "المهندسة");
    EXPECT_EQ(branch.characterAvatar, "engineer_portrait");
    ASSERT_EQ(branch.conversations.size(), 1u);
    EXPECT_EQ(branch.conversations[0].sentance, "thank_you");
    EXPECT_EQ(asset.dialogue.characterName, "");  // the asset itself is left as authored

    character->GiveMoney(15);
    EXPECT_TRUE(rig.log.Has("Giving the player 15 coins"));
}

TEST(CharacterWithoutHud, PlayingWithoutADialogueBoxIsLogged) {
    engine::World world;
    engine::LogCapture log;
    auto* character = world.CreateGameObject("Lonely")->AddComponent<CharacterDialogue>();
    character->PlayMainDialogue();
    EXPECT_TRUE(log.Contains("'Lonely' has no dialogue box to speak in"));
}

}  // namespace
