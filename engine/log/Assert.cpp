/*
 * Builds a one-line report of a failed assertion and passes failures to a replaceable handler, by
 * default one that logs the line and aborts the process.
 */
#include "engine/log/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"

namespace engine {
namespace {

void LogAndAbort(const AssertFailure& failure) {
    const std::string line = AssertLine(failure);
    Debug::LogError(line);
    // Printed here only when the log does not echo to stderr, so the line is not doubled there.
    if (!Debug::EchoesToStderr()) std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

AssertHandler g_handler = &LogAndAbort;

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler previous = g_handler;
    // Null brings back the default, so AssertFailed can call g_handler unchecked.
    g_handler = handler ? handler : &LogAndAbort;
    return previous;
}

std::string AssertLine(const AssertFailure& failure) {
    std::string line = "Assertion failed at ";
    line.append(failure.file).append(":").append(std::to_string(failure.line)).append(": ").append(failure.condition);
    if (!failure.message.empty()) line.append(" (").append(failure.message).append(")");
    return line;
}

void AssertFailed(std::string_view condition, std::string_view message, std::string_view file, int line) {
    g_handler(AssertFailure{condition, message, file, line});
}

}  // namespace engine
