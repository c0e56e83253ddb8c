// Authored data is read strictly: every unknown key, wrong value and unresolved reference of a
// scene file is a problem with its place, kept in a list and written to the log as one line.
#include "DataFixture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRef.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/Json.h"
#include "engine/data/SceneFileSource.h"

namespace data_test {
namespace {

using engine::LogLevel;

struct Tune : engine::Asset {
    float tempo = 1;
    MARVOLT_FIELDS_WITH_BASE(Tune, engine::Asset, tempo)
};
MARVOLT_ASSET(Tune)

struct Lamp : engine::Asset {};
MARVOLT_ASSET(Lamp)

class Speaker : public engine::Behaviour {
public:
    float volume = 1;
    engine::Vector3 offset;
    engine::AssetRef<Tune> tune;
    MARVOLT_FIELDS(Speaker, volume, offset, tune)
};
MARVOLT_COMPONENT(Speaker)

struct DamagedScene {
    const char* what;
    const char* objects;                                  // the scene's "objects" array, or a whole scene when it starts with '{'
    std::vector<engine::DataProblems::Problem> problems;  // with "@" for the scene file and "#" for the assets folder
};

// "@" and "#" in the expected texts stand for the scene's file and the assets folder.
std::string Expand(std::string text, const std::string& file, const std::string& root) {
    for (auto [mark, by] : {std::pair<std::string, std::string>{"@", file}, {"#", root}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) text.replace(at, 1, by);
    return text;
}

class StrictReadingTest : public DataFixture, public testing::WithParamInterface<DamagedScene> {
protected:
    StrictReadingTest() {
        rig.UseAssets(assets);
        Write("scenes/build.json", R"(["Level"])");
        Write("data/tunes.json", R"([{"type":"Tune","id":"theme","tempo":2},{"type":"Lamp","id":"lamp"}])");
        Write("prefabs/Crate.json", R"({"name":"Crate","components":[{"type":"Speaker","colour":1}]})");
    }
    engine::AssetDatabase assets;
};

const engine::DataProblems::Problem Warning(const char* text) { return {LogLevel::Warning, text}; }
const engine::DataProblems::Problem Error(const char* text) { return {LogLevel::Error, text}; }

TEST_P(StrictReadingTest, EachProblemIsReportedWithItsPlace) {
    ASSERT_TRUE(assets.Load(folder.Path())) << assets.Problems().Describe();
    const std::string objects = GetParam().objects;
    Write("scenes/Level.json", objects.front() == '{' ? objects : R"({"objects":)" + objects + "}");
    engine::SceneFileSource source(folder.Path());
    log.Clear();

    engine::DataProblems problems;
    ASSERT_TRUE(source.BuildScene("Level", problems));

    std::vector<engine::DataProblems::Problem> expected;
    for (const auto& problem : GetParam().problems)
        expected.push_back({problem.level, Expand(problem.text, "Scene file '" + PathOf("scenes/Level.json") + "'",
                                                  folder.Path().generic_string())});
    EXPECT_EQ(problems.List(), expected) << problems.Describe();
    // Each went to the log as one line of its level.
    std::vector<engine::DataProblems::Problem> logged;
    for (const auto& line : log.Lines()) logged.push_back({line.level, line.text});
    EXPECT_EQ(logged, expected);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedScenes, StrictReadingTest,
    testing::Values(
        DamagedScene{"clean",
                     R"([{"name":"Music","transform":{"position":{"x":1}},"components":[
                                     {"type":"Speaker","volume":0.5,"offset":{"y":2},"tune":{"asset":"theme"}},
                                     {"type":"OrderProbe","partner":{"object":"Music"}}],
                                   "children":[{"prefab":"prefabs/Crate","name":"Box","components":[{"type":"Speaker"}]}]}])",
                     {Warning("Prefab 'prefabs/Crate': object 'Crate', component 'Speaker': unknown field 'colour'")}},
        DamagedScene{"unknown key",
                     R"([{"name":"Music","components":[{"type":"Speaker","volme":0.5}]}])",
                     {Warning("@: object 'Music', component 'Speaker': unknown field 'volme'")}},
        DamagedScene{"unknown key inside a value",
                     R"([{"name":"Music","components":[{"type":"Speaker","offset":{"x":1,"zz":2}}]}])",
                     {Warning("@: object 'Music', component 'Speaker': 'offset': unknown field 'zz'")}},
        DamagedScene{"unknown key of the object and its transform",
                     R"([{"name":"Music","actve":false,"transform":{"positon":{"x":1}}}])",
                     {Warning("@: object 'Music': unknown field 'actve'"),
                      Warning("@: object 'Music': 'transform': unknown field 'positon'")}},
        DamagedScene{"a key for a component that declares no fields",
                     R"([{"name":"Music","components":[{"type":"Counter","count":3}]}])",
                     {Warning("@: object 'Music', component 'Counter': unknown field 'count'")}},
        DamagedScene{"unknown key of the scene", R"({"objects":[],"lights":[]})", {Warning("@: unknown field 'lights'")}},
        DamagedScene{"wrong type",
                     R"([{"name":"Music","children":[{"name":"Horn","components":[{"type":"Speaker","volume":"loud"}]}]}])",
                     {Error("@: object 'Music/Horn', component 'Speaker': 'volume': expected a number, got a string")}},
        DamagedScene{"missing reference",
                     R"([{"name":"Music","components":[{"type":"OrderProbe","partner":{"object":"Musc"}}]}])",
                     {Warning("@: object 'Music', component 'OrderProbe': 'partner': no object at 'Musc'")}},
        DamagedScene{"unknown component",
                     R"([{"name":"Music","components":[{"type":"Speakr"}]}])",
                     {Error("@: object 'Music': unknown component type 'Speakr'")}},
        DamagedScene{"unknown asset id",
                     R"([{"name":"Music","components":[{"type":"Speaker","tune":{"asset":"theem"}}]}])",
                     {Warning("@: object 'Music', component 'Speaker': 'tune': no asset 'theem' of the field's type")}},
        DamagedScene{"asset of another type",
                     R"([{"name":"Music","components":[{"type":"Speaker","tune":{"asset":"lamp"}}]}])",
                     {Warning("@: object 'Music', component 'Speaker': 'tune': no asset 'lamp' of the field's type")}},
        DamagedScene{
            "misspelt prefab path",
            R"([{"name":"Music","children":[{"prefab":"prefabs/Crat"}]}])",
            {Error("@: object 'Music/prefabs/Crat': prefab file '#/prefabs/Crat.json' could not be read: no such file")}}),
    [](const testing::TestParamInfo<DamagedScene>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

struct SavedLevel {
    int level = 0;
    MARVOLT_FIELDS(SavedLevel, level)
};

TEST_F(DataFixture, SavesAndCopiesStayLenient) {
    // A record read as a save: an unknown key and a key in another case are no problem.
    SavedLevel record;
    engine::ReadContext save({.caseInsensitiveKeys = true});
    ASSERT_TRUE(engine::FromJson(engine::Json::parse(R"({"LEVEL":3,"extra":true})"), record, save));
    EXPECT_EQ(record.level, 3);
    EXPECT_TRUE(save.Warnings().empty());
    EXPECT_TRUE(save.AssetReferences().empty());

    // A copy of a live object holds references to assets that no database knows: no warning.
    engine::AssetDatabase empty;
    rig.UseAssets(empty);
    auto* speaker = world.CreateGameObject("Speaker")->AddComponent<Speaker>();
    speaker->tune = engine::AssetRef<Tune>("made-in-code");
    engine::GameObject* copy = engine::Prefabs::Instantiate(speaker->gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Speaker>()->tune.id, "made-in-code");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace data_test
