#include "api/BatchLog.h"

#include <algorithm>
#include <iterator>

#include "api/API_Handler.h"
#include "api/LogBulkRequest.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"

MARVOLT_COMPONENT(Api::BatchLog)

namespace Api {
namespace {

// {"logs":[ ... ]}
constexpr std::size_t kBulkFrameBytes = 11;
// {"time":"","type":"","data":""} and the comma before it.
constexpr std::size_t kEntryFrameBytes = 32;

std::size_t EscapedBytes(const std::string& text) {
    std::size_t bytes = 0;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
            bytes += 2;
        else if (c < 0x20)
            bytes += 6;  // \u00XX
        else
            bytes += 1;
    }
    return bytes;
}

// Seconds as the log lines write them: never negative, a plain decimal number ("50", "49.5").
std::string Seconds(double seconds) { return fmt::format("{}", static_cast<float>(std::max(seconds, 0.0))); }

}  // namespace

double BatchLog::ElapsedSendTime() const { return engine::Time::time() - lastSendTime; }
double BatchLog::RemainingSendTime() const { return requestFrequency - ElapsedSendTime(); }
double BatchLog::ElapsedPersistTime() const { return engine::Time::time() - lastPersistTime; }
double BatchLog::RemainingPersistenceTime() const { return persistFrequency - ElapsedPersistTime(); }
std::filesystem::path BatchLog::SaveFilePath() const { return engine::DataFolder::Path() / saveFileName; }

std::size_t BatchLog::BulkBytes(const LogBulkEntry& entry) {
    return kEntryFrameBytes + EscapedBytes(entry.time) + EscapedBytes(entry.type) + EscapedBytes(entry.data);
}

void BatchLog::Start() {
    if (!loaded_) LoadPersistedQueue();
}

void BatchLog::AddEntry(const LogActionRequest& logRequest, const std::string& time) {
    LogBulkEntry entry{time, logRequest.type, logRequest.data};
    if (kBulkFrameBytes + BulkBytes(entry) > kMaxBulkBodyBytes) {
        engine::Debug::LogErrorf("Log {} failed and is too large ({} bytes) for a bulk request; it is not queued",
                                 logRequest.type, BulkBytes(entry));
        return;
    }
    engine::Debug::Logf("Log {} failed. Adding to bulk queue. Will be sent in {}s", logRequest.type,
                        Seconds(RemainingSendTime()));
    queue.push_back({std::move(entry), BulkEntryState::Queued});
    persistentIsOutdated = true;
}

bool BatchLog::HasQueued() const {
    return std::any_of(queue.begin(), queue.end(), [](const LogQueueItem& i) { return i.state == BulkEntryState::Queued; });
}

void BatchLog::Update() {
    if (!isSending && RemainingSendTime() <= 0 && HasQueued()) SendBulk();
    if (persistentIsOutdated && !isSending && RemainingPersistenceTime() <= 0) PersistQueue();
}

void BatchLog::SendBulk() {
    if (isSending) return;
    engine::Debug::Log("Sending queued logs in bulk");
    LogBulkRequest request;
    std::size_t bytes = kBulkFrameBytes;
    for (auto& item : queue) {
        if (item.state != BulkEntryState::Queued) continue;
        bytes += BulkBytes(item.entry);
        // The oldest go first; the rest wait for the next send, keeping their order.
        if (bytes > bulkLimitBytes_ && !request.logs.empty()) break;
        request.logs.push_back(item.entry);
        item.state = BulkEntryState::InFlight;
    }
    lastSendTime = engine::Time::time();
    isSending = true;
    persistentIsOutdated = true;
    API_Handler* api = API_Handler::instance.Get();
    if (!api) {
        engine::Debug::LogWarning("No API_Handler is running: the queued logs are not sent");
        OnDone({});
        return;
    }
    engine::Ref<BatchLog> self(this);
    api->LogActionBulk(request, [self](const ValueOrError<LogBulkResponse>& result) {
        if (self) self->OnDone(result);
    });
}

void BatchLog::OnDone(const ValueOrError<LogBulkResponse>& result) {
    if (result.UwrResult == RequestResult::Success) {
        engine::Debug::Log("Bulk logs sent");
        std::erase_if(queue, [](const LogQueueItem& i) { return i.state == BulkEntryState::InFlight; });
        bulkLimitBytes_ = std::min(kMaxBulkBodyBytes, bulkLimitBytes_ * 2);
    } else {
        bulkLimitBytes_ = std::max<std::size_t>(1, bulkLimitBytes_ / 2);
        engine::Debug::Logf("Bulk logs failed, will send again in {}s", Seconds(RemainingSendTime()));
        for (auto& item : queue)
            if (item.state == BulkEntryState::InFlight) item.state = BulkEntryState::Queued;
    }
    isSending = false;
    persistentIsOutdated = true;
}

void BatchLog::PersistQueue() {
    // Quitting before the first frame must not write over what the file holds.
    if (!loaded_) LoadPersistedQueue();
    if (!persistentIsOutdated) return;
    engine::Debug::Log("Writing persistent log queue");
    lastPersistTime = engine::Time::time();
    // A failed write (logged by the data folder) is tried again at the next chance.
    persistentIsOutdated = !engine::DataFolder::WriteAllText(saveFileName, engine::ToJsonText(queue), kMaxQueueFileBytes);
}

void BatchLog::LoadPersistedQueue() {
    loaded_ = true;
    if (!engine::DataFolder::Exists(saveFileName)) return;
    engine::Debug::Log("Loading persistent bulk log queue");
    const auto text = engine::DataFolder::ReadAllText(saveFileName, kMaxQueueFileBytes);
    engine::Json json;
    if (!text || !engine::JsonText::Parse(*text, json) || !json.is_array()) {
        engine::Debug::LogWarning("Bulk log save file is not readable and will be overriden");
        engine::DataFolder::KeepAside(saveFileName);
        return;
    }
    std::vector<LogQueueItem> loaded;
    loaded.reserve(json.size() + queue.size());
    std::size_t unreadable = 0;
    for (const auto& element : json) {
        LogQueueItem item;
        // Without a type the service refuses the whole bulk, which would hold the queue for ever.
        if (!engine::FromJson(element, item, {.strict = true}) || item.entry.type.empty()) {
            ++unreadable;
            continue;
        }
        // Nothing is in flight at start: an item the last run was sending goes out again.
        item.state = BulkEntryState::Queued;
        loaded.push_back(std::move(item));
    }
    if (unreadable > 0) {
        engine::Debug::LogWarningf("{} items of the bulk log save file are not readable and are dropped", unreadable);
        engine::DataFolder::KeepAside(saveFileName);
    }
    // Actions queued before the file was read (the game manager's first frame comes before the
    // queue's) stay, after the file's older items.
    persistentIsOutdated = unreadable > 0 || !queue.empty();
    std::move(queue.begin(), queue.end(), std::back_inserter(loaded));
    queue = std::move(loaded);
}

void BatchLog::OnApplicationQuit() { PersistQueue(); }

}  // namespace Api
