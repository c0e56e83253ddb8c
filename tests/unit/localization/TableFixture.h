#pragma once
// A world whose text resources come from a temporary folder, with helpers that write a table
// there and create the manager that loads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "localization/LocalizationManager.h"
#include "support/ProcessRig.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace localization_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override { rig.UseResourcesFolder(folder.Path()); }

    // Writes LocalizationData/Text_Localization_<language>.json in the shape of the real table.
    void WriteTable(const Entries& entries, const std::string& language = "arabic") {
        engine::Json result = engine::Json::array();
        for (const auto& [key, value] : entries) result.push_back({{"key", key}, {"value", value}});
        WriteRaw(engine::Json{{"Status", true}, {"code", 200}, {"Errors", engine::Json::array()}, {"Message", ""},
                              {"Result", result}}
                     .dump(),
                 language);
    }
    void WriteRaw(const std::string& text, const std::string& language = "arabic") {
        testing_support::WriteText(folder / "LocalizationData" / ("Text_Localization_" + language + ".json"), text);
    }

    Managers::LocalizationManager* MakeManager(const std::string& name = "Localization") {
        return world.CreateGameObject(name)->AddComponent<Managers::LocalizationManager>();
    }

    testing_support::ProcessRig rig;
    testing_support::TempFolder folder;
    engine::World world;
    engine::LogCapture log;
};

}  // namespace localization_test
