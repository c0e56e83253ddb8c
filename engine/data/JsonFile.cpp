/*
 * Reads a regular file whole, as raw bytes, and hands the text to JsonText::Parse.
 */
#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/JsonText.h"

namespace engine {

bool JsonFile::Load(const std::filesystem::path& path, Json& out, std::string* error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        if (error) *error = "no such file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Catches a failed open. An empty file sets the fail state on text, not here, and goes on to
    // Parse.
    if (!file) {
        if (error) *error = "the file cannot be read";
        return false;
    }
    return JsonText::Parse(text.str(), out, error);
}

}  // namespace engine
