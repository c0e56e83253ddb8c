#pragma once
// Streams an Animator's parameters and state through the NetworkView of its object, so that a
// remote copy of an avatar shows what its owner's shows. The animator is `animator`, or the
// first one on this object or below it. Parameters travel by name hash (Animator::StringToHash)
// in one byte value, so both copies agree whatever order their parameters came into being; a
// parameter the receiving copy does not have, or has with another type, is skipped.
//
// Byte form, per parameter: hash i32, type u8 (AnimatorParameterType), then f32 for a float,
// i32 for an int, one byte 0/1 for a bool or a trigger; little-endian. The second value is
// the name of the state being shown.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/netsync/NetworkObservable.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace engine {

class NetworkAnimator : public Behaviour, public NetworkObservable {
public:
    Ref<Animator> animator;
    MARVOLT_FIELDS(NetworkAnimator, animator)

    void Awake() override;
    void WriteState(StateWriter& out) override;
    void ReadState(StateReader& in) override;

    static std::vector<std::uint8_t> PackParameters(const Animator& animator);
    // Applies packed parameters; false (nothing more applied) at the first damaged entry.
    static bool UnpackParameters(const std::vector<std::uint8_t>& bytes, Animator& animator);
};

}  // namespace engine
