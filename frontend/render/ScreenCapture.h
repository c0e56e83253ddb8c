#pragma once
// Reads the frame just drawn (before it is shown) and writes it as a PNG file.
#include <string>

namespace frontend {

class ScreenCapture {
public:
    // False, with one log line, when the pixels cannot be read or the file cannot be written.
    static bool WritePng(const std::string& file, int width, int height);
};

}  // namespace frontend
