#pragma once
// While one lives, the messages ALSA would print straight to stderr are kept instead. SDL probes
// ALSA when it looks for a sound device, and on a machine without sound ALSA writes eight lines
// of "ALSA lib ..." about cards it cannot find before SDL reports the failure in its own words.
// The first message is kept for the game's one line about the missing sound. Anything ALSA says
// after the object goes away prints as usual.
#include <string>

namespace frontend {

class AlsaComplaints {
public:
    AlsaComplaints();
    ~AlsaComplaints();
    AlsaComplaints(const AlsaComplaints&) = delete;
    AlsaComplaints& operator=(const AlsaComplaints&) = delete;

    // The first message ALSA gave while this object lived, "" if none.
    std::string First() const;
};

}  // namespace frontend
