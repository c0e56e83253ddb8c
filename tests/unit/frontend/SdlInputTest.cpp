/*
 * Feeds hand-built SDL events to SdlInput and checks the engine state that results, with no window
 * opened. Keys, mouse and fingers are gathered by HandleEvent and show up in an InputState at the
 * next Poll, so the order of events and polls within a test is what it checks. Typed text takes a
 * shorter path: HandleEvent alone changes the focused InputField, and that test never polls.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/input/InputState.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frontend/input/SdlInput.h"

using frontend::SdlInput;

namespace {

// The event starts zeroed and only type and keysym.sym are filled in, so tests built on it say
// nothing about scancodes, modifiers or repeats.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// x and y are fractions of the touch surface measured from its upper left, as SDL reports fingers,
// not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, KeysHaveTheEngineNames) {
    EXPECT_EQ(SdlInput::KeyName(SDLK_LEFT), "left");
    EXPECT_EQ(SdlInput::KeyName(SDLK_ESCAPE), "escape");
    EXPECT_EQ(SdlInput::KeyName(SDLK_w), "w");
    EXPECT_EQ(SdlInput::KeyName(SDLK_SPACE), "space");
    EXPECT_EQ(SdlInput::KeyName(SDLK_LSHIFT), "left shift");
}

TEST(SdlInput, AQuickTapIsHeldForOneFrame) {
    engine::World world;
    SdlInput input(world);
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_UP));
    input.HandleEvent(Key(SDL_KEYUP, SDLK_UP));
    engine::InputState state;
    input.Poll(state);
    EXPECT_TRUE(state.keysHeld.count("up"));
    input.Poll(state);
    EXPECT_FALSE(state.keysHeld.count("up"));
}

TEST(SdlInput, MouseAndFingersAreInDrawablePixelsFromTheLowerLeft) {
    engine::World world;
    SdlInput input(world);
    input.SetScreen(2560, 1440, 1280, 720);  // a high-density screen: two pixels per point
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // Two pixels per point give x = 200 and 40 pixels from the top, so y = 1440 - 40 = 1400.
    move.motion.x = 100;
    move.motion.y = 20;
    input.HandleEvent(move);
    // Lands at x = 0.25 × 2560 = 640 and y = (1 - 0.25) × 1440 = 1080.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    engine::InputState state;
    input.Poll(state);
    EXPECT_EQ(state.mousePosition, engine::Vector2(200, 1400));
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.screenWidth, 2560);
    // Fingers get the smallest free ids, whatever numbers SDL gave them.
    int first = -1, second = -1;
    // Matches ids by position, so the order of the touches is free.
    for (const auto& t : state.touches) (t.position == engine::Vector2(640, 1080) ? first : second) = t.fingerId;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    input.HandleEvent(Finger(SDL_FINGERUP, 987654321, 0.25f, 0.25f));
    input.Poll(state);
    EXPECT_EQ(state.touches.size(), 2u);  // a lifted finger is reported in the frame it lifts
    input.Poll(state);
    ASSERT_EQ(state.touches.size(), 1u);
    // The remaining finger keeps id 1 although 0 is free again.
    EXPECT_EQ(state.touches[0].fingerId, 1);
}

TEST(SdlInput, TypedArabicTextGoesToTheFocusedField) {
    engine::World world;
    engine::EventSystem events(world);
    engine::GameObject* o = world.CreateGameObject("Name");
    o->AddComponent<engine::RectTransform>();
    auto* field = o->AddComponent<engine::InputField>();
    field->Select();
    field->ActivateInputField();
    SdlInput input(world);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "سا");
    input.HandleEvent(text);
    std::strcpy(text.text.text, "رة");
    input.HandleEvent(text);
    EXPECT_EQ(field->text, "سارة");
    // Removes one whole letter, two bytes of UTF-8, not one byte.
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_EQ(field->text, "سار");
}

}  // namespace
