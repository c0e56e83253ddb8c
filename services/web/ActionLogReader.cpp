/*
 * Turns the JSON body of a log request into ActionLogRecords, either one action or an array of
 * them under "logs". Both forms share the type check and the building of the record, and take the
 * device and request time from the caller, not from the body. A single action counts as done at
 * the request time, while a bulk entry may carry its own time. On failure both return false with
 * `error` set and leave `out` as it was.
 */
#include "services/web/ActionLogReader.h"

#include <charconv>
#include <chrono>

#include "services/web/JsonBody.h"

namespace web {
namespace {

constexpr std::size_t kMaxTypeLength = 256;

// After these notices the device no longer acts for the account it was signed in to.
bool EndsSession(const std::string& type) { return type == "SignOut" || type == "DeleteAccount"; }

// `where` opens the message: "logs[3]: " for the fourth bulk entry, empty for a single action.
bool CheckType(const std::string& type, const std::string& where, std::string& error) {
    if (type.empty()) {
        error = where + "\"type\" must not be empty";
        return false;
    }
    if (type.size() > kMaxTypeLength) {
        error = where + "\"type\" is longer than " + std::to_string(kMaxTypeLength) + " bytes";
        return false;
    }
    return true;
}

ActionLogRecord MakeRecord(const std::string& device, std::int64_t requestTime, std::string type, std::string data,
                           std::optional<std::int64_t> actionTime, bool bulk) {
    ActionLogRecord record;
    record.device = device;
    // Must come before `type` is moved from on the next line, or the comparison would see a
    // moved-from string.
    record.endsSession = EndsSession(type);
    record.type = std::move(type);
    record.data = std::move(data);
    record.actionTime = actionTime;
    record.requestTime = requestTime;
    record.bulk = bulk;
    return record;
}

bool ReadBulkEntry(const JsonBody::Json& entry, std::size_t index, const std::string& device,
                   std::int64_t requestTime, std::vector<ActionLogRecord>& out, std::string& error) {
    const std::string where = "logs[" + std::to_string(index) + "]: ";
    if (!entry.is_object()) {
        error = where + "must be an object";
        return false;
    }
    std::string time, type, data;
    if (!JsonBody::OptionalString(entry, "time", time, error) || !JsonBody::RequiredString(entry, "type", type, error) ||
        !JsonBody::OptionalString(entry, "data", data, error)) {
        // The helpers do not know the index, so it is put in front here; CheckType adds it itself.
        error = where + error;
        return false;
    }
    if (!CheckType(type, where, error)) return false;
    std::optional<std::int64_t> actionTime;
    // An empty time leaves actionTime unset; ParseTime would refuse it and fail the entry.
    if (!time.empty()) {
        actionTime = ActionLogReader::ParseTime(time);
        if (!actionTime) {
            error = where + "\"time\" must be a decimal number";
            return false;
        }
    }
    out.push_back(MakeRecord(device, requestTime, std::move(type), std::move(data), actionTime, true));
    return true;
}

}  // namespace

std::int64_t ActionLogReader::NowTicks() {
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division: one second after the Unix epoch adds 10,000,000 ticks,
    // giving 621355968010000000.
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::optional<std::int64_t> ActionLogReader::ParseTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus for a signed type, so the sign is refused separately, "-0"
    // included. Trailing characters and values beyond 64 signed bits fail too.
    if (problem != std::errc() || end != text.data() + text.size() || text[0] == '-') return std::nullopt;
    return value;
}

bool ActionLogReader::ReadLog(const std::string& device, std::int64_t requestTime, const std::string& body,
                              std::vector<ActionLogRecord>& out, std::string& error) {
    auto json = JsonBody::Parse(body, error);
    std::string type, data;
    if (!json || !json->RequiredString("type", type, error) || !json->OptionalString("data", data, error)) return false;
    if (!CheckType(type, "", error)) return false;
    out.push_back(MakeRecord(device, requestTime, std::move(type), std::move(data), requestTime, false));
    return true;
}

bool ActionLogReader::ReadBulk(const std::string& device, std::int64_t requestTime, const std::string& body,
                               std::vector<ActionLogRecord>& out, std::string& error) {
    auto json = JsonBody::Parse(body, error);
    const JsonBody::Json* logs = nullptr;
    if (!json || !json->RequiredArray("logs", logs, error)) return false;
    // Gathered aside so that one bad entry rejects the whole batch. Success replaces what `out`
    // held, where ReadLog appends; an empty array succeeds and leaves `out` empty.
    std::vector<ActionLogRecord> records;
    records.reserve(logs->size());
    for (std::size_t i = 0; i < logs->size(); ++i)
        if (!ReadBulkEntry((*logs)[i], i, device, requestTime, records, error)) return false;
    out = std::move(records);
    return true;
}

}  // namespace web
