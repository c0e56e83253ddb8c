#pragma once
// The input of one world. At step 3 of each frame (World::Tick) it asks its provider for the
// new state and works out what changed since the last frame, so that every part of the frame
// (Update, FixedUpdate, LateUpdate, routines) sees the same keys and pointers:
//   key / button held      GetKey, GetMouseButton
//   pressed this frame     GetKeyDown, GetMouseButtonDown, a touch in phase Began
//   released this frame    GetKeyUp, GetMouseButtonUp, a touch in phase Ended
// Without a provider nothing is ever pressed. Game code reads it through Input (Input.h).
#include <string_view>
#include <vector>

#include "engine/input/InputProvider.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerState.h"
#include "engine/input/Touch.h"
#include "engine/runtime/WorldModule.h"

namespace engine {

class InputSystem : public WorldModule {
public:
    // This world's input, created on first use and owned by the world.
    static InputSystem& Of(World& world);
    static InputSystem* Find(const World& world);
    ~InputSystem() override;

    // The provider is not owned; it must outlive its use or be replaced (nullptr for none).
    void SetProvider(InputProvider* provider) { provider_ = provider; }
    InputProvider* provider() const { return provider_; }

    void Poll(World& world) override;

    const InputState& state() const { return current_; }
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // The mouse first (id -1), then each finger.
    const std::vector<PointerState>& pointers() const { return pointers_; }

private:
    InputSystem() = default;
    void DeriveTouches();
    void DerivePointers();
    static bool Holds(const InputState& state, std::string_view key);
    static bool Button(const InputState& state, int button);

    InputProvider* provider_ = nullptr;
    InputState current_, previous_;
    std::vector<Touch> touches_;
    std::vector<PointerState> pointers_;
};

}  // namespace engine
