#pragma once
// A component that takes part in the frame loop. The world calls, in this order of a frame
// (see World::Tick): Start once before the first Update, FixedUpdate per physics step, Update,
// LateUpdate. Awake and OnEnable run when the component is created (or, for a scene file, after
// every object of the file exists); OnDisable and OnDestroy when it goes.
//
// Ticking is opt-in: a behaviour joins the Update, FixedUpdate or LateUpdate list only if its
// class overrides that method, so a behaviour without Update costs nothing per frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Routines: C++20 coroutines owned by this behaviour (see Routine.h). Started at once, they
    // run until their first wait. They stop when this behaviour is destroyed, when its object
    // is deactivated, or with StopRoutine/StopAllRoutines. Starting one on an inactive object
    // does nothing and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed invocations by name. They fire after Update in the frame their time is reached and
    // run on while the object is inactive; CancelInvoke or destruction stops them.
    void Invoke(std::string_view name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(std::string_view name, std::function<void()> call, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // The lifecycle, overridden by game code.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The game's window gained (true) or lost (false) the input focus.
    virtual void OnApplicationFocus(bool hasFocus) {}
    // Trigger contacts (physics), with the other object's collider.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;

    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool wantsUpdate_ = false;
    bool wantsFixedUpdate_ = false;
    bool wantsLateUpdate_ = false;
    bool inStartQueue_ = false;
    uint8_t loggedThrows_ = 0;  // the lifecycle calls whose throw has been logged (World.cpp)
};

// Whether T's class overrides the frame methods (decided at compile time where the component is added).
template <typename T>
struct BehaviourTicks {
    static constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    static constexpr bool fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    static constexpr bool lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
};

}  // namespace engine
