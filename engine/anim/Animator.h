#pragma once
// The animation controller of a model, as game code drives it: named bool, float, integer and
// trigger parameters, and the name of the state being shown. The engine draws primitives, not
// skinned clips, so the controller is the parameter store that the renderer (poses, colours,
// the state's name) and the network state stream read:
//
//   animator->SetBool("isMoving", true);
//   animator->SetTrigger("Pickup");         // set until something consumes it
//   if (animator->ConsumeTrigger("Pickup")) playPickupPose();   // the frontend
//
// A parameter comes into being the first time it is set (or from the authored `parameters`
// list); from then on its type is fixed, and setting it as another type is logged and ignored.
// Reading a parameter that does not exist gives false or 0. `onParameterChanged` is raised with
// the parameter's name whenever a value changes, `onStateChanged` when Play names a new state.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"

namespace engine {

class Animator : public Behaviour {
public:
    float speed = 1;
    std::string currentState;
    std::vector<AnimatorParameter> parameters;
    MARVOLT_FIELDS(Animator, speed, currentState, parameters)

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set, leaving it set.
    bool GetTrigger(std::string_view name) const;
    // Whether the trigger was set; it is reset either way.
    bool ConsumeTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    const AnimatorParameter* Find(std::string_view name) const;
    // Shows the named state from its start.
    void Play(std::string_view state);

    // A stable number for a parameter or state name (what remote peers exchange instead of names).
    static int StringToHash(std::string_view name);

    Event<const std::string&> onParameterChanged;
    Event<const std::string&> onStateChanged;

private:
    // The parameter of that name, created with the type when new; null when it has another type.
    AnimatorParameter* Obtain(std::string_view name, AnimatorParameterType type);
    void Changed(const AnimatorParameter& p);
};

}  // namespace engine
