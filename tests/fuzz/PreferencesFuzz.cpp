// The preference file as the store reads it from the data folder: whatever the file holds, the
// store answers every question and writes a file it reads back with the same values.
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    fuzzing::WriteFile(engine::DataFolder::Path() / engine::PlayerPrefs::kFileName, fuzzing::Text(data, size));
    engine::PlayerPrefs::Reload();
    const int points = engine::PlayerPrefs::GetInt("PlayerPoints", -7);
    const std::string name = engine::PlayerPrefs::GetString("Name");
    (void)engine::PlayerPrefs::GetFloat("Volume", 0.5f);
    (void)engine::PlayerPrefs::HasKey("PlayerMarvoltites");
    // A write keeps what was readable.
    if (!engine::PlayerPrefs::SetInt("FuzzProbe", 1)) return 0;
    engine::PlayerPrefs::Reload();
    if (engine::PlayerPrefs::GetInt("PlayerPoints", -7) != points || engine::PlayerPrefs::GetString("Name") != name ||
        engine::PlayerPrefs::GetInt("FuzzProbe") != 1)
        std::abort();
    return 0;
}
