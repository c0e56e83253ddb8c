/*
 * Swaps ALSA's error handler for one that stores the first message. The handler is a plain
 * function without a user pointer, so the message lives in a static that the object clears on
 * construction, and a mutex guards it.
 */
#include "frontend/audio/AlsaComplaints.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace frontend {
namespace {

// ALSA may call from SDL's audio thread as well as from the main thread.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}
std::string& FirstMessage() {
    static std::string first;
    return first;
}

void Keep(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* format, ...) {
    // vsnprintf cuts a longer message to 511 characters and a terminating zero.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard lock(Guard());
    if (FirstMessage().empty()) FirstMessage() = std::string(function ? function : "?") + ": " + text;
}

}  // namespace

AlsaComplaints::AlsaComplaints() {
    {
        // The lock ends with this block, before the handler goes in.
        std::lock_guard lock(Guard());
        FirstMessage().clear();
    }
    snd_lib_error_set_handler(&Keep);
}

AlsaComplaints::~AlsaComplaints() { snd_lib_error_set_handler(nullptr); }

std::string AlsaComplaints::First() const {
    std::lock_guard lock(Guard());
    return FirstMessage();
}

}  // namespace frontend
