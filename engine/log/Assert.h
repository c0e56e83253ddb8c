#pragma once
// The first of two tiers of failure. Bad data or a bad peer is one log line and a safe state,
// and the frame goes on (Debug.h). A broken invariant of the code itself, something that no
// input can bring about, is an assertion:
//
//   MARVOLT_ASSERT(object, "a Ref is dereferenced while it is null");
//
// A failed assertion calls the installed handler with the condition, the message, the file and
// the line. The default handler writes one error line
//   Assertion failed at engine/runtime/Ref.h:40: object (a Ref is dereferenced while it is null)
// to the log and to stderr, then aborts, in every build: past a broken invariant the program
// would go on with corrupt state (and might write it into a save), and a crash a moment later
// at the real fault is far harder to read than this line. Assertions are checked in release
// builds too; each costs one comparison.
//
// Tests install a handler that throws or records (AssertHandlerScope). A handler that returns
// lets the code run on past the broken invariant, so only a test's handler may.
#include <string>
#include <string_view>

namespace engine {

struct AssertFailure {
    std::string_view condition;
    std::string_view message;
    std::string_view file;
    int line = 0;
};

using AssertHandler = void (*)(const AssertFailure& failure);

// Installs a handler (null: the default one); returns the one it replaces.
AssertHandler SetAssertHandler(AssertHandler handler);
// The log line of a failure: "Assertion failed at file:line: condition (message)".
std::string AssertLine(const AssertFailure& failure);
// Called by MARVOLT_ASSERT when its condition is false.
void AssertFailed(std::string_view condition, std::string_view message, std::string_view file, int line);

// Installs a handler while it lives, then puts the previous one back.
class AssertHandlerScope {
public:
    explicit AssertHandlerScope(AssertHandler handler) : previous_(SetAssertHandler(handler)) {}
    ~AssertHandlerScope() { SetAssertHandler(previous_); }
    AssertHandlerScope(const AssertHandlerScope&) = delete;
    AssertHandlerScope& operator=(const AssertHandlerScope&) = delete;

private:
    AssertHandler previous_;
};

}  // namespace engine

#define MARVOLT_ASSERT(condition, message)                                     \
    do {                                                                       \
        if (!(condition)) [[unlikely]]                                         \
            ::engine::AssertFailed(#condition, (message), __FILE__, __LINE__); \
    } while (false)
