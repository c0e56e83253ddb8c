#include "api/BatchLog.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "api/API_Handler.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"

MARVOLT_COMPONENT(Api::BatchLog)

namespace Api {
namespace {

// {"logs":[ ... ]}
constexpr std::string_view kBulkOpening = R"({"logs":[)";
constexpr std::string_view kBulkClosing = "]}";
constexpr std::size_t kBulkFrameBytes = kBulkOpening.size() + kBulkClosing.size();

// Seconds as the log lines write them: never negative, a plain decimal number ("50", "49.5").
std::string Seconds(double seconds) { return fmt::format("{}", static_cast<float>(std::max(seconds, 0.0))); }

}  // namespace

double BatchLog::ElapsedSendTime() const { return engine::Time::time() - lastSendTime; }
double BatchLog::RemainingSendTime() const { return requestFrequency - ElapsedSendTime(); }
double BatchLog::ElapsedPersistTime() const { return engine::Time::time() - lastPersistTime; }
double BatchLog::RemainingPersistenceTime() const { return persistFrequency - ElapsedPersistTime(); }
std::filesystem::path BatchLog::SaveFilePath() const { return engine::DataFolder::Path() / saveFileName; }

const std::string& BatchLog::EntryText(LogQueueItem& item) {
    if (item.entryText.empty()) item.entryText = engine::ToJsonText(item.entry);
    return item.entryText;
}

void BatchLog::Start() {
    if (!loaded_) LoadPersistedQueue();
}

void BatchLog::AddEntry(const LogActionRequest& logRequest, const std::string& time) {
    LogQueueItem item{{time, logRequest.type, logRequest.data}, BulkEntryState::Queued};
    if (kBulkFrameBytes + EntryText(item).size() > kMaxBulkBodyBytes) {
        engine::Debug::LogErrorf("Log {} failed and is too large ({} bytes) for a bulk request; it is not queued",
                                 logRequest.type, item.entryText.size());
        return;
    }
    engine::Debug::Logf("Log {} failed. Adding to bulk queue. Will be sent in {}s", logRequest.type,
                        Seconds(RemainingSendTime()));
    queue.push_back(std::move(item));
    persistentIsOutdated = true;
}

bool BatchLog::HasQueued() const {
    return std::any_of(queue.begin(), queue.end(), [](const LogQueueItem& i) { return i.state == BulkEntryState::Queued; });
}

void BatchLog::Update() {
    writer_.Poll();
    if (!isSending && RemainingSendTime() <= 0 && HasQueued()) SendBulk();
    if (persistentIsOutdated && !isSending && RemainingPersistenceTime() <= 0) PersistQueue();
}

void BatchLog::SendBulk() {
    if (isSending) return;
    engine::Debug::Log("Sending queued logs in bulk");
    std::string body;
    body.reserve(bulkLimitBytes_);
    body += kBulkOpening;
    bool empty = true;
    for (auto& item : queue) {
        if (item.state != BulkEntryState::Queued) continue;
        const std::string& text = EntryText(item);
        // The oldest go first; the rest wait for the next send, keeping their order.
        if (!empty && body.size() + 1 + text.size() + kBulkClosing.size() > bulkLimitBytes_) break;
        if (!empty) body += ',';
        body += text;
        empty = false;
        item.state = BulkEntryState::InFlight;
        inFlightEnd_ = static_cast<std::size_t>(&item - queue.data()) + 1;
    }
    body += kBulkClosing;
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
    api->LogActionBulk(std::move(body), [self](const ValueOrError<LogBulkResponse>& result) {
        if (self) self->OnDone(result);
    });
}

void BatchLog::OnDone(const ValueOrError<LogBulkResponse>& result) {
    // Only the items up to the last one the bulk took can be in flight; the rest of a long queue
    // is not walked.
    const auto inFlightEnd = queue.begin() + static_cast<std::ptrdiff_t>(std::min(inFlightEnd_, queue.size()));
    inFlightEnd_ = 0;
    if (result.UwrResult == RequestResult::Success) {
        engine::Debug::Log("Bulk logs sent");
        queue.erase(std::remove_if(queue.begin(), inFlightEnd,
                                   [](const LogQueueItem& i) { return i.state == BulkEntryState::InFlight; }),
                    inFlightEnd);
        bulkLimitBytes_ = std::min(kMaxBulkBodyBytes, bulkLimitBytes_ * 2);
    } else {
        bulkLimitBytes_ = std::max<std::size_t>(1, bulkLimitBytes_ / 2);
        engine::Debug::Logf("Bulk logs failed, will send again in {}s", Seconds(RemainingSendTime()));
        for (auto item = queue.begin(); item != inFlightEnd; ++item)
            if (item->state == BulkEntryState::InFlight) item->state = BulkEntryState::Queued;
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
    persistentIsOutdated = false;
    const auto path = engine::DataFolder::PathOf(saveFileName);
    if (!path) {
        persistentIsOutdated = true;
        return;
    }
    // The callback runs in this queue's own Update or FlushQueueFile, never after it is gone.
    writer_.Write(*path, QueueFileText(), kMaxQueueFileBytes, [this](bool written) {
        // A failed write (logged by the writer) is tried again at the next chance.
        if (!written) persistentIsOutdated = true;
    });
}

// [{"entry":{...},"state":0},...], as ToJsonText of the queue.
std::string BatchLog::QueueFileText() {
    constexpr std::string_view kItemOpening = R"({"entry":)";
    constexpr std::string_view kStateKey = R"(,"state":)";
    std::size_t bytes = 2;
    for (auto& item : queue) bytes += kItemOpening.size() + EntryText(item).size() + kStateKey.size() + 3;
    std::string text = writer_.TakeSpareText();
    text.reserve(bytes);
    text += '[';
    for (const auto& item : queue) {
        if (text.size() > 1) text += ',';
        text += kItemOpening;
        text += item.entryText;
        text += kStateKey;
        text += static_cast<char>('0' + static_cast<int>(item.state));
        text += '}';
    }
    text += ']';
    return text;
}

void BatchLog::FlushQueueFile() { writer_.Flush(); }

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
        EntryText(item);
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

void BatchLog::OnApplicationQuit() {
    PersistQueue();
    FlushQueueFile();
    // A write that was under way and failed: the queue is written once more before the app goes.
    if (persistentIsOutdated) {
        PersistQueue();
        FlushQueueFile();
    }
}

}  // namespace Api
