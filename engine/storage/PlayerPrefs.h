#pragma once
// The preference store: small named values (32-bit integers, floats, texts) that survive
// restarts, such as the player's points and currency.
//
// All values live in one JSON object, "prefs.json" in the data folder, rewritten atomically on
// every change. A key holds one value of one type; asking for another type gives the default.
// A damaged file is logged and the store starts empty; the damaged file stays on disk until the
// next successful write replaces it. The store reloads by itself when the data folder changes.
// Main thread only.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    // Each change is written at once; false if the file could not be written (logged). The new
    // value is still kept for the rest of the run and written with the next change.
    static bool SetInt(std::string_view key, int value);
    // Not-a-number and infinities are refused (logged): JSON cannot hold them.
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Forgets what is in memory; the next call reads the file again, as after a restart.
    static void Reload();
};

}  // namespace engine
