/*
 * Jobs go from Write into waiting_, are written one at a time by Run, and reach Poll on the
 * owner's thread through finished_. The mutex guards both queues and the two flags, and is
 * released while a file is being written, so Write does not wait for the disk.
 */
#include "engine/storage/BackgroundWriter.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // The thread writes everything still waiting before it ends.
    if (thread_.joinable()) thread_.join();
    for (const Job& job : TakeFinished())
        if (job.error) Debug::LogError(*job.error);
}

void BackgroundWriter::Write(std::filesystem::path path, std::string text, std::size_t maxBytes, DoneCallback onDone) {
    {
        std::lock_guard lock(mutex_);
        // A job already being written has left waiting_, so a newer snapshot of its path is queued
        // behind it. A replaced job keeps its place in the queue.
        auto older = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.path == path; });
        if (older != waiting_.end()) {
            older->text = std::move(text);
            older->maxBytes = maxBytes;
            if (onDone) older->callbacks.push_back(std::move(onDone));
        } else {
            Job job{std::move(path), std::move(text), maxBytes, {}, std::nullopt};
            if (onDone) job.callbacks.push_back(std::move(onDone));
            waiting_.push_back(std::move(job));
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // The job is in neither queue during the write; without this flag WaitUntilIdle could
        // return too early.
        writing_ = true;
        lock.unlock();
        job.error = TextFile::WriteAtomicOrError(job.path, job.text, job.maxBytes);
        job.text.clear();  // its memory goes back to the owner, for the next snapshot
        lock.lock();
        writing_ = false;
        finished_.push_back(std::move(job));
        idle_.notify_all();
    }
}

std::vector<BackgroundWriter::Job> BackgroundWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    // Emptying the list under the lock lets callbacks run without it, so a callback may call
    // Write.
    return std::exchange(finished_, {});
}

void BackgroundWriter::Poll() {
    for (Job& job : TakeFinished()) {
        if (job.error) Debug::LogError(*job.error);
        for (const DoneCallback& callback : job.callbacks) callback(!job.error);
        // Only the largest buffer is kept for reuse.
        if (job.text.capacity() > spare_.capacity()) spare_ = std::move(job.text);
    }
}

std::string BackgroundWriter::TakeSpareText() { return std::exchange(spare_, {}); }

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void BackgroundWriter::Flush() {
    WaitUntilIdle();
    Poll();
}

}  // namespace engine
