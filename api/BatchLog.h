#pragma once
// The queue of actions the service did not take, resent in bulk. API_Handler adds it to its own
// object; one per process.
//
// An action that fails is appended as Queued with the "Time" of its failed attempt. Every frame,
// at most once per requestFrequency (60 s) of game time and never while a bulk request is under
// way, the Queued items go out in one "action/logBulk" request (InFlight meanwhile): delivered,
// they are removed; failed, they are Queued again. The queue file "queuedLogs.txt" in the data
// folder keeps the queue across runs: written at most every persistFrequency (120 s) when it
// changed, never while a bulk request is under way, and always when the app quits; read back
// before the component's first frame, InFlight items coming back as Queued (their request never
// finished as far as this run knows, so they are sent again), ahead of any action queued earlier
// in that first frame. A file that does not read, or some of whose items do not, is kept aside as
// a copy (engine::DataFolder::KeepAside) before it is written again.
//
// Neither choosing a bulk nor writing the file holds up the frame: each item keeps its entry's
// JSON text (made when it is queued or read), so a bulk body and the file's text are put
// together from those texts without building a tree; the file is written by a thread of its
// own (engine::BackgroundWriter), which the queue hands a snapshot of that text. A snapshot
// never overwrites a later one, a failed write is logged and tried again at the next chance, and
// at quit the queue waits for its last write (FlushQueueFile).
//
// A bulk request carries as many of the oldest Queued items as fit in kMaxBulkBodyBytes, since
// the service refuses larger bodies: a long queue drains over several sends instead of being
// refused whole for ever. An action too large to fit alone is never queued (logged as an error).
// A bulk that fails is sent at half its size the next time (down to one action, since a link
// too slow for a large body would fail it for ever), and each delivered bulk doubles the size
// again up to the maximum.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "api/LogActionRequest.h"
#include "api/LogBulkResponse.h"
#include "api/LogQueueItem.h"
#include "api/ValueOrError.h"
#include "engine/runtime/Behaviour.h"
#include "engine/storage/BackgroundWriter.h"

namespace Api {

class BatchLog : public engine::Behaviour {
public:
    // The service takes bodies of up to 1 MiB; this leaves room for what the estimate misses.
    static constexpr std::size_t kMaxBulkBodyBytes = 768 * 1024;
    // The queue file is read whole and never written larger (a longer queue stays in memory and
    // is written once it has drained below this); a few hundred thousand actions fit well within.
    static constexpr std::size_t kMaxQueueFileBytes = std::size_t{256} << 20;

    std::vector<LogQueueItem> queue;
    float requestFrequency = 60;
    float persistFrequency = 120;
    std::string saveFileName = "queuedLogs.txt";
    bool isSending = false;
    bool persistentIsOutdated = false;
    // Seconds of game time since start.
    double lastSendTime = 0;
    double lastPersistTime = 0;

    double ElapsedSendTime() const;
    double RemainingSendTime() const;
    double ElapsedPersistTime() const;
    double RemainingPersistenceTime() const;
    std::filesystem::path SaveFilePath() const;

    void AddEntry(const LogActionRequest& logRequest, const std::string& time);
    void SendBulk();
    void OnDone(const ValueOrError<LogBulkResponse>& result);
    void PersistQueue();
    // Reads the file into the queue: its items first, then any queued since this run started.
    // Runs once, before the first frame (or before the first write, if that comes sooner).
    void LoadPersistedQueue();
    // Waits until the queue file holds the last snapshot handed to the writer.
    void FlushQueueFile();

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    bool HasQueued() const;
    // The item's entry text, made at the first need (items put in the queue from outside).
    static const std::string& EntryText(LogQueueItem& item);
    std::string QueueFileText();

    bool loaded_ = false;
    std::size_t bulkLimitBytes_ = kMaxBulkBodyBytes;
    std::size_t inFlightEnd_ = 0;  // one past the last item of the bulk under way
    // Last, so that it is the first to go: its thread finishes the write under way.
    engine::BackgroundWriter writer_;
};

}  // namespace Api
