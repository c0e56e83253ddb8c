// The save record as the game reads it from gameData.json: the first byte chooses the scrambled
// form of a released game or the plain form of a development build, the rest is the file. A
// record that reads must write and read back to the same text.
#include "core/SaveLoad.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Quiet();
    if (size == 0) return 0;
    Managers::SaveLoad::scrambleSaves = (data[0] & 1) != 0;
    const auto record = Managers::SaveLoad::DeserializeGameData(fuzzing::Text(data + 1, size - 1));
    if (!record) return 0;
    const std::string written = Managers::SaveLoad::SerializeGameData(*record);
    const auto again = Managers::SaveLoad::DeserializeGameData(written);
    if (!again) std::abort();
    fuzzing::RequireSameText(written, Managers::SaveLoad::SerializeGameData(*again));
    return 0;
}
