/*
 * Draws a frame in a fixed order: the cameras' views, the interface over them, then the capture if
 * one was asked for, so that the PNG holds both. OpenGL's errors are collected after each drawing
 * stage, so that the log can name the stage they turned up in.
 */
#include "frontend/render/FrameRenderer.h"

#include <GL/glew.h>

#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "frontend/render/ScreenCapture.h"

namespace frontend {

FrameRenderer::FrameRenderer(const std::filesystem::path& assetsFolder)
    : fonts_(assetsFolder / "fonts"), shaper_(fonts_), textures_(assetsFolder), ui_(shaper_, textures_) {
    CheckErrors("start");
}

void FrameRenderer::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void FrameRenderer::Render(engine::World& world) {
    glViewport(0, 0, width_, height_);
    engine::Camera::AllOf(world, cameras_);
    if (cameras_.empty()) SceneRenderer::ClearOnly(engine::Color::black);
    // Only the first camera clears the colour; later ones draw over its picture.
    for (size_t i = 0; i < cameras_.size(); ++i) scene_.Draw(world, *cameras_[i], width_, height_, i == 0);
    CheckErrors("scene");
    ui_.Draw(world, width_, height_);
    CheckErrors("interface");
    if (!captureFile_.empty()) {
        captureWritten_ = ScreenCapture::WritePng(captureFile_, width_, height_);
        captureFile_.clear();
    }
}

void FrameRenderer::CheckErrors(const char* stage) {
    // glGetError hands out one pending error per call, so it is asked until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        ++glErrors_;
        if (error == lastError_) continue;
        lastError_ = error;
        engine::Debug::LogErrorf("Renderer: OpenGL error 0x{:04x} while drawing the {}", unsigned(error), stage);
    }
}

}  // namespace frontend
