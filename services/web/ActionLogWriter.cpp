/*
 * Requests pass from the callers' threads to one writer thread through a queue. Run sleeps until
 * something is queued, lets AwaitFollowers gather more, cuts a batch with TakeBatch, stores it
 * with Write and reports through Complete. The queue, its record count and the gathering figures
 * are used under mutex_, while storing and completing run with it released, so Submit does not
 * have to wait for the database.
 */
#include "services/web/ActionLogWriter.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "services/web/Storage.h"

namespace web {

// A limit of 0 is raised to 1. thread_ is the last member declared, so the others are already
// initialised when Run starts to use them.
ActionLogWriter::ActionLogWriter(Storage& storage, std::size_t maxBatchRecords, RunCompletions runCompletions)
    : storage_(storage),
      maxBatchRecords_(maxBatchRecords ? maxBatchRecords : 1),
      runCompletions_(std::move(runCompletions)),
      thread_([this] { Run(); }) {}

// stopping_ is set under the mutex so that the writer cannot miss it between testing its condition
// and going to sleep. The join lasts until Run has emptied the queue.
ActionLogWriter::~ActionLogWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ActionLogWriter::Submit(std::vector<ActionLogRecord> records, Done done) {
    bool wake;
    {
        std::lock_guard lock(mutex_);
        queuedRecords_ += records.size();
        queue_.push_back({std::move(records), std::move(done)});
        // Outside gathering gatherTarget_ is 0, so any request wakes the writer. With a target of
        // 3, the first two requests stay silent and the third wakes it, unless the record limit is
        // reached earlier.
        wake = queue_.size() >= gatherTarget_ || queuedRecords_ >= maxBatchRecords_;
    }
    if (wake) wake_.notify_one();
}

void ActionLogWriter::AwaitFollowers(std::unique_lock<std::mutex>& lock) {
    // After a 2 ms write the wait is at most 2 ms, after an 8 ms write 5 ms. Before the first
    // batch both the time and the target are 0, so the loop is skipped.
    const auto wait = std::min<std::chrono::steady_clock::duration>(lastWriteTime_, kMaxGatherWait);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    gatherTarget_ = requestsInPlay_;
    while (!stopping_ && queue_.size() < gatherTarget_ && queuedRecords_ < maxBatchRecords_)
        if (wake_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    gatherTarget_ = 0;
}

// With a limit of 4096 and requests of 3000, 1000 and 200 records, the first two go (4000) and the
// third stays for the next round. The caller holds mutex_.
std::vector<ActionLogWriter::Pending> ActionLogWriter::TakeBatch() {
    std::vector<Pending> batch;
    std::size_t records = 0;
    // One request is never split, so a request larger than the limit still goes in one piece.
    while (!queue_.empty() && (batch.empty() || records + queue_.front().records.size() <= maxBatchRecords_)) {
        records += queue_.front().records.size();
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    queuedRecords_ -= records;
    return batch;
}

void ActionLogWriter::Run() {
    pthread_setname_np(pthread_self(), "log-writer");
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) return;
        AwaitFollowers(lock);
        std::vector<Pending> batch = TakeBatch();
        lock.unlock();
        const auto started = std::chrono::steady_clock::now();
        Write(batch);
        lock.lock();
        lastWriteTime_ = std::chrono::steady_clock::now() - started;
        // Counted before the answers go out, so that no answered client is counted twice.
        requestsInPlay_ = batch.size() + queue_.size();
        lock.unlock();
        Complete(batch);
        lock.lock();
    }
}

void ActionLogWriter::Write(std::vector<Pending>& batch) {
    std::vector<ActionLogRecord> records;
    for (Pending& pending : batch)
        for (ActionLogRecord& record : pending.records) records.push_back(std::move(record));
    const bool stored = Store(records);
    // A lone request has already had its own transaction, so its result is final and a second
    // attempt is pointless.
    if (stored || batch.size() == 1) {
        for (Pending& pending : batch) pending.stored = stored;
        return;
    }
    // One request's records can break the whole transaction (a value the database refuses);
    // alone, each request gets the outcome of its own records only.
    engine::Debug::LogWarningf("Storing the {} requests of the failed batch one by one", batch.size());
    // Store takes the list as const, so the records are still there in queue order after the
    // failure. Requests of 2 and 3 records get back positions 0-1 and 2-4.
    auto next = records.begin();
    for (Pending& pending : batch) {
        const std::size_t count = pending.records.size();  // moved-from records, still counted
        pending.records.assign(std::make_move_iterator(next), std::make_move_iterator(next + std::ptrdiff_t(count)));
        next += std::ptrdiff_t(count);
        pending.stored = Store(pending.records);
    }
}

// Turns an exception into false; if it left the thread function, the process would be terminated.
bool ActionLogWriter::Store(const std::vector<ActionLogRecord>& records) {
    try {
        storage_.AppendLogs(records);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogErrorf("Storing {} action logs failed: {}", records.size(), e.what());
        return false;
    }
}

// The completions are moved into the job together with their outcomes, because the batch itself is
// gone once Run starts its next round. Requests without a completion are skipped.
void ActionLogWriter::Complete(std::vector<Pending>& batch) {
    std::vector<std::pair<Done, bool>> outcomes;
    outcomes.reserve(batch.size());
    for (Pending& pending : batch)
        if (pending.done) outcomes.emplace_back(std::move(pending.done), pending.stored);
    auto completeAll = [outcomes = std::move(outcomes)] {
        for (const auto& [done, stored] : outcomes) done(stored);
    };
    if (runCompletions_) runCompletions_(std::move(completeAll));
    else completeAll();
}

}  // namespace web
