#include "frontend/render/ScreenCapture.h"

#include <GL/glew.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/log/Debug.h"

namespace frontend {

bool ScreenCapture::WritePng(const std::string& file, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> pixels(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        engine::Debug::LogError("Screenshot: the frame cannot be read back");
        return false;
    }
    // OpenGL's rows run bottom up, a PNG's top down; the picture is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    stbi_flip_vertically_on_write(1);
    const bool written = stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4);
    stbi_flip_vertically_on_write(0);  // stb's setting is process-wide: others write top down
    if (!written) {
        engine::Debug::LogErrorf("Screenshot: cannot write {}", file);
        return false;
    }
    engine::Debug::Logf("Screenshot written to {}", file);
    return true;
}

}  // namespace frontend
