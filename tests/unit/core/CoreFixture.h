#pragma once
// A temporary data folder, a fixed device id, a fresh save record (scrambled as in a release)
// and a log capture for the tests of the game core.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/services/DeviceId.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ProcessRig.h"
#include "support/TextFiles.h"

namespace core_tests {

using testing_support::ReadText;
using testing_support::WriteText;

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rig.UseDeviceId("test-device");
        Managers::SaveLoad::InitializeSaveFile();
        rig.AtExit(&Managers::SaveLoad::InitializeSaveFile);
        rig.Set(Managers::SaveLoad::scrambleSaves, true);
    }

    std::filesystem::path SaveFile() const { return folder / "gameData.json"; }

    testing_support::ProcessRig rig;
    const testing_support::TempFolder& folder = rig.Data();
    engine::LogCapture log;
};

}  // namespace core_tests
