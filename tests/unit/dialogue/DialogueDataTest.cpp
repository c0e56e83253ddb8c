/*
 * Checks how dialogue records are read from JSON, written back and built in code. An entry goes
 * through the parser into the asset database and is then fetched by its id as a typed asset.
 */
#include <gtest/gtest.h>

#include "dialogue/DialogueSO.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Json.h"
#include "engine/log/LogCapture.h"

namespace {

TEST(DialogueData, ADialogueAssetReadsFromItsFileForm) {
    engine::LogCapture log;
    engine::AssetDatabase assets;
    engine::Json entry;
    ASSERT_TRUE(engine::JsonText::Parse(R"({
        "type": "DialogueSO", "id": "WrongTool",
        "dialogue": {"dialogue_ID": 4, "characterName": "روفر", "characterAvatar": "rover",
                     "conversations": [
                        {"isCharacter": true, "sentance": "question_wrong_answer", "sfxType": 13},
                        {"isCharacter": true, "sentance": "question_try_again", "isYNQuestion": true}]}
    })", entry));
    ASSERT_TRUE(assets.LoadEntries(entry, "test"));
    const auto* asset = assets.Get<Dialogues::DialogueSO>("WrongTool");
    ASSERT_NE(asset, nullptr);
    const Dialogues::Dialogue& d = asset->dialogue;
    EXPECT_EQ(d.dialogue_ID, 4);
    ASSERT_EQ(d.conversations.size(), 2u);
    // The file stores the sound as a number; 13 must arrive as this enumerator, so renumbering the
    // enum would change what existing files play.
    EXPECT_EQ(d.conversations[0].sfxType, Managers::SFXType::MissionCancel);
    // A field that the entry leaves out reads as false.
    EXPECT_FALSE(d.conversations[0].isYNQuestion);
    EXPECT_TRUE(d.conversations[1].isYNQuestion);
    EXPECT_TRUE(d.afterHide.Empty());

    // The record's JSON form keeps the declaration order of its fields.
    const engine::Json written = engine::ToJson(d.conversations[1]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    // All six fields are written, even sfxType and the two answers, which this line's entry did
    // not give.
    EXPECT_EQ(keys, (std::vector<std::string>{"isCharacter", "sentance", "sfxType", "isYNQuestion", "answerYes",
                                              "answerNo"}));
}

// The second argument becomes isCharacter, so false makes the robot the speaker.
TEST(DialogueData, OneLineIsAPlainLine) {
    const Dialogues::Dialogue d = Dialogues::Dialogue::OneLine("before_puzzle_box", false);
    ASSERT_EQ(d.conversations.size(), 1u);
    EXPECT_EQ(d.conversations[0].sentance, "before_puzzle_box");
    EXPECT_FALSE(d.conversations[0].isCharacter);
    EXPECT_FALSE(d.conversations[0].isYNQuestion);
}

}  // namespace
