#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, switched between a window
// and the desktop's full screen (F11). Its event pump tells the world when the window gains or
// loses the input focus (Behaviour::OnApplicationFocus).
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {
class World;
}

namespace frontend {

class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False, with the reason in error, when there is no display or no OpenGL 3.3.
    bool Open(const std::string& title, int width, int height, bool vsync, std::string& error);
    void ToggleFullScreen();
    // The drawable's size in pixels (it differs from the window's on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void Present();
    // Handles every waiting event: focus changes go to `world`, F11 switches the full screen,
    // and each event is then handed to `handle` (input, quit).
    void PumpEvents(engine::World& world, const std::function<void(const SDL_Event&)>& handle);
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullScreen_ = false;
};

}  // namespace frontend
