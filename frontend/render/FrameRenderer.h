#pragma once
// The renderer as the world sees it: a module whose Render (step 7 of a frame) draws the 3D
// view from every enabled camera in depth order, then the interface, into the current OpenGL
// context. The window shows the frame after the world's Tick returns. Needs a current OpenGL
// 3.3 core context for its whole life.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/runtime/WorldModule.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/UiRenderer.h"
#include "frontend/text/FontLibrary.h"
#include "frontend/text/TextShaper.h"

namespace frontend {

class FrameRenderer : public engine::WorldModule {
public:
    explicit FrameRenderer(const std::filesystem::path& assetsFolder);

    // The drawable's size in pixels (the window's, changed when it is resized).
    void SetSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes the next frame drawn to a PNG file.
    void CaptureNextFrame(std::string file) { captureFile_ = std::move(file); }
    bool captureWritten() const { return captureWritten_; }
    // OpenGL errors seen since the start (each distinct one is also logged once).
    int glErrors() const { return glErrors_; }
    int drawnObjects() const { return scene_.drawnObjects(); }
    // Draw calls of the interface in the last frame.
    int interfaceDrawCalls() const { return ui_.drawCalls(); }
    // How often the 3D instances and the interface's vertices went to the GPU (not again for a
    // frame that looks like the one before).
    int bufferUploads() const { return scene_.instanceUploads() + ui_.vertexUploads(); }

    void Render(engine::World& world) override;

private:
    void CheckErrors(const char* stage);

    FontLibrary fonts_;
    TextShaper shaper_;
    TextureLibrary textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
    std::vector<engine::Camera*> cameras_;  // reused every frame
    int width_ = 1, height_ = 1;
    std::string captureFile_;
    bool captureWritten_ = false;
    int glErrors_ = 0;
    unsigned lastError_ = 0;
};

}  // namespace frontend
