/*
 * Keeps a behaviour's own enabled flag and hands the rest to the world of its object: routines to
 * the world's routine store, timed calls to its invocation list. Each request passes this
 * behaviour as the owner, except stopping a single routine, which goes by handle. The object must
 * be attached first, since every path starts at gameObject().
 */
#include "engine/runtime/Behaviour.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already updated here, so the world reads the new value; setting the same value
    // again sends no notice.
    gameObject().world().BehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's state counts: a disabled behaviour on an active object can still start
    // routines.
    if (!gameObject().activeInHierarchy()) return {};
    return gameObject().world().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) gameObject().world().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { gameObject().world().Routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view name, std::function<void()> call, float delaySeconds) {
    gameObject().world().AddInvocation(*this, std::string(name), std::move(call), delaySeconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, std::function<void()> call, float delaySeconds, float repeatSeconds) {
    // A zero or negative repeat is passed as 0, the same value Invoke gives for its single call.
    gameObject().world().AddInvocation(*this, std::string(name), std::move(call), delaySeconds,
                                       repeatSeconds > 0 ? repeatSeconds : 0);
}

void Behaviour::CancelInvoke(std::string_view name) { gameObject().world().CancelInvocations(*this, name, false); }
void Behaviour::CancelInvoke() { gameObject().world().CancelInvocations(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view name) const { return gameObject().world().HasInvocation(*this, name); }

}  // namespace engine
