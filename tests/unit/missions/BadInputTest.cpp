// Damaged progress, every file and cloud value of the missions, inventories, points and the
// cloud-save map: each case gives the state the game defines, with its log line, never a crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "QuestRig.h"
#include "engine/storage/PlayerPrefs.h"

using Managers::SaveLoad;

namespace {

class BadInputTest : public mission_tests::QuestRig {};

// The check runs after the text was loaded. For the two file tables only whether line is null
// counts, as their loops look for the parse warning themselves; the counter loop searches the log
// for the text given here.
struct Case {
    const char* what;
    std::string text;
    // What must hold after reading it.
    std::function<void()> check;
    // The line that must be logged, or null for none.
    const char* line;
};

// One rig serves all the rows, so a load has to replace what the row before left behind. The
// inventory shows it: the row with the index outside the database ends with two slots, and the
// next load must give one.
TEST_F(BadInputTest, EveryDamagedFileAndCloudValueGivesItsSafeState) {
    MakeRoot();
    const std::string goodRecord = R"([{"questID":1,"level":0,"completedAt":"-8585000000000000000"},{"questID":4,"level":0,"completedAt":"-8585000000000000000"}])";
    const std::string goodInventory = R"({"ItemSlots":[{"AllowedItems":[],"item":{"Name":"زجاج","index":0,"Id":4,"buffs":[]},"amount":3,"price":0}]})";
    auto records = [this](size_t n) {
        return [this, n] { EXPECT_EQ(quests->playerQuests.quests.size(), n); };
    };
    auto slots = [this](size_t n) {
        return [this, n] { EXPECT_EQ(inventory->playerInventory.GetSlots().size(), n); };
    };
    auto storedPoints = [](int n) {
        return [n] { EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), n); };
    };
    constexpr const char* kParse = "Error parsing loaded data";

    // Text that does not parse drops the whole list and logs a warning, while an empty file counts
    // as no records and logs nothing. A questID of 99999999999 is refused because it does not fit
    // a 32-bit integer, whose largest value is 2147483647, but 77 fits and is kept although it is
    // unknown.
    const Case completedMissions[] = {
        {"empty", "", records(0), nullptr},
        {"truncated", goodRecord.substr(0, goodRecord.size() / 2), records(0), kParse},
        {"not the form", R"({"questID":1})", records(0), kParse},
        {"wrong type", R"([{"questID":"one","level":0,"completedAt":"-1"}])", records(0), kParse},
        {"time as a number", R"([{"questID":1,"level":0,"completedAt":-1}])", records(0), kParse},
        {"huge number", R"([{"questID":99999999999,"level":0,"completedAt":"-1"}])", records(0), kParse},
        {"unknown enumeration values",  // kept: a newer game's missions must survive this one
         R"([{"questID":77,"level":9,"completedAt":"-1"}])",
         [this] {
             // ASSERT_EQ leaves only this lambda. That keeps quests[0] from being read when the
             // list is empty, and the loop still goes on with the next row.
             ASSERT_EQ(quests->playerQuests.quests.size(), 1u);
             EXPECT_EQ(static_cast<int>(quests->playerQuests.quests[0].questID), 77);
             EXPECT_FALSE(quests->playerQuests.IsDone(Quest("PlantFlag")));
         },
         nullptr},
        {"missing key", R"([{"questID":1,"level":0}])",
         [this] {
             ASSERT_EQ(quests->playerQuests.quests.size(), 1u);
             EXPECT_EQ(quests->playerQuests.quests[0].completedAt, "");
         },
         nullptr},
    };
    for (const Case& c : completedMissions) {
        SCOPED_TRACE(std::string("completed missions, ") + c.what);
        mission_tests::WriteText(File("/player_done_quests.save"), c.text);
        log.Clear();
        quests->playerQuests.LoadData();
        c.check();
        EXPECT_EQ(log.Has(engine::LogLevel::Warning, kParse), c.line != nullptr);
        testing_support::StepFrames(world, 2);  // the repeat check reads the record every frame
    }

    // The truncated row loses the five characters :0}]} and so ends right after the name price. An
    // amount of 1e20 is a valid JSON number but too large even for a 64-bit integer, so the list
    // is refused as a whole.
    const Case inventories[] = {
        {"empty", "", slots(0), nullptr},
        {"truncated", goodInventory.substr(0, goodInventory.size() - 5), slots(0), kParse},
        {"not the form", "[1,2,3]", slots(0), kParse},
        {"wrong type", R"({"ItemSlots":[{"item":{"Id":4},"amount":"three"}]})", slots(0), kParse},
        {"huge number", R"({"ItemSlots":[{"item":{"Id":4},"amount":1e20}]})", slots(0), kParse},
        {"index outside the database",
         R"({"ItemSlots":[{"item":{"Name":"?","index":2147483647,"Id":4},"amount":1}]})",
         [this] {
             ASSERT_EQ(inventory->playerInventory.GetSlots().size(), 1u);
             // Its definition cannot be found, so it stacks with nothing.
             EXPECT_TRUE(inventory->playerInventory.AddItem(inventory->playerInventory.GetSlots()[0].item, 1, true));
             EXPECT_EQ(inventory->playerInventory.GetSlots().size(), 2u);
         },
         nullptr},
        {"unknown enumeration values",
         R"({"ItemSlots":[{"AllowedItems":[42],"item":{"Id":9,"buffs":[{"stat":9,"value":3,"min":0,"max":5}]},"amount":1}]})",
         [this] {
             ASSERT_EQ(inventory->playerInventory.GetSlots().size(), 1u);
             EXPECT_TRUE(inventory->playerInventory.GetSlots()[0].AllowedItems.empty());  // never restored
             inventory->HandlePurchases();  // an upgrade of no known kind changes nothing
         },
         nullptr},
        {"missing keys", R"({"ItemSlots":[{"item":{"Id":4}}]})",
         [this] {
             ASSERT_EQ(inventory->playerInventory.GetSlots().size(), 1u);
             EXPECT_EQ(inventory->playerInventory.GetSlots()[0].amount, 0);
         },
         nullptr},
        {"no slot list", "{}", slots(0), nullptr},
    };
    for (const Case& c : inventories) {
        SCOPED_TRACE(std::string("inventory, ") + c.what);
        mission_tests::WriteText(File("/player_inventory.save"), c.text);
        log.Clear();
        inventory->playerInventory.LoadData();
        c.check();
        // The comparison works both ways: rows without a line must leave the log free of the
        // warning, as the empty file and the object without a slot list do.
        EXPECT_EQ(log.Has(engine::LogLevel::Warning, kParse), c.line != nullptr);
    }

    // Cloud values of the counters: anything but a decimal 32-bit integer keeps the stored value.
    points->LoadPoints("40");
    points->LoadMarvoltites("40");
    // The rows run in order and build on each other: the empty value keeps 40, then 4 is a whole
    // number and replaces it, the next four are refused and keep 4, and -7 is stored last. A cut
    // value such as 4 out of 40 cannot be told from a real one.
    const Case counters[] = {
        {"empty", "", storedPoints(40), "is not a whole number"},
        {"truncated", "4", storedPoints(4), nullptr},
        {"wrong type", "\"40\"", storedPoints(4), "is not a whole number"},
        {"fraction", "3.5", storedPoints(4), "is not a whole number"},
        {"huge number", "99999999999", storedPoints(4), "is not a whole number"},
        {"blank around", " 7", storedPoints(4), "is not a whole number"},
        {"negative", "-7", storedPoints(-7), nullptr},
    };
    for (const Case& c : counters) {
        SCOPED_TRACE(std::string("points, ") + c.what);
        log.Clear();
        points->LoadPoints(c.text);
        c.check();
        // A row that expects no line searches for the same warning and must not find it. This
        // comes before LoadMarvoltites, which gets the same text and would blur whose warning was
        // found.
        EXPECT_EQ(log.Contains(c.line ? c.line : "is not a whole number"), c.line != nullptr);
        points->LoadMarvoltites(c.text);  // the same rule for the currency
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites"), engine::PlayerPrefs::GetInt("PlayerPoints"));
    }

    // A damaged preference store starts empty: 0 points and 0 Marvoltites.
    mission_tests::WriteText(folder / "prefs.json", R"({"PlayerPoints":12,"PlayerMarv)");
    // Reload makes the store take the file just written; otherwise the -7 of the last row would
    // still be in memory.
    engine::PlayerPrefs::Reload();
    points->UpdateUI();
    EXPECT_EQ(points->GetPoints(), 0);
    EXPECT_EQ(points->GetMarvoltites(), 0);

    // A cloud-save map with every value damaged: every save reset, each key logged, no crash.
    const SaveLoad::CloudSave damaged = {
        {"gameData", R"({"welcomed":tr)"},
        {"/player_inventory.save", "["},
        {"/player_tools_inventory.save", R"({"ItemSlots":"none"})"},
        {"/player_upgrades_inventory.save", ""},
        {"/player_done_quests.save", "{}"},
        {"PlayerPoints", "1e3"},
    };
    // Six keys are present, yet the save counts as empty, so the answer rests on what the values
    // hold.
    EXPECT_TRUE(SaveLoad::IsEmptySave(damaged));
    log.Clear();
    SaveLoad::LoadCloudSave(damaged);
    EXPECT_EQ(SaveLoad::gameData, Managers::GameData());
    EXPECT_TRUE(inventory->playerInventory.GetSlots().empty());
    EXPECT_TRUE(inventory->playerToolsInventory.GetSlots().empty());
    EXPECT_TRUE(quests->playerQuests.IsEmpty());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints", -1), 0);
    EXPECT_TRUE(log.Has("Loading cloud save: PlayerMarvoltites is missing"));
    EXPECT_TRUE(log.Contains("The saved game data could not be read"));
    // The three are the inventory, the tools and the completed missions. The empty upgrades text
    // is no parse error, and gameData has a message of its own.
    EXPECT_EQ(log.Count("Error parsing loaded data"), 3);
}

}  // namespace

namespace {

TEST_F(BadInputTest, EveryProgressFileThatDoesNotReadWholeIsKeptAsideBeforeItIsWrittenOver) {
    MakeRoot();
    // Each row damages a file, reads it and then saves over it. The preference rows ask for an
    // unused key after Reload, so that the store has read the damaged file before SetInt writes.
    const struct {
        const char* file;
        const char* damaged;
        std::function<void()> read;
        std::function<void()> writeOver;
    } cases[] = {
        {"/player_done_quests.save", R"([{"questID":1,"level":0,"complet)",
         [this] { quests->playerQuests.LoadData(); }, [this] { quests->playerQuests.SaveData(false); }},
        {"/player_inventory.save", R"({"ItemSlots":[{"item":{"Id":4},"amount":"three"}]})",
         [this] { inventory->playerInventory.LoadData(); }, [this] { inventory->playerInventory.SaveData(false); }},
        {"/prefs.json", R"({"PlayerPoints":)", [] { engine::PlayerPrefs::Reload(); engine::PlayerPrefs::GetInt("x"); },
         [] { engine::PlayerPrefs::SetInt("PlayerPoints", 5); }},
        {"/prefs.json", R"({"PlayerPoints":40,"PlayerMarvoltites":[1]})",  // one entry that does not read
         [] { engine::PlayerPrefs::Reload(); engine::PlayerPrefs::GetInt("x"); },
         [] { engine::PlayerPrefs::SetInt("PlayerPoints", 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " holding " + c.damaged);
        // Dropping the leading slash turns /prefs.json into the prefix prefs.json.unreadable-,
        // with which the name of the kept copy starts.
        const std::string name = std::string(c.file).substr(1) + ".unreadable-";
        // Two rows use prefs.json, so a copy kept for the first would be counted for the second if
        // it stayed.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with(name)) std::filesystem::remove(entry.path());
        mission_tests::WriteText(File(c.file), c.damaged);
        log.Clear();
        c.read();
        c.writeOver();
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with(name)) kept.push_back(mission_tests::ReadText(entry.path()));
        // One comparison covers two rules: there is exactly one copy, and it holds the damaged
        // text unchanged.
        EXPECT_EQ(kept, std::vector<std::string>{c.damaged});
        // The file itself must differ by now, which shows that the save did write over it.
        EXPECT_NE(mission_tests::ReadText(File(c.file)), c.damaged);
        EXPECT_EQ(log.CountContaining("a copy of it is kept as " + name), 1);
    }
}

}  // namespace
