/*
 * Hands text to and from the system clipboard, turning SDL's failures into a logged false or an
 * empty string.
 */
#include "frontend/services/SdlClipboard.h"

#include <SDL2/SDL.h>

#include "engine/log/Debug.h"

namespace frontend {

bool SdlClipboard::SetText(std::string_view text) {
    // SDL takes a zero-terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) == 0) return true;
    engine::Debug::LogWarningf("The clipboard refused the text: {}", SDL_GetError());
    return false;
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace frontend
