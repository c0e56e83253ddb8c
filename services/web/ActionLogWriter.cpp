#include "services/web/ActionLogWriter.h"

#include <pthread.h>

#include <exception>
#include <functional>

#include "engine/log/Debug.h"
#include "services/web/Storage.h"

namespace web {

ActionLogWriter::ActionLogWriter(Storage& storage, std::size_t maxBatchRecords, RunCompletions runCompletions,
                                 std::size_t lanes)
    : storage_(storage), maxBatchRecords_(maxBatchRecords ? maxBatchRecords : 1), runCompletions_(std::move(runCompletions)) {
    lanes_.resize(lanes ? lanes : 1);
    for (auto& lane : lanes_) lane = std::make_unique<Lane>();
    for (auto& owned : lanes_) owned->thread = std::thread([this, lane = owned.get()] { Run(*lane); });
}

ActionLogWriter::~ActionLogWriter() {
    for (auto& lane : lanes_) {
        {
            std::lock_guard lock(lane->mutex);
            lane->stopping = true;
        }
        lane->wake.notify_one();
    }
    for (auto& lane : lanes_) lane->thread.join();
}

void ActionLogWriter::Submit(std::vector<ActionLogRecord> records, Done done) {
    // A device always goes to the same lane, so that its logs are stored in the order they came.
    const std::size_t index = records.empty() ? 0 : std::hash<std::string>{}(records.front().device) % lanes_.size();
    Lane& lane = *lanes_[index];
    {
        std::lock_guard lock(lane.mutex);
        lane.queue.push_back({std::move(records), std::move(done)});
    }
    lane.wake.notify_one();
}

std::vector<ActionLogWriter::Pending> ActionLogWriter::TakeBatch(Lane& lane) {
    std::vector<Pending> batch;
    std::size_t records = 0;
    // One request is never split, so a request larger than the limit still goes in one piece.
    while (!lane.queue.empty() && (batch.empty() || records + lane.queue.front().records.size() <= maxBatchRecords_)) {
        records += lane.queue.front().records.size();
        batch.push_back(std::move(lane.queue.front()));
        lane.queue.pop_front();
    }
    return batch;
}

void ActionLogWriter::Run(Lane& lane) {
    pthread_setname_np(pthread_self(), "log-writer");
    std::unique_lock lock(lane.mutex);
    for (;;) {
        lane.wake.wait(lock, [&lane] { return lane.stopping || !lane.queue.empty(); });
        if (lane.queue.empty() && lane.stopping) return;
        std::vector<Pending> batch = TakeBatch(lane);
        lock.unlock();
        Write(batch);
        lock.lock();
    }
}

void ActionLogWriter::Write(std::vector<Pending>& batch) {
    std::vector<ActionLogRecord> records;
    for (Pending& pending : batch)
        for (ActionLogRecord& record : pending.records) records.push_back(std::move(record));
    const bool stored = Store(records);
    if (stored || batch.size() == 1) {
        for (Pending& pending : batch) pending.stored = stored;
        return Complete(batch);
    }
    // One request's records can break the whole transaction (a value the database refuses);
    // alone, each request gets the outcome of its own records only.
    engine::Debug::LogWarningf("Storing the {} requests of the failed batch one by one", batch.size());
    auto next = records.begin();
    for (Pending& pending : batch) {
        const std::size_t count = pending.records.size();  // moved-from records, still counted
        pending.records.assign(std::make_move_iterator(next), std::make_move_iterator(next + std::ptrdiff_t(count)));
        next += std::ptrdiff_t(count);
        pending.stored = Store(pending.records);
    }
    Complete(batch);
}

bool ActionLogWriter::Store(const std::vector<ActionLogRecord>& records) {
    try {
        storage_.AppendLogs(records);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogErrorf("Storing {} action logs failed: {}", records.size(), e.what());
        return false;
    }
}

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
