#pragma once
// A world drawn into a real window by the real renderer, for tests that step frames and look
// at what came out: the window, the renderer as the world's module, SDL input giving the
// screen size, and helpers that place interface rectangles on a canvas (positions in the
// 1920 x 1080 reference, from the lower-left corner).
#include <stb/stb_image.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/input/SdlInput.h"
#include "frontend/render/FrameRenderer.h"
#include "frontend/window/GameWindow.h"

namespace frontend_test {

class RenderRig {
public:
    RenderRig() = default;
    RenderRig(const RenderRig&) = delete;
    RenderRig& operator=(const RenderRig&) = delete;
    ~RenderRig() {
        if (!renderer_) return;
        world_.RemoveModule(renderer_.get());
        engine::InputSystem::Of(world_).SetProvider(nullptr);
    }

    // False, with the reason, when there is no display or no window.
    bool Open(int width, int height, std::string& error) {
        if (!VirtualDisplay::Get().Available()) {
            error = "no X display and no Xvfb";
            return false;
        }
        if (!window_.Open("test", width, height, false, error)) return false;
        renderer_ = std::make_unique<frontend::FrameRenderer>(MARVOLT_SOURCE_ASSETS);
        input_ = std::make_unique<frontend::SdlInput>(world_);
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        renderer_->SetSize(w, h);
        input_->SetScreen(w, h, w, h);
        engine::InputSystem::Of(world_).SetProvider(input_.get());
        world_.AddModule(renderer_.get());
        return true;
    }

    engine::World& world() { return world_; }
    frontend::FrameRenderer& renderer() { return *renderer_; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world_.Tick(1.0f / 60);
            window_.Present();
        }
    }

    // The next frame's pixels as RGB rows from the top (empty when it cannot be captured).
    std::vector<unsigned char> CaptureFrame() {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / ("marvolt-rig-" + std::to_string(getpid()) + ".png");
        renderer_->CaptureNextFrame(file.string());
        Frames(1);
        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
        std::filesystem::remove(file);
        if (!pixels) return {};
        std::vector<unsigned char> out(pixels, pixels + size_t(w) * size_t(h) * 3);
        stbi_image_free(pixels);
        width_ = w;
        return out;
    }
    // The colour at (x, y) pixels from the top left of a captured frame.
    const unsigned char* At(const std::vector<unsigned char>& frame, int x, int y) const {
        return frame.data() + (size_t(y) * size_t(width_) + size_t(x)) * 3;
    }

    engine::Transform* Canvas() {
        engine::GameObject* o = world_.CreateGameObject("Canvas");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        return &o->transform();
    }
    engine::GameObject* Ui(engine::Transform* parent, float x, float y, float w, float h) {
        engine::GameObject* o = world_.CreateGameObject("ui", parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }

private:
    // Destroyed in reverse: the renderer while its window's context still exists, the world last.
    engine::World world_;
    frontend::GameWindow window_;
    std::unique_ptr<frontend::FrameRenderer> renderer_;
    std::unique_ptr<frontend::SdlInput> input_;
    int width_ = 0;
};

}  // namespace frontend_test
