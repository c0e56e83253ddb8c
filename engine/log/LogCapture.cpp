/*
 * Registers itself as a log sink on construction and unregisters on destruction, so the lines
 * logged in between pile up in order and the queries scan them. The stored text is the bare line,
 * without the level prefix that stderr shows.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() { Debug::AddSink(this); }
LogCapture::~LogCapture() { Debug::RemoveSink(this); }

// The view may point into a temporary string of the formatting helpers, so the text is copied.
void LogCapture::Write(LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); }

bool LogCapture::Has(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}
bool LogCapture::Has(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level && l.text == text; });
}
// An empty fragment is found in any line, so this is then true once something was captured.
bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}
int LogCapture::Count(std::string_view text) const {
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

}  // namespace engine
