#pragma once
// Stores action logs on a thread of its own, many requests per transaction (group commit).
//
// A request's records are handed in with a completion; the writer takes everything that has
// queued up since its last commit (up to a batch limit), stores it in one transaction and then
// calls each completion with the outcome. The service answers 200 only from that completion,
// so every acknowledged log is already committed, and under load one commit serves many
// requests instead of one.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/web/StorageRecords.h"

namespace web {

class Storage;

class ActionLogWriter {
public:
    using Done = std::function<void(bool stored)>;
    // Runs the completions of one batch, all in one job, on another thread, so that the writer's
    // thread goes back to the database at once instead of answering request by request.
    using RunCompletions = std::function<void(std::function<void()> completions)>;
    static constexpr std::size_t kDefaultBatchRecords = 4096;

    // Without runCompletions the writer's own thread runs the completions.
    explicit ActionLogWriter(Storage& storage, std::size_t maxBatchRecords = kDefaultBatchRecords,
                             RunCompletions runCompletions = nullptr);
    // Stores what is still queued, then stops.
    ~ActionLogWriter();
    ActionLogWriter(const ActionLogWriter&) = delete;
    ActionLogWriter& operator=(const ActionLogWriter&) = delete;

    // done runs on the writer's thread once the records are committed (true) or could not be
    // stored (false, none of that request's records stored). When a batch fails, its requests
    // are tried again one at a time, so one request the database refuses fails only itself.
    void Submit(std::vector<ActionLogRecord> records, Done done);

private:
    struct Pending {
        std::vector<ActionLogRecord> records;
        Done done;
        bool stored = false;
    };
    void Run();
    std::vector<Pending> TakeBatch(std::unique_lock<std::mutex>& lock);
    void Write(std::vector<Pending>& batch);
    bool Store(const std::vector<ActionLogRecord>& records);
    void Complete(std::vector<Pending>& batch);

    Storage& storage_;
    const std::size_t maxBatchRecords_;
    const RunCompletions runCompletions_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace web
