/*
 * Connects a booted game host to a window, renderer, input, sound and clipboard, and drives it
 * frame by frame. RunWindowed boots the host, opens the window and hands both to a WindowLoop,
 * which attaches its parts to the world on construction and detaches them on destruction. Run
 * steps the game by measured time, while a screenshot run uses a fixed step, and both share Frame.
 */
#include "frontend/WindowApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "host/GameHost.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/storage/Resources.h"
#include "engine/runtime/GameObject.h"
#include "frontend/audio/SdlAudioOutput.h"
#include "frontend/input/SdlInput.h"
#include "frontend/render/FrameRenderer.h"
#include "frontend/services/SdlClipboard.h"
#include "frontend/window/FramePacer.h"
#include "frontend/window/GameWindow.h"

namespace frontend {
namespace {

class WindowLoop {
public:
    WindowLoop(host::GameHost& host, GameWindow& window)
        : host_(host), window_(window), world_(host.world()), renderer_(engine::Resources::Root()), input_(world_),
          audio_(engine::Resources::Root()), mixer_(world_, audio_) {
        // The bot's fingers stay on its own scripted screen; the window's input is not used then.
        if (!host_.autoplaying()) engine::InputSystem::Of(world_).SetProvider(&input_);
        world_.AddModule(&renderer_);
        engine::Clipboard::SetCurrent(&clipboard_);
    }
    // The host shuts down first, while the clipboard, renderer and input are still attached. They
    // are then detached because they are members of this object and are destroyed right after this
    // body.
    ~WindowLoop() {
        host_.Shutdown();
        engine::Clipboard::SetCurrent(nullptr);
        world_.RemoveModule(&renderer_);
        if (!host_.autoplaying()) engine::InputSystem::Of(world_).SetProvider(nullptr);
    }

    int Run(const host::GameOptions& options) {
        if (!options.screenshot.empty()) return RunForScreenshot(options);
        // A negative limit means none. The limit is compared with the world's time, not with the
        // wall clock.
        const double limit = options.seconds.value_or(-1);
        Uint64 last = SDL_GetPerformanceCounter();
        while (!quit_ && !world_.QuitRequested() && !host_.AutoplayEnded() && (limit < 0 || world_.time() < limit)) {
            const Uint64 now = SDL_GetPerformanceCounter();
            // A long stall (a dragged window) must not become one huge step of the game.
            const float dt = std::min(0.1f, float(double(now - last) / double(SDL_GetPerformanceFrequency())));
            last = now;
            Frame(dt);
            pacer_.EndFrame(world_.targetFrameRate);
        }
        return host_.autoplaying() ? host_.AutoplayOutOfTime() : 0;
    }

private:
    int RunForScreenshot(const host::GameOptions& options) {
        // Rounds to whole frames and draws at least one. With 60 frames a second, 2 seconds give
        // 120 frames, and no --seconds gives 0, which is raised to 1.
        const long frames = std::max(1L, long(std::llround(options.seconds.value_or(0) / double(host::GameHost::kFrameSeconds))));
        for (long i = 0; i < frames && !quit_; ++i) {
            // The capture has to be requested before the frame is drawn. If the window is closed
            // earlier, the request is not made.
            if (i + 1 == frames) renderer_.CaptureNextFrame(options.screenshot);
            Frame(host::GameHost::kFrameSeconds);
        }
        return renderer_.captureWritten() ? 0 : 1;
    }

    void Frame(float dt) {
        // Events come first so that the game sees them in this frame. The sizes follow on every
        // frame, before the host runs, so a resized window takes effect at once.
        PumpEvents();
        int dw = 0, dh = 0, ww = 0, wh = 0;
        window_.DrawableSize(dw, dh);
        // Window size and drawable size can differ on high-density displays, so the input gets
        // both.
        window_.WindowSize(ww, wh);
        renderer_.SetSize(dw, dh);
        input_.SetScreen(dw, dh, ww, wh);
        host_.SetScreenSize(dw, dh);
        host_.Frame(dt);
        window_.Present();
    }

    void PumpEvents() {
        window_.PumpEvents(world_, [this](const SDL_Event& event) {
            // Only noted here: the current frame still runs to its end, and the loops test the
            // flag before the next one.
            if (event.type == SDL_QUIT) quit_ = true;
            input_.HandleEvent(event);
        });
    }

    host::GameHost& host_;
    GameWindow& window_;
    engine::World& world_;
    FrameRenderer renderer_;
    SdlInput input_;
    // Declared before the mixer, which is constructed with it, and so destroyed after it.
    SdlAudioOutput audio_;
    engine::AudioMixer mixer_;
    SdlClipboard clipboard_;
    FramePacer pacer_ = FramePacer::Real();
    bool quit_ = false;
};

}  // namespace

int RunWindowed(const host::GameOptions& options) {
    host::GameHost host(options);
    std::string error;
    if (!host.Boot(error)) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 1;
    }
    GameWindow window;
    // A screenshot run draws as fast as it can; a player's window waits for the screen.
    if (!window.Open("Marvolt", options.windowWidth, options.windowHeight, options.screenshot.empty(), error)) {
        std::fprintf(stderr, "marvolt: %s (run with --headless to play without a window)\n", error.c_str());
        return 1;
    }
    // Declared last, so it is destroyed first: the renderer inside it goes while the window and
    // the host still exist.
    WindowLoop loop(host, window);
    return loop.Run(options);
}

}  // namespace frontend
