#pragma once
// The developer log. Three levels by intent:
//   Log        - what happened, for the developer following a run;
//   LogWarning - something unexpected that the code handled (a missing reference, a retry);
//   LogError   - bad data or a failed operation; the game goes on in a safe state.
// Lines go to every installed sink; the game installs a file sink and stderr, tests a capture.
#include <string>
#include <string_view>
#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Debug {
public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Logf(fmt::format_string<Args...> f, Args&&... args) { Log(fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void LogWarningf(fmt::format_string<Args...> f, Args&&... args) { LogWarning(fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void LogErrorf(fmt::format_string<Args...> f, Args&&... args) { LogError(fmt::format(f, std::forward<Args>(args)...)); }

    // Sinks are not owned; a sink removes itself before it goes away.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Whether lines also go to stderr (on by default; tests turn it off to keep output short).
    static void SetEchoToStderr(bool on);
    static bool EchoesToStderr();
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
