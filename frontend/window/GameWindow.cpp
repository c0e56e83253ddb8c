/*
 * Owns an SDL window and the OpenGL context drawn into it. Open has to succeed first, because the
 * size, full-screen and present calls hand window_ straight to SDL. PumpEvents drains SDL's queue,
 * acts on focus changes and F11 itself, and still passes those events on with the rest.
 */
#include "frontend/window/GameWindow.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "engine/log/Debug.h"
#include "engine/runtime/World.h"

namespace frontend {

// The context goes before the window it was made for. The null checks cover an Open that stopped
// halfway, so its failure paths return without releasing anything themselves.
GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(const std::string& title, int width, int height, bool vsync, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to come
    // before both; set afterwards they would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // glewInit needs a current context, which SDL_GL_CreateContext has just provided. The
    // experimental flag makes GLEW load entry points that its extension checks could miss under a
    // core profile.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW probes a legacy entry point that core contexts refuse; clear that error.
    while (glGetError() != GL_NO_ERROR) {}
    // GLEW loads the OpenGL entry points first and GLX's after them. SDL makes the context
    // through EGL when GLX is not to be had (it happens now and then on a busy X server), and
    // such a context has no GLX display, nor needs one.
    const bool withoutGlx = glew == GLEW_ERROR_NO_GLX_DISPLAY && glGetString(GL_VERSION) != nullptr;
    if (glew != GLEW_OK && !withoutGlx) {
        error = std::string("cannot load OpenGL: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)) + " (GLEW error " +
                std::to_string(glew) + ")";
        return false;
    }
    // 1 makes each swap wait for the vertical retrace, 0 swaps at once. The result is not checked,
    // so a refused setting does not fail Open.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    engine::Debug::Logf("Window {}x{}, OpenGL {} on {}", width, height, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// The desktop kind of full screen keeps the desktop's video mode and resizes the window to cover
// it, so sizes read before the switch are out of date.
void GameWindow::ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GameWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void GameWindow::Present() { SDL_GL_SwapWindow(window_); }

void GameWindow::PumpEvents(engine::World& world, const std::function<void(const SDL_Event&)>& handle) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyApplicationFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.NotifyApplicationFocus(false);
        // Key repeats are skipped, since holding F11 would otherwise flip the mode back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
        handle(event);
    }
}

}  // namespace frontend
