// ALSA's own error lines, which it prints to stderr while SDL looks for a sound device, are
// kept while AlsaComplaints lives and print as before once it is gone.
#include "frontend/audio/AlsaComplaints.h"

#include <alsa/asoundlib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Asks ALSA for a device that exists nowhere: ALSA reports "Unknown PCM" through its handler.
void OpenMissingDevice() {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "marvolt_no_such_device", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) snd_pcm_close(pcm);
}

TEST(AlsaComplaints, KeepsTheFirstMessageOffStderrAndLetsThemPrintAgainAfterwards) {
    std::string kept;
    testing::internal::CaptureStderr();
    {
        frontend::AlsaComplaints alsa;
        OpenMissingDevice();
        OpenMissingDevice();
        kept = alsa.First();
    }
    const std::string whileKept = testing::internal::GetCapturedStderr();
    EXPECT_EQ(whileKept, "");
    EXPECT_THAT(kept, testing::HasSubstr("marvolt_no_such_device"));

    testing::internal::CaptureStderr();
    OpenMissingDevice();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("ALSA lib"));
}

TEST(AlsaComplaints, EachOneStartsWithNothingKept) {
    {
        frontend::AlsaComplaints first;
        OpenMissingDevice();
        ASSERT_NE(first.First(), "");
    }
    frontend::AlsaComplaints second;
    EXPECT_EQ(second.First(), "");
}

}  // namespace
