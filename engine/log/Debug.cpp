/*
 * Passes each log line on to stderr and to the registered sinks. The level helpers all end in
 * Write, which echoes first and then calls the sinks in the order they were added. The sink list
 * and the echo flag are statics shared by the whole process.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
// Built on first use, so a sink can register even from another file's static initialiser.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}
bool& EchoToStderr() {
    static bool echo = true;
    return echo;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::Write(LogLevel level, std::string_view line) {
    if (EchoToStderr()) std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(line.size()), line.data());
    // A sink may remove itself while writing; iterate over a copy.
    auto sinks = Sinks();
    for (LogSink* sink : sinks) sink->Write(level, line);
}

void Debug::AddSink(LogSink* sink) { Sinks().push_back(sink); }
void Debug::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    // Drops every entry equal to the sink: one added twice is gone after one call, and an unknown
    // one changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}
void Debug::SetEchoToStderr(bool on) { EchoToStderr() = on; }
bool Debug::EchoesToStderr() { return EchoToStderr(); }

}  // namespace engine
