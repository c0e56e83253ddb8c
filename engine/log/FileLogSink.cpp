#include "engine/log/FileLogSink.h"

#include <chrono>

namespace engine {
namespace {
double SecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

FileLogSink::FileLogSink(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_) Debug::AddSink(this);
}

FileLogSink::~FileLogSink() {
    if (!file_) return;
    Debug::RemoveSink(this);
    std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    std::fprintf(file_, "%10.3f [%s] %.*s\n", SecondsSinceStart(), LogLevelName(level), int(line.size()), line.data());
    std::fflush(file_);
}

}  // namespace engine
