/*
 * Starts the game's managers on top of a damaged, oversized or unreachable save and checks that
 * they come up with the default record and a short, exact log. Each row of a table prepares one
 * bad situation in a temporary folder and names the log text expected from it. The single test
 * runs every row in both the scrambled and the plain form, then shuts the world down so that the
 * save on exit runs against the same folder. The live record and the form flag are static, so each
 * round sets them again before it starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CoreFixture.h"
#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/runtime/World.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"
#include "support/Frames.h"

using Managers::GameData;
using Managers::SaveLoad;
namespace fs = std::filesystem;

namespace {

struct BadInput {
    const char* name;
    // Puts the bad thing in place; gives the data folder to use.
    std::function<fs::path(const fs::path& temp)> arrange;
    // What the one line logged while the game starts says.
    const char* scrambledLine;
    // Kept apart from the scrambled text because the same bytes can fail at different stages:
    // bytes that are not UTF-8 get their own message in the scrambled form but a general one in
    // the plain form.
    const char* plainLine;
    // A file that is there but does not read is kept aside, with a second line saying where.
    bool keptAside = true;
};

fs::path SaveWith(const fs::path& temp, std::string_view bytes) {
    core_tests::WriteText(temp / "gameData.json", bytes);
    return temp;
}

// A real save of a full record, cut in half.
std::string HalfOfAGoodSave(const fs::path& temp) {
    SaveLoad::gameData.player.name = "مريم";
    SaveLoad::gameData.collectedItems = {{1, "-8584664371316543117"}, {2, "-8584664371316543117"}};
    // Writes through the real save path into the data folder that is set at this moment and in the
    // form now selected, so the half is cut from a true file of that form.
    SaveLoad::Save(false);
    // Puts the static record back to its defaults; otherwise the sample name and items would still
    // be there when the test expects a default record.
    SaveLoad::InitializeSaveFile();
    const std::string whole = core_tests::ReadText(temp / "gameData.json");
    return whole.substr(0, whole.size() / 2);
}

// In the truncated row the scrambled text is only the beginning shared by two messages, since a
// cut at an arbitrary byte may or may not split a character.
const BadInput kCases[] = {
    {"damaged", [](const fs::path& t) { return SaveWith(t, "{\"welcomed\":tru#@!}"); },
     "The saved game data could not be read", "The saved game data could not be read"},
    {"truncated", [](const fs::path& t) { return SaveWith(t, HalfOfAGoodSave(t)); }, "The saved game data",
     "The saved game data could not be read"},
    {"empty", [](const fs::path& t) { return SaveWith(t, ""); }, "The saved game data could not be read",
     "The saved game data could not be read"},
    {"not UTF-8", [](const fs::path& t) { return SaveWith(t, "{\"player\":{\"name\":\"\xFF\xFE\xC0\"}}"); },
     "The saved game data is not UTF-8 text", "The saved game data could not be read"},
    {"huge (100 MB)",
     [](const fs::path& t) {
         SaveWith(t, "{");
         fs::resize_file(t / "gameData.json", std::uintmax_t{100} << 20);  // sparse: nothing is really written
         return t;
     },
     "is more than the limit", "is more than the limit"},
    {"a folder in its place",
     [](const fs::path& t) {
         fs::create_directory(t / "gameData.json");
         return t;
     },
     "it is a folder, not a file", "it is a folder, not a file", false},
    {"unwritable data folder",
     [](const fs::path& t) {
         // An ordinary file takes the name of the parent folder, so the data folder below it
         // cannot be created. Loading then finds no save, and nothing exists to keep aside.
         core_tests::WriteText(t / "occupied", "a file where the data folder should be");
         return t / "occupied" / "data";
     },
     "Game data not found!", "Game data not found!", false},
};

engine::GameObject* MakeRoot(engine::World& world) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateGameObject("GameManager");
    root->AddComponent<Managers::GameManager>();
    root->AddComponent<Managers::QuestsManager>();
    root->AddComponent<Inventory::InventoryManager>();
    root->AddComponent<Managers::PointsManager>();
    world.EndBatch();
    return root;
}

class SaveBadInputTest : public core_tests::CoreFixture {};

}  // namespace

TEST_F(SaveBadInputTest, GameStartsWithTheDefaultRecordAndOneClearLine) {
    for (const bool scrambled : {true, false}) {
        for (const BadInput& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (scrambled ? ", scrambled form" : ", plain form"));
            testing_support::TempFolder temp;
            SaveLoad::scrambleSaves = scrambled;
            // The folder is set twice. Arranging the truncated case already saves through SaveLoad
            // and needs a working folder, while the second call switches to the folder the case
            // returns, which for the unwritable one is a different path.
            engine::DataFolder::Set(temp.Path());
            engine::DataFolder::Set(c.arrange(temp.Path()));
            SaveLoad::InitializeSaveFile();
            log.Clear();
            {
                engine::World world;
                world.CreateGameObject("API")->AddComponent<Api::API_Handler>();
                // Cleared again after the API object exists, so the count below covers only what
                // creating the root logs.
                log.Clear();
                MakeRoot(world);
                ASSERT_EQ(log.Lines().size(), c.keptAside ? 2u : 1u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
                EXPECT_NE(log.Lines()[0].text.find(scrambled ? c.scrambledLine : c.plainLine), std::string::npos)
                    << log.Lines()[0].text;
                if (c.keptAside) {
                    EXPECT_TRUE(log.Contains("a copy of it is kept as gameData.json.unreadable-"));
                }
                EXPECT_EQ(SaveLoad::gameData, GameData());
                testing_support::StepFrames(world, 3);
                world.Shutdown();  // writes the record on the way out, or logs why it cannot
            }
            // Checked once more after shutdown, because a failed save on exit must not alter the
            // record in memory either.
            EXPECT_EQ(SaveLoad::gameData, GameData());
        }
    }
}
