#pragma once
// Writes log lines to a file (the game keeps one in its data folder), one line each with the
// time since start and the level. Lines are flushed as they come so that a crash keeps them.
#include <cstdio>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

class FileLogSink : public LogSink {
public:
    // Opens (truncates) the file; on failure the sink stays silent and Ok() is false.
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool Ok() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view line) override;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace engine
