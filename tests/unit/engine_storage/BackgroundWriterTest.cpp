// The writer thread: snapshots land in the order they were handed in, nothing handed in is lost
// when the writer goes away, and a failed write keeps the previous file and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/TextFile.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

using engine::BackgroundWriter;
using engine::LogCapture;
using engine::LogLevel;
using engine::TextFile;
using testing_support::ReadText;
using testing_support::TempFolder;

namespace {

// A snapshot large enough that a write takes a while, so that later ones queue up behind it.
std::string Snapshot(int number) { return std::to_string(number) + std::string(256 * 1024, '.'); }

TEST(BackgroundWriter, EachFileEndsWithItsLastSnapshotAndEveryCallerHearsTheOutcome) {
    TempFolder folder;
    BackgroundWriter writer;
    std::vector<bool> outcomes;
    for (int i = 1; i <= 40; ++i) {
        writer.Write(folder / "a.txt", Snapshot(i), TextFile::kDefaultMaxBytes,
                     [&](bool written) { outcomes.push_back(written); });
        if (i % 10 == 0) writer.Write(folder / "b.txt", Snapshot(100 + i));
    }
    writer.Flush();
    EXPECT_EQ(ReadText(folder / "a.txt"), Snapshot(40));
    EXPECT_EQ(ReadText(folder / "b.txt"), Snapshot(140));
    EXPECT_EQ(outcomes, std::vector<bool>(40, true));
}

TEST(BackgroundWriter, OutcomesArriveOnlyInPollOrFlush) {
    TempFolder folder;
    BackgroundWriter writer;
    int calls = 0;
    writer.Write(folder / "a.txt", "one", TextFile::kDefaultMaxBytes, [&](bool) { ++calls; });
    // Finished or not, the write reports only when asked: the owner's thread is never entered.
    while (!std::filesystem::exists(folder / "a.txt")) std::this_thread::yield();
    EXPECT_EQ(calls, 0);
    writer.Flush();
    EXPECT_EQ(calls, 1);
    writer.Poll();
    EXPECT_EQ(calls, 1) << "each outcome is told once";
}

TEST(BackgroundWriter, AWrittenSnapshotsMemoryComesBackEmptyForTheNext) {
    TempFolder folder;
    BackgroundWriter writer;
    EXPECT_EQ(writer.TakeSpareText().capacity(), std::string().capacity()) << "nothing written yet";
    writer.Write(folder / "a.txt", Snapshot(1));
    writer.Flush();
    std::string spare = writer.TakeSpareText();
    EXPECT_TRUE(spare.empty());
    EXPECT_GE(spare.capacity(), Snapshot(1).size());
    EXPECT_EQ(writer.TakeSpareText().capacity(), std::string().capacity()) << "given once";
    EXPECT_EQ(ReadText(folder / "a.txt"), Snapshot(1));
}

TEST(BackgroundWriter, GoingAwayWritesEverythingHandedIn) {
    TempFolder folder;
    {
        BackgroundWriter writer;
        for (int i = 1; i <= 5; ++i) writer.Write(folder / "queue.txt", Snapshot(i));
        writer.Write(folder / "other.txt", "last");
    }
    EXPECT_EQ(ReadText(folder / "queue.txt"), Snapshot(5));
    EXPECT_EQ(ReadText(folder / "other.txt"), "last");
}

TEST(BackgroundWriter, AFailedWriteKeepsThePreviousFileAndIsLoggedOnTheOwnersThread) {
    TempFolder folder;
    LogCapture log;
    BackgroundWriter writer;
    writer.Write(folder / "a.txt", "previous");
    writer.Flush();

    std::vector<bool> outcomes;
    TextFile::FailNextWriteAfter(3);  // the disk fills up three bytes into the temporary file
    writer.Write(folder / "a.txt", "a newer text", TextFile::kDefaultMaxBytes,
                 [&](bool written) { outcomes.push_back(written); });
    writer.Flush();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(ReadText(folder / "a.txt"), "previous");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not write " + (folder / "a.txt").string() +
                                             ": writing failed (No space left on device); the previous file is kept"))
        << "no line";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file is left";

    // A text over the limit it is read with is refused the same way.
    writer.Write(folder / "a.txt", "far too long", 4, [&](bool written) { outcomes.push_back(written); });
    writer.Flush();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    EXPECT_EQ(ReadText(folder / "a.txt"), "previous");
    EXPECT_TRUE(log.Contains("is more than the limit of 4 bytes it is read with; the previous file is kept"));
}

}  // namespace
