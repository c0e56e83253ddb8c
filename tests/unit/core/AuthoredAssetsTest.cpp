// Every scene, prefab and data asset under assets/ reads strictly without a problem: a typo in
// a key, a value of the wrong type or a reference to nothing fails here with its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataProblems.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/SceneFileSource.h"
#include "engine/runtime/World.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MARVOLT_SOURCE_ASSETS;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class AuthoredAssetsTest : public core_tests::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        rig.UseAssetsFolder(kAssets);
        rig.UseResourcesFolder(kAssets);
    }
};

TEST_F(AuthoredAssetsTest, EveryFileReadsWithoutAProblem) {
    engine::AssetDatabase assets;
    assets.Load(kAssets);
    rig.UseAssets(assets);
    EXPECT_GT(assets.Count(), 0u);

    engine::DataProblems problems;
    engine::SceneFileSource scenes(kAssets);
    int built = 0;
    for (const fs::path& file : JsonFilesUnder(kAssets / "scenes")) {
        if (file.filename() == "build.json") continue;
        const std::string name = file.stem().string();
        const auto& names = scenes.SceneNames();
        if (std::find(names.begin(), names.end(), name) == names.end())
            problems.Error("Scene file '" + file.generic_string() +
                           "' is not in scenes/build.json: no scene change can reach it");
        engine::World world;  // each in a world of its own, as a scene change leaves none of the last
        built += scenes.BuildScene(name, problems);
    }
    EXPECT_EQ(built, int(scenes.SceneNames().size()));

    int prefabs = 0;
    for (const fs::path& file : JsonFilesUnder(kAssets / "prefabs")) {
        const std::string id = fs::relative(file, kAssets).replace_extension().generic_string();
        engine::World world;
        engine::ObjectBuilder builder("Prefab '" + id + "'", &problems);
        builder.Build(engine::Json{{"prefab", id}}, nullptr);
        builder.Finish();
        ++prefabs;
    }
    EXPECT_GT(prefabs, 0);

    EXPECT_TRUE(assets.Problems().Empty()) << assets.Problems().Describe();
    EXPECT_TRUE(problems.Empty()) << problems.Describe();
}

// Prefab ids held in plain text fields (a mission's questObject, the manager's toolsBox) are not
// references the reader can check: every text of the authored files that reads as a prefab id
// must name a prefab file.
void CollectPrefabIds(const engine::Json& value, const std::string& where, std::vector<std::string>& missing) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.rfind("prefabs/", 0) == 0 && !fs::is_regular_file(kAssets / (text + ".json")))
            missing.push_back(where + ": '" + text + "' names no prefab file");
    } else if (value.is_structured()) {
        for (const auto& item : value) CollectPrefabIds(item, where, missing);
    }
}

TEST_F(AuthoredAssetsTest, EveryPrefabIdNamesAPrefabFile) {
    std::vector<std::string> missing;
    int files = 0;
    for (const char* folder : {"scenes", "prefabs", "data"})
        for (const fs::path& file : JsonFilesUnder(kAssets / folder)) {
            std::ifstream in(file);
            CollectPrefabIds(engine::Json::parse(in, nullptr, false), fs::relative(file, kAssets).generic_string(), missing);
            ++files;
        }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

}  // namespace
