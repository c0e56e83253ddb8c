#pragma once
// Writes log lines to a file (the game keeps one in its data folder), one line each with the
// local time of day (to the millisecond) and the level. Lines are flushed as they come so that
// a crash keeps them. The file of the run before is kept as "<path>.1", so that the log of a run
// that went wrong survives the next start.
#include <cstdio>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

class FileLogSink : public LogSink {
public:
    // Moves an existing file to "<path>.1" (replacing that) and starts the file afresh; on
    // failure the sink stays silent and Ok() is false.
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
