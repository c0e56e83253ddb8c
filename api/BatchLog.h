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

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    // The size of an entry in a bulk body (an upper bound for valid UTF-8 text).
    static std::size_t BulkBytes(const LogBulkEntry& entry);

private:
    bool HasQueued() const;

    bool loaded_ = false;
    std::size_t bulkLimitBytes_ = kMaxBulkBodyBytes;
};

}  // namespace Api
