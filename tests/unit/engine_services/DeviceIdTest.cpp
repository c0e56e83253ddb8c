/*
 * Checks how a device id is made, stored in the data folder and read back, and how it can be
 * overridden. The fixture points the static DataFolder at a fresh temporary folder, so the first
 * Get finds no file and makes an id; switching folders stands for switching installations. Folder
 * and override are process-wide and are undone after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/log/LogCapture.h"
#include "engine/services/DeviceId.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

using engine::DataFolder;
using engine::DeviceId;
using testing_support::TempFolder;

namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        DataFolder::Set(folder.Path());
    }
    void TearDown() override {
        DeviceId::ClearOverride();
        DataFolder::Set({});
    }
    std::string StoredId() { return testing_support::ReadText(folder / "device_id"); }

    TempFolder folder;
    engine::LogCapture log;
};

}  // namespace

TEST_F(DeviceIdTest, IsMadeOnceAsARandomUuidAndKept) {
    const std::string id = DeviceId::Get();
    // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(DeviceId::Get(), id);
    EXPECT_EQ(StoredId(), id);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DeviceIdTest, IsReadBackOnALaterRunAndDiffersBetweenInstallations) {
    const std::string first = DeviceId::Get();
    TempFolder otherInstallation;
    DataFolder::Set(otherInstallation.Path());
    const std::string second = DeviceId::Get();
    EXPECT_NE(second, first);
    DataFolder::Set(folder.Path());
    // Returning to the first folder must bring back its own id, so an id remembered from another
    // folder may not be served.
    EXPECT_EQ(DeviceId::Get(), first);
}

TEST_F(DeviceIdTest, AnIdWrittenByHandIsKeptWithoutItsNewline) {
    std::ofstream(folder / "device_id") << "handset-0042\n";
    EXPECT_EQ(DeviceId::Get(), "handset-0042");
}

TEST_F(DeviceIdTest, ADamagedFileGetsANewId) {
    // Three kinds of damage: bytes that are not text, nothing but blanks, and a text that is too
    // long.
    for (const std::string& damaged : {std::string("\x01\x02 binary\xff"), std::string("  \n"), std::string(300, 'a')}) {
        TempFolder installation;
        DataFolder::Set(installation.Path());
        std::ofstream(installation / "device_id", std::ios::binary) << damaged;
        // Emptied so that the message found below comes from this round.
        log.Clear();
        const std::string id = DeviceId::Get();
        EXPECT_EQ(id.size(), 36u);
        EXPECT_TRUE(log.Contains("is damaged; making a new device id"));
        EXPECT_EQ(testing_support::ReadText(installation / "device_id"), id);
    }
}

TEST_F(DeviceIdTest, StaysStableForTheRunWhenItCannotBeStored) {
    std::ofstream(folder / "blocker") << "a file, not a folder";
    DataFolder::Set(folder / "blocker/data");
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(log.Contains("Could not write"));
    // Nothing could be stored, so the same id can only come from memory.
    EXPECT_EQ(DeviceId::Get(), id);
}

TEST_F(DeviceIdTest, CanBeOverriddenForTests) {
    const std::string real = DeviceId::Get();
    DeviceId::Override("test-device");
    EXPECT_EQ(DeviceId::Get(), "test-device");
    DeviceId::ClearOverride();
    EXPECT_EQ(DeviceId::Get(), real);
}
