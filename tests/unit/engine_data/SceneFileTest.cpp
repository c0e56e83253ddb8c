// Scenes loaded from files of the assets folder, through the world's frame.
#include "DataFixture.h"
#include "support/Frames.h"
#include "engine/data/SceneFileSource.h"

namespace data_test {
namespace {

using engine::LogLevel;
using testing::ElementsAre;

class SceneFileTest : public DataFixture {
protected:
    SceneFileTest() { Write("scenes/build.json", R"(["Menu","Level"])"); }

    // Loads the scene at the next frame, as game code asks for it, and runs that frame.
    void Load(const std::string& name) {
        source_ = std::make_unique<engine::SceneFileSource>(folder.Path());
        world.SetSceneSource(source_.get());
        world.LoadScene(name);
        world.Tick(testing_support::kFrame);
    }
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* root : world.ActiveScene().GetRootGameObjects())
            if (root->name == name) return root;
        return nullptr;
    }

    std::unique_ptr<engine::SceneFileSource> source_;
};

TEST_F(SceneFileTest, ObjectsWakeInFileOrderAfterAllExistWithTheirReferencesResolved) {
    Write("scenes/Level.json", R"({"objects":[
        {"name":"Door","transform":{"position":{"x":1,"y":2,"z":3},"scale":{"x":2,"y":2,"z":2}},
         "components":[{"type":"OrderProbe","label":"door","partner":{"object":"Switch"}}],
         "children":[{"name":"Hinge","components":[{"type":"OrderProbe","label":"hinge"}]}]},
        {"name":"Switch","tag":"Player","layer":5,"active":true,
         "components":[{"type":"OrderProbe","label":"switch","partner":{"object":"Door/Hinge"}}]}]})");
    Load("Level");

    EXPECT_THAT(AwakeOrder(), ElementsAre("door", "hinge", "switch"));
    engine::GameObject* door = Root("Door");
    engine::GameObject* switchObject = Root("Switch");
    ASSERT_TRUE(door && switchObject);
    auto* doorProbe = door->GetComponent<OrderProbe>();
    auto* switchProbe = switchObject->GetComponent<OrderProbe>();
    // Awake of the first object already saw the second, which the file lists after it.
    EXPECT_EQ(doorProbe->partnerAtAwake, "Switch");
    EXPECT_EQ(doorProbe->partner.Get(), switchObject);
    EXPECT_EQ(switchProbe->partner.Get(), &door->transform().GetChild(0)->gameObject());
    EXPECT_EQ(doorProbe->updates, 1);  // registered with its Update: it ticks
    EXPECT_EQ(doorProbe->TypeName(), "OrderProbe");
    EXPECT_EQ(door->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(door->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(switchObject->tag, "Player");
    EXPECT_EQ(switchObject->layer, 5);
    EXPECT_EQ(world.ActiveScene().name(), "Level");
    EXPECT_EQ(world.ActiveScene().buildIndex(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneFileTest, AnInactiveObjectDoesNotWakeUntilActivated) {
    Write("scenes/Level.json", R"({"objects":[
        {"name":"Hidden","active":false,"components":[{"type":"OrderProbe","label":"hidden"}]},
        {"name":"Shown","components":[{"type":"OrderProbe","label":"shown"}]}]})");
    Load("Level");
    EXPECT_THAT(AwakeOrder(), ElementsAre("shown"));
    Root("Hidden")->SetActive(true);
    EXPECT_THAT(AwakeOrder(), ElementsAre("shown", "hidden"));
}

TEST_F(SceneFileTest, ADamagedSceneFileGivesOneErrorNamingItAndAnEmptyScene) {
    Write("scenes/Level.json", R"({"objects":[{"name":"Door","components":[{"type":"OrderPr)");
    Load("Level");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text.rfind("Scene file '" + PathOf("scenes/Level.json") + "' could not be read: ", 0), 0u)
        << log.Lines()[0].text;
    EXPECT_EQ(world.ActiveScene().name(), "Level");
    EXPECT_TRUE(world.ActiveScene().objects().empty());
    world.Tick(testing_support::kFrame);  // and the game goes on
}

TEST_F(SceneFileTest, AMissingSceneFileGivesOneErrorNamingIt) {
    Load("Menu");
    EXPECT_THAT(Errors(), ElementsAre("Scene file '" + PathOf("scenes/Menu.json") + "' could not be read: no such file"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SceneFileTest, BadEntriesAreSkippedWithOneLineEachAndTheRestIsBuilt) {
    Write("scenes/Level.json", R"({"objects":[
        5,
        {"name":"A","components":[{"type":"NoSuchType"},{"label":"x"},
                                  {"type":"OrderProbe","label":7,"partner":{"object":"Nowhere"}}],
         "children":"oops"},
        {"name":"B","active":"yes","components":[{"type":"OrderProbe","label":"b"}]}]})");
    Load("Level");
    const std::string file = "Scene file '" + PathOf("scenes/Level.json") + "': ";
    EXPECT_THAT(Errors(), ElementsAre(file + "top level: an entry that is not an object is skipped",
                                      file + "object 'A': unknown component type 'NoSuchType'",
                                      file + "object 'A': component 1 has no \"type\"",
                                      file + "object 'A': \"children\" must be an array",
                                      file + "object 'B': 'active': expected true or false, got a string",
                                      file + "object 'A', component 'OrderProbe': 'label': expected a string, got 7"));
    EXPECT_THAT(Warnings(), ElementsAre(file + "object 'A', component 'OrderProbe': 'partner': no object at 'Nowhere'"));
    ASSERT_TRUE(Root("A") && Root("B"));
    EXPECT_EQ(Root("A")->components().size(), 1u);
    EXPECT_THAT(AwakeOrder(), ElementsAre("", "b"));
    EXPECT_TRUE(Root("B")->activeSelf());
}

TEST_F(SceneFileTest, ADamagedBuildListNamesNoSceneAndSaysWhy) {
    Write("scenes/build.json", R"({"scenes":["Menu"]})");
    engine::SceneFileSource source(folder.Path());
    EXPECT_TRUE(source.SceneNames().empty());
    EXPECT_THAT(Errors(), ElementsAre("Scene list '" + PathOf("scenes/build.json") + "' must be an array of scene names"));
    EXPECT_FALSE(source.BuildScene("Menu"));
}

}  // namespace
}  // namespace data_test
