/*
 * Turns each recorded item into a JSON line through Append, which opens the file anew every time,
 * so no handle is held between calls. Events and user properties are dropped until collection is
 * enabled, while crash lines are written regardless.
 */
#include "engine/services/LocalAnalytics.h"

#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/services/UtcClock.h"
#include "engine/storage/DataFolder.h"

namespace engine {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    // Nothing to install: the file is all this service needs.
    if (answer) answer(DependencyStatus::Available);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (collectionEnabled_) Append("user_property", "name", name, "value", value);
}

void LocalAnalytics::LogEvent(std::string_view name) {
    if (collectionEnabled_) Append("event", "name", name);
}

void LocalAnalytics::LogCrashLine(std::string_view text) { Append("crash", "text", text); }

void LocalAnalytics::Append(std::string_view kind, std::string_view key, std::string_view value,
                            std::string_view extraKey, std::string_view extraValue) {
    // The ordered variant keeps insertion order, so time and kind come first on the line.
    nlohmann::ordered_json line;
    // Without the rounding down, %S can print the clock's fraction as well.
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(UtcClock::Now()));
    line["kind"] = kind;
    line[std::string(key)] = value;
    if (!extraKey.empty()) line[std::string(extraKey)] = extraValue;
    const auto path = DataFolder::PathOf(kFileName);
    std::error_code ec;
    // The error-code overload does not throw; a folder that could not be made shows up as a failed
    // open below.
    if (path) std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out;
    if (path) out.open(*path, std::ios::app | std::ios::binary);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    // Without a path the stream was never opened but still tests true; the write then fails and
    // leads to the warning.
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (out) return;
    // A warning, not an error: error lines feed the crash report, which would write here again.
    if (warnedAboutFile_) return;
    warnedAboutFile_ = true;
    Debug::LogWarningf("Analytics lines cannot be written to {}; they are dropped",
                       (DataFolder::Path() / kFileName).string());
}

}  // namespace engine
