// The background checkpointer really copies the write-ahead log into the database file: without
// it (or with a checkpointer that never does anything) the file stays at its first few pages
// while the log grows, since SQLite's own checkpoint is held back for much larger logs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "services/web/Storage.h"
#include "support/TempFolder.h"

namespace {

TEST(SqliteCheckpointer, CopiesTheLogIntoTheDatabaseFileWhileTheServiceRuns) {
    testing_support::TempFolder folder;
    const auto path = folder / "checkpoints.sqlite3";
    auto storage = web::Storage::Open(path.string());
    const auto sizeAtStart = std::filesystem::file_size(path);

    std::vector<web::ActionLogRecord> batch(200);
    for (auto& record : batch) {
        record.device = "phone";
        record.type = "CollectItem";
        record.data = std::string(1000, 'x');
    }
    for (int i = 0; i < 10; ++i) storage->AppendLogs(batch);  // about 2 MB, far below SQLite's own threshold

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::file_size(path) < sizeAtStart + 1'000'000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(std::filesystem::file_size(path), sizeAtStart + 1'000'000);
    EXPECT_EQ(storage->LogCount(), 2000);
}

}  // namespace
