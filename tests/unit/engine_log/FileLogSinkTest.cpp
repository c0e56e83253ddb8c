// The game's log file: one file per run, the run before kept beside it, every line stamped with
// the time of day so that it can be matched with the service logs and the player's account.
#include "engine/log/FileLogSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <string>

#include "engine/log/Debug.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

using testing_support::ReadText;

void RunWithLine(const std::string& path, const std::string& line) {
    engine::FileLogSink sink(path);
    ASSERT_TRUE(sink.Ok());
    engine::Debug::Log(line);
}

TEST(FileLogSink, KeepsThePreviousRunsLogAsDotOneAndOnlyThatOne) {
    engine::Debug::SetEchoToStderr(false);
    testing_support::TempFolder folder;
    const std::string path = (folder / "marvolt.log").string();

    RunWithLine(path, "first run");
    EXPECT_FALSE(std::filesystem::exists(path + ".1")) << "nothing to keep on the first run";
    RunWithLine(path, "second run");
    RunWithLine(path, "third run");

    EXPECT_THAT(ReadText(path), testing::HasSubstr("third run"));
    EXPECT_THAT(ReadText(path), testing::Not(testing::HasSubstr("second run")));
    EXPECT_THAT(ReadText(path + ".1"), testing::HasSubstr("second run"));
    EXPECT_THAT(ReadText(path + ".1"), testing::Not(testing::HasSubstr("first run")));
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST(FileLogSink, StampsEachLineWithTheLocalTimeOfDayAndTheLevel) {
    engine::Debug::SetEchoToStderr(false);
    testing_support::TempFolder folder;
    const std::string path = (folder / "marvolt.log").string();
    // The sink reads the system clock; std::time() may read a coarser clock a tick behind it.
    auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const std::time_t before = now();
    {
        engine::FileLogSink sink(path);
        engine::Debug::Log("plain");
        engine::Debug::LogWarning("careful");
    }
    const std::time_t after = now();

    const std::string text = ReadText(path);
    std::smatch m;
    const std::regex form(R"((\d\d):(\d\d):(\d\d)\.\d\d\d \[info\] plain\n\d\d:\d\d:\d\d\.\d\d\d \[warning\] careful\n)");
    ASSERT_TRUE(std::regex_match(text, m, form)) << text;
    const int stamped = std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
    auto secondOfDay = [](std::time_t t) {
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    // Midnight between the two readings would wrap; the window is a second or two otherwise.
    if (secondOfDay(after) >= secondOfDay(before)) {
        EXPECT_GE(stamped, secondOfDay(before));
        EXPECT_LE(stamped, secondOfDay(after));
    }
}

TEST(FileLogSink, AMissingFolderLeavesTheSinkSilent) {
    testing_support::TempFolder folder;
    engine::FileLogSink sink((folder / "missing" / "marvolt.log").string());
    EXPECT_FALSE(sink.Ok());
    engine::Debug::Log("goes nowhere");  // must not crash
}

}  // namespace
