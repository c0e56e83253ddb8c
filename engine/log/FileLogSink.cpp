#include "engine/log/FileLogSink.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// "HH:MM:SS.mmm" of the local clock.
std::string TimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, int(millis));
    return text;
}

}  // namespace

FileLogSink::FileLogSink(const std::string& path) {
    // A missing file is no error: there is simply no earlier run to keep.
    std::rename(path.c_str(), (path + ".1").c_str());
    file_ = std::fopen(path.c_str(), "w");
    if (file_) Debug::AddSink(this);
}

FileLogSink::~FileLogSink() {
    if (!file_) return;
    Debug::RemoveSink(this);
    std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    std::fprintf(file_, "%s [%s] %.*s\n", TimeOfDay().c_str(), LogLevelName(level), int(line.size()), line.data());
    std::fflush(file_);
}

}  // namespace engine
