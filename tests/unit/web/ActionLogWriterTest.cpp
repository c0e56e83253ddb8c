// The log writer: every acknowledged log is committed, requests that queue up during a commit
// share the next one, clients answered together come back into one commit, and a failed commit
// is reported to every request in it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "FaultyDatabase.h"
#include "services/web/ActionLogWriter.h"
#include "services/web/Storage.h"
#include "support/TestDatabase.h"

namespace {

using web::ActionLogRecord;
using web::ActionLogWriter;

std::vector<ActionLogRecord> Records(int count, const std::string& type = "CollectItem") {
    std::vector<ActionLogRecord> records(static_cast<std::size_t>(count));
    for (auto& r : records) {
        r.device = "phone";
        r.type = type;
        r.requestTime = 1;
    }
    return records;
}

class ActionLogWriterTest : public testing::Test {
protected:
    ActionLogWriterTest() {
        auto faulty = std::make_unique<FaultyDatabase>(db_.Connect());
        faulty_ = faulty.get();
        storage_ = std::make_unique<web::Storage>(std::move(faulty));
    }
    testing_support::TestDatabase db_{"sqlite"};
    FaultyDatabase* faulty_;
    std::unique_ptr<web::Storage> storage_;
};

TEST_F(ActionLogWriterTest, CompletionComesAfterTheCommit) {
    ActionLogWriter writer(*storage_);
    std::promise<std::int64_t> countAtCompletion;
    writer.Submit(Records(3), [&](bool stored) {
        EXPECT_TRUE(stored);
        countAtCompletion.set_value(db_.OpenStorage()->LogCount());  // a second connection sees it
    });
    auto future = countAtCompletion.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), 3);
}

TEST_F(ActionLogWriterTest, RequestsArrivingDuringACommitShareTheNextOne) {
    std::atomic<bool> slow{true};
    faulty_->SetHook([&](std::string_view sql) {
        if (sql == "COMMIT" && slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    const int before = faulty_->Transactions();
    std::atomic<int> stored{0};
    {
        ActionLogWriter writer(*storage_);
        writer.Submit(Records(1), [&](bool ok) { stored += ok; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the first commit is under way
        for (int i = 0; i < 50; ++i) writer.Submit(Records(1), [&](bool ok) { stored += ok; });
    }  // the destructor stores what is queued
    EXPECT_EQ(stored, 51);
    EXPECT_EQ(storage_->LogCount(), 51);
    EXPECT_LE(faulty_->Transactions() - before, 3);
}

TEST_F(ActionLogWriterTest, ClientsAnsweredTogetherComeBackIntoOneCommit) {
    // Commits flush to a slow disk; the first one is held until ten clients have queued behind it.
    std::atomic<bool> hold{true};
    faulty_->SetHook([&](std::string_view sql) {
        while (hold && sql == "COMMIT") std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (sql == "COMMIT") std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    constexpr int kClients = 10;
    std::mutex completersMutex;
    std::vector<std::thread> completers;
    auto runCompletions = [&](std::function<void()> job) {
        std::lock_guard lock(completersMutex);
        completers.emplace_back(std::move(job));
    };
    std::promise<void> secondRoundDone;
    std::atomic<int> secondRound{0};
    const int before = faulty_->Transactions();
    {
        ActionLogWriter writer(*storage_, ActionLogWriter::kDefaultBatchRecords, runCompletions);
        writer.Submit(Records(1), nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the first commit is under way
        for (int i = 0; i < kClients; ++i) {
            writer.Submit(Records(1), [&](bool) {
                // Each answer takes its time to reach its client, whose next log then comes in:
                // the ten come back one after another over about a millisecond.
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
                while (std::chrono::steady_clock::now() < until) {}
                writer.Submit(Records(1), [&](bool) {
                    if (++secondRound == kClients) secondRoundDone.set_value();
                });
            });
        }
        hold = false;
        ASSERT_EQ(secondRoundDone.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    }
    for (std::thread& completer : completers) completer.join();
    EXPECT_EQ(storage_->LogCount(), 1 + 2 * kClients);
    // The held commit, the ten clients' first logs, and their second logs in one commit more.
    EXPECT_EQ(faulty_->Transactions() - before, 3);
}

TEST_F(ActionLogWriterTest, FailedCommitReportsEveryRequestInItAndStoresNothing) {
    faulty_->SetHook([](std::string_view sql) {
        if (sql.find("INSERT INTO action_logs") != std::string_view::npos) throw web::SqlError("disk full");
    });
    std::atomic<int> refused{0};
    {
        ActionLogWriter writer(*storage_);
        for (int i = 0; i < 5; ++i) writer.Submit(Records(2), [&](bool ok) { refused += !ok; });
    }
    EXPECT_EQ(refused, 5);
    faulty_->SetHook(nullptr);
    EXPECT_EQ(storage_->LogCount(), 0);
}

TEST_F(ActionLogWriterTest, RequestThatBreaksItsBatchFailsAloneAndTheOthersAreStored) {
    std::atomic<bool> hold{true};
    faulty_->SetHook([&](std::string_view sql) {
        while (hold && sql == "COMMIT") std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // The database refuses any statement that carries the hostile record, as PostgreSQL refuses
    // a text it cannot hold.
    faulty_->SetValuesHook([](const std::vector<web::SqlValue>& params) {
        for (const auto& value : params)
            if (auto* text = std::get_if<std::string_view>(&value); text && *text == "Hostile")
                throw web::SqlError("invalid byte sequence");
    });
    // Completed by the writer's own thread, and handed a batch at a time to another thread.
    for (bool handedOff : {false, true}) {
        SCOPED_TRACE(handedOff ? "completions handed off" : "completions on the writer's thread");
        std::vector<std::thread> completers;
        ActionLogWriter::RunCompletions runCompletions;
        if (handedOff) runCompletions = [&](std::function<void()> job) { completers.emplace_back(std::move(job)); };
        std::vector<int> outcomes(6, -1), calls(6, 0);
        hold = true;
        {
            ActionLogWriter writer(*storage_, ActionLogWriter::kDefaultBatchRecords, runCompletions);
            auto done = [&](int i) { return [&, i](bool ok) { outcomes[i] = ok, ++calls[i]; }; };
            writer.Submit(Records(1), done(0));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the rest queue up into one batch
            for (int i = 1; i < 6; ++i) writer.Submit(Records(2, i == 3 ? "Hostile" : "CollectItem"), done(i));
            hold = false;
        }
        for (std::thread& completer : completers) completer.join();
        EXPECT_EQ(outcomes, (std::vector<int>{1, 1, 1, 0, 1, 1}));
        EXPECT_EQ(calls, std::vector<int>(6, 1));
        // The first request's commit, then the batch of the other five.
        if (handedOff) {
            EXPECT_EQ(completers.size(), 2u);
        }
    }
    faulty_->SetValuesHook(nullptr);
    EXPECT_EQ(storage_->LogCount(), 18);
}

TEST_F(ActionLogWriterTest, BatchLimitSplitsCommitsButNeverARequest) {
    const int before = faulty_->Transactions();
    std::atomic<bool> hold{true};
    faulty_->SetHook([&](std::string_view sql) {
        while (hold && sql == "COMMIT") std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    std::atomic<int> stored{0};
    {
        ActionLogWriter writer(*storage_, /*maxBatchRecords=*/10);
        writer.Submit(Records(1), [&](bool ok) { stored += ok; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        writer.Submit(Records(25), [&](bool ok) { stored += ok; });  // larger than a batch: goes whole
        for (int i = 0; i < 4; ++i) writer.Submit(Records(5), [&](bool ok) { stored += ok; });
        hold = false;
    }
    EXPECT_EQ(stored, 6);
    EXPECT_EQ(storage_->LogCount(), 46);
    // 1 | 25 | 5+5 | 5+5
    EXPECT_EQ(faulty_->Transactions() - before, 4);
}

}  // namespace
