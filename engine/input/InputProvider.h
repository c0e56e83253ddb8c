#pragma once
// Where input comes from: the window's event pump, a bot, or a test script. Once a frame (step 3
// of World::Tick) the input system hands the provider the state of the last frame to bring up
// to date: keys pressed since then are added, keys released removed, fingers moved, and so on.
//
// A press and its release that both arrive before one poll would cancel out; a provider that
// can see such quick taps keeps the release for its next poll, so that every press is held for
// at least one frame.
namespace engine {

struct InputState;

class InputProvider {
public:
    virtual ~InputProvider() = default;
    virtual void Poll(InputState& state) = 0;
};

}  // namespace engine
