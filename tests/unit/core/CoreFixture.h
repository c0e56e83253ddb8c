#pragma once
// A temporary data folder, a fresh save record and a log capture for the tests of the game core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/services/DeviceId.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace core_tests {

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::DataFolder::Set(folder.Path());
        engine::PlayerPrefs::Reload();
        engine::DeviceId::Override("test-device");
        Managers::SaveLoad::InitializeSaveFile();
        Managers::SaveLoad::scrambleSaves = true;
    }
    void TearDown() override {
        Managers::SaveLoad::scrambleSaves = !engine::Application::isDevelopmentBuild();
        Managers::SaveLoad::InitializeSaveFile();
        engine::DeviceId::ClearOverride();
        engine::DataFolder::Set({});
        engine::PlayerPrefs::Reload();
    }

    std::filesystem::path SaveFile() const { return folder / "gameData.json"; }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

}  // namespace core_tests
