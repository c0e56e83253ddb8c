#pragma once
// Collects log lines while it lives; tests assert on the exact texts the game writes.
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    const std::vector<Line>& Lines() const { return lines_; }
    // True if a line of the level equals text exactly.
    bool Has(std::string_view text) const;
    bool Has(LogLevel level, std::string_view text) const;
    // True if a line contains the fragment.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view text) const;
    // How many lines contain the fragment.
    int CountContaining(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
