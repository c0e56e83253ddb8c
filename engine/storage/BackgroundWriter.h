#pragma once
// Writes whole files on a thread of its own, so that writing a large file costs the frame
// nothing.
//
// The owner hands in a snapshot, the file's complete new text, and goes on at once. The writer
// thread writes it with TextFile::WriteAtomic (a temporary file, flushed to the disk, renamed
// over the target), so the file always holds one whole snapshot. Snapshots are written in the
// order they were handed in, so a later one is never overwritten by an earlier one; a snapshot
// still waiting when a newer one of the same file comes in is not written at all (the newer one
// holds everything it would have), and its callback gets the newer one's outcome.
//
// Outcomes come back on the owner's thread, never on the writer's: Poll (every frame) and Flush
// log each failed write (the previous file is kept) and call the callbacks of the writes that
// have finished. Flush first waits until every snapshot handed in is on the disk; call it at
// shutdown. The destructor waits as well and logs failures, but calls no callback.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/TextFile.h"

namespace engine {

class BackgroundWriter {
public:
    // Told whether the snapshot (or the newer one that replaced it) was written.
    using DoneCallback = std::function<void(bool written)>;

    BackgroundWriter() = default;
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands the snapshot to the writer thread (started at the first write) and returns at once.
    // maxBytes as for TextFile::WriteAtomic.
    void Write(std::filesystem::path path, std::string text, std::size_t maxBytes = TextFile::kDefaultMaxBytes,
               DoneCallback onDone = nullptr);
    // Handles the writes finished since the last call: logs failures, calls callbacks.
    void Poll();
    // Waits until every snapshot handed in has been written (or has failed), then Poll.
    void Flush();
    // The emptied text of a snapshot already written, for the next snapshot to be written into:
    // putting a large text into fresh memory costs the frame a page fault every 4 KiB. Empty
    // (no memory) when there is none.
    std::string TakeSpareText();

private:
    struct Job {
        std::filesystem::path path;
        std::string text;
        std::size_t maxBytes = 0;
        std::vector<DoneCallback> callbacks;
        std::optional<std::string> error;  // the failure, once written
    };

    void Run();
    void WaitUntilIdle();
    std::vector<Job> TakeFinished();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job came in, or the writer is to stop
    std::condition_variable idle_;  // a job finished
    std::deque<Job> waiting_;
    std::vector<Job> finished_;
    bool writing_ = false;
    bool stopping_ = false;
    std::string spare_;  // owner's thread only
    std::thread thread_;
};

}  // namespace engine
