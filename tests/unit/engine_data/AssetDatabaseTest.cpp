// Authored records loaded from assets/data into a database by id.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRef.h"
#include "engine/data/AssetRegistry.h"

namespace data_test {
namespace {

using testing::ElementsAre;

// The default speed of 1 is what r2 is later seen to keep when its file gives the speed as text,
// so it must differ from the speeds the files write.
struct TestRobot : engine::Asset {
    float speed = 1;
    std::string title;
    MARVOLT_FIELDS_WITH_BASE(TestRobot, engine::Asset, speed, title)
};

// Holds references by id, which are looked up in the current database at each Get, not pointers
// fixed while the file is read.
struct TestRobotList : engine::Asset {
    std::vector<engine::AssetRef<TestRobot>> robots;
    MARVOLT_FIELDS_WITH_BASE(TestRobotList, engine::Asset, robots)
};

// A type with its own field called type names its type under "$type".
struct TestItem : engine::Asset {
    int type = 0;
    MARVOLT_FIELDS_WITH_BASE(TestItem, engine::Asset, type)
};

// The second registration is written with its namespace, yet the files below say plain
// TestRobotList: the namespace is no part of the name a file uses.
MARVOLT_ASSET(TestRobot)
MARVOLT_ASSET(data_test::TestRobotList)
MARVOLT_ASSET(TestItem)

class AssetDatabaseTest : public DataFixture {
protected:
    // Here the database is already built, as members come before the constructor body. It is also
    // destroyed before the rig, which belongs to the base class.
    AssetDatabaseTest() { rig.UseAssets(assets); }

    engine::AssetDatabase assets;
};

// The prefixes a_ to g_ fix the order of the files, which decides both the order of the messages
// and which of two equal ids counts as the first.
TEST_F(AssetDatabaseTest, GoodFilesLoadBesideBadOnesWithOneLinePerProblem) {
    Write("data/a_robots.json", R"([{"type":"TestRobot","id":"r1","speed":2,"title":"Scout","colour":"red"},
                                    {"type":"TestRobot","id":"r2","speed":"fast","title":"Digger"}])");
    // The text stops after 30 characters, so the parser reports the end of input at column 31.
    Write("data/b_broken.json", R"([{"type":"TestRobot","id":"r3")");
    Write("data/c/unknown.json", R"({"type":"Spaceship","id":"s1"})");
    Write("data/d_noid.json", R"({"type":"TestRobot","speed":4})");
    // The null entry is accepted silently as an unset reference; only the id that names nothing is
    // reported, with its index 1.
    Write("data/e_lists.json", R"({"type":"TestRobotList","id":"all","robots":[{"asset":"r1"},{"asset":"missing"},null]})");
    Write("data/f_again.json", R"({"type":"TestRobot","id":"r1","speed":9})");
    // This r1 does not clash with the robot r1, because it is of another type. The key "type" here
    // fills the int field, as "$type" already names the type.
    Write("data/g_items.json", R"({"$type":"TestItem","id":"r1","type":3})");
    Write("data/notes.txt", "not an asset file");

    // False means that something was reported, not that nothing was loaded: the good entries are
    // checked below.
    EXPECT_FALSE(assets.Load(folder.Path()));
    const std::string data = PathOf("data") + "/";
    // The entry number appears only for files that hold an array; a file with a single record is
    // named by its id alone, or by nothing when it has none.
    EXPECT_THAT(Errors(),
                ElementsAre("Asset file '" + data + "a_robots.json', entry 1 ('r2'): 'speed': expected a number, got a string",
                            "Asset file '" + data + "b_broken.json' could not be read: parse error at line 1, column 31: "
                                                    "syntax error while parsing object - unexpected end of input; expected '}'",
                            "Asset file '" + data + "c/unknown.json' ('s1'): unknown asset type 'Spaceship'",
                            "Asset file '" + data + "d_noid.json': an asset needs a \"type\" and a non-empty \"id\" text",
                            "Asset file '" + data + "f_again.json' ('r1'): 'r1' is already defined; the first definition is kept"));
    EXPECT_THAT(Warnings(),
                ElementsAre("Asset file '" + data + "a_robots.json', entry 0 ('r1'): unknown field 'colour'",
                            "Asset file '" + data + "e_lists.json' ('all'): 'robots[1]': no asset 'missing' of the field's type"));
    EXPECT_EQ(assets.Problems().Count(), log.Lines().size());  // the list the loader logged

    const TestRobot* r1 = assets.Get<TestRobot>("r1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->speed, 2);
    EXPECT_EQ(r1->title, "Scout");
    const TestRobot* r2 = assets.Get<TestRobot>("r2");
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->speed, 1);  // the wrong value is skipped, the rest of the entry is read
    EXPECT_EQ(r2->title, "Digger");
    EXPECT_EQ(assets.Get<TestRobot>("r3"), nullptr);
    EXPECT_EQ(assets.Get<TestRobotList>("r1"), nullptr);  // ids are per type
    ASSERT_NE(assets.Get<TestItem>("r1"), nullptr);
    EXPECT_EQ(assets.Get<TestItem>("r1")->type, 3);

    std::vector<std::string> order;
    for (const TestRobot* robot : assets.All<TestRobot>()) order.push_back(robot->id);
    EXPECT_THAT(order, ElementsAre("r1", "r2"));
    // Asking for the base type gathers all types: robots r1 and r2, the list and the item make 4.
    // Refused entries are not among them.
    EXPECT_EQ(assets.All<engine::Asset>().size(), 4u);
}

TEST_F(AssetDatabaseTest, AssetReferencesResolveThroughTheCurrentDatabase) {
    Write("data/robots.json", R"([{"type":"TestRobot","id":"r1","speed":2},
                                  {"type":"TestRobotList","id":"all","robots":[{"asset":"r1"},{"asset":"missing"},{"asset":"r9"}]}])");
    Write("data/z_later.json", R"({"type":"TestRobot","id":"r9"})");  // a reference may name an asset of a later file
    // The dangling reference is logged as a warning and no error follows, yet it is enough to make
    // Load return false.
    EXPECT_FALSE(assets.Load(folder.Path()));
    EXPECT_THAT(Warnings(), ElementsAre("Asset file '" + PathOf("data/robots.json") +
                                        "', entry 1 ('all'): 'robots[1]': no asset 'missing' of the field's type"));
    EXPECT_TRUE(Errors().empty());
    const TestRobotList* list = assets.Get<TestRobotList>("all");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->robots.size(), 3u);
    EXPECT_EQ(list->robots[0].Get(), assets.Get<TestRobot>("r1"));
    EXPECT_EQ(list->robots[0]->speed, 2);
    EXPECT_EQ(list->robots[1].Get(), nullptr);
    // IsSet tells whether the reference names an id, not whether that id can be found, so a
    // dangling reference is set and still gives null.
    EXPECT_TRUE(list->robots[1].IsSet());
    EXPECT_EQ(list->robots[0], engine::AssetRef<TestRobot>(assets.Get<TestRobot>("r1")));

    // The database itself lives on, so the list pointer stays valid; only the lookup through the
    // current database changes.
    engine::AssetDatabase::SetCurrent(nullptr);
    EXPECT_EQ(list->robots[0].Get(), nullptr);  // an empty database stands in
    EXPECT_NE(engine::AssetDatabase::Current(), nullptr);
}

TEST_F(AssetDatabaseTest, AssetsMadeInCodeAreAddedByIdOnce) {
    auto robot = std::make_unique<TestRobot>();
    robot->id = "coded";
    EXPECT_NE(assets.Add(std::move(robot)), nullptr);
    auto twin = std::make_unique<TestRobot>();
    twin->id = "coded";
    EXPECT_EQ(assets.Add(std::move(twin)), nullptr);
    // A default-made robot has an empty id, which is refused like the duplicate: null is returned
    // and one error is logged.
    EXPECT_EQ(assets.Add(std::make_unique<TestRobot>()), nullptr);
    EXPECT_EQ(assets.Count(), 1u);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(AssetDatabaseTest, AMissingDataFolderIsOneError) {
    // Load is given the assets folder and looks in its "data" subfolder, which is why the message
    // names nowhere/data.
    EXPECT_FALSE(assets.Load(folder / "nowhere"));
    EXPECT_THAT(Errors(), ElementsAre("Asset folder '" + PathOf("nowhere/data") + "' does not exist: no assets loaded"));
}

TEST_F(AssetDatabaseTest, TheDatabaseStopsBeingCurrentWhenItGoes) {
    {
        // The local database takes the place of the fixture's one. Its destructor leaves no
        // current database instead of bringing the former one back.
        engine::AssetDatabase local;
        engine::AssetDatabase::SetCurrent(&local);
        EXPECT_EQ(engine::AssetDatabase::Current(), &local);
    }
    EXPECT_NE(engine::AssetDatabase::Current(), nullptr);
    EXPECT_EQ(engine::AssetDatabase::Current()->Count(), 0u);
    EXPECT_FALSE(engine::AssetDatabase::HasCurrent());
    engine::AssetDatabase::SetCurrent(engine::AssetDatabase::Current());  // putting the stand-in back sets none
    EXPECT_FALSE(engine::AssetDatabase::HasCurrent());
}

}  // namespace
}  // namespace data_test
