#pragma once
// Stores action logs on a thread of its own, many requests per transaction (group commit).
//
// A request's records are handed in with a completion; the writer takes everything that has
// queued up since its last commit (up to a batch limit), stores it in one transaction and then
// calls each completion with the outcome. The service answers 200 only from that completion,
// so every acknowledged log is already committed, and under load one commit serves many
// requests instead of one.
//
// Under a steady load the clients answered by one commit send their next logs at once, and
// they arrive one after another. A commit started on the first of them would leave the rest
// for one more commit, each costing a flush to the disk; so the writer waits until the requests
// of its last commit, and those that queued meanwhile, are queued again, at most as long as
// that commit took (and never more than kMaxGatherWait): no more than the extra commit would
// cost. Under a light load the last commit served one request and nothing queued meanwhile, so
// nothing waits.
#include <chrono>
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
    static constexpr std::chrono::milliseconds kMaxGatherWait{5};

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
    void AwaitFollowers(std::unique_lock<std::mutex>& lock);
    std::vector<Pending> TakeBatch();
    // Stores the batch and sets each request's outcome.
    void Write(std::vector<Pending>& batch);
    bool Store(const std::vector<ActionLogRecord>& records);
    void Complete(std::vector<Pending>& batch);

    Storage& storage_;
    const std::size_t maxBatchRecords_;
    const RunCompletions runCompletions_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    std::size_t queuedRecords_ = 0;
    // While the writer gathers, Submit wakes it only once this many requests are queued.
    std::size_t gatherTarget_ = 0;
    // Requests of the last commit and those queued when it ended: the clients in play.
    std::size_t requestsInPlay_ = 0;
    std::chrono::steady_clock::duration lastWriteTime_{};
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace web
