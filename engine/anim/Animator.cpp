/*
 * Stores named, typed parameters and the current state's name, and tells listeners about changes.
 * Setters go through Obtain, which creates a missing parameter or refuses a wrong type, then write
 * the value and call Changed. Getters go through Find and create nothing. Parameters live in one
 * vector, so a pointer from Find or Obtain holds only until the next parameter is added.
 */
#include "engine/anim/Animator.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"

namespace engine {

const AnimatorParameter* Animator::Find(std::string_view name) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorParameter* Animator::Obtain(std::string_view name, AnimatorParameterType type) {
    for (AnimatorParameter& p : parameters) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        Debug::LogWarningf("Animator of '{}': parameter '{}' is a {}, not a {}; the value is ignored", gameObject().name, name,
                           AnimatorParameterTypeName(p.type), AnimatorParameterTypeName(type));
        return nullptr;
    }
    parameters.push_back({std::string(name), type});
    return &parameters.back();
}

void Animator::Changed(const AnimatorParameter& p) {
    // A copy: a listener that sets a new parameter may move the list's storage.
    const std::string name = p.name;
    onParameterChanged.Invoke(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    AnimatorParameter* p = Obtain(name, AnimatorParameterType::Bool);
    // A new parameter starts as false, so setting it to false creates it without raising the
    // event; the number setters do the same with 0.
    if (!p || p->boolValue == value) return;
    p->boolValue = value;
    Changed(*p);
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    // Triggers can be read as bools too, although SetBool refuses to write one.
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    AnimatorParameter* p = Obtain(name, AnimatorParameterType::Float);
    if (!p || p->floatValue == value) return;
    p->floatValue = value;
    // Nothing may use p after this call, since a listener can add parameters and move the storage.
    Changed(*p);
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Float ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    AnimatorParameter* p = Obtain(name, AnimatorParameterType::Int);
    if (!p || p->intValue == value) return;
    p->intValue = value;
    Changed(*p);
}

int Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Int ? p->intValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    AnimatorParameter* p = Obtain(name, AnimatorParameterType::Trigger);
    if (!p) return;
    // A trigger set again before it was consumed still fires once; listeners hear every set.
    p->boolValue = true;
    Changed(*p);
}

void Animator::ResetTrigger(std::string_view name) {
    // Resetting an unknown name creates the trigger, unset, and raises no event.
    AnimatorParameter* p = Obtain(name, AnimatorParameterType::Trigger);
    if (!p || !p->boolValue) return;
    p->boolValue = false;
    Changed(*p);
}

bool Animator::GetTrigger(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Trigger && p->boolValue;
}

bool Animator::ConsumeTrigger(std::string_view name) {
    // Testing first keeps an unknown name from being created and a parameter of another type from
    // being logged by ResetTrigger.
    if (!GetTrigger(name)) return false;
    ResetTrigger(name);
    return true;
}

void Animator::Play(std::string_view state) {
    // The new name is stored before listeners run, so they can read it from currentState. Naming
    // the current state again still raises the event.
    currentState = std::string(state);
    const std::string shown = currentState;  // a listener may Play another state
    onStateChanged.Invoke(shown);
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines, which is all a name's number needs to be.
    uint32_t hash = 2166136261u;
    // Read as unsigned char so that bytes above 127 hash the same whether or not plain char is
    // signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Hashes of 2^31 and above come out negative, so a negative result is an ordinary one.
    return int(hash);
}

MARVOLT_COMPONENT(Animator)

}  // namespace engine
