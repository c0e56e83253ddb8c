/*
 * Turns an Animator into two stream values and back. WriteState packs the parameters into one byte
 * array and adds the current state's name; ReadState takes the two in the same order, applies the
 * bytes through UnpackParameters and then switches the state. PackParameters and UnpackParameters
 * mirror each other field by field, so a change to the layout in one needs the same change in the
 * other.
 */
#include "engine/netsync/NetworkAnimator.h"

#include <cstring>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/StateReader.h"
#include "engine/netsync/StateWriter.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(engine::NetworkAnimator)

namespace engine {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Fails without moving `at` or touching v when fewer than 4 bytes are left. `at` must not be past
// the end: the subtraction is unsigned and would wrap to a huge count.
bool GetU32(const std::vector<std::uint8_t>& in, std::size_t& at, std::uint32_t& v) {
    if (in.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(in[at + i]) << (8 * i);
    at += 4;
    return true;
}

const AnimatorParameter* ParameterOfHash(const Animator& animator, std::int32_t hash) {
    for (const AnimatorParameter& p : animator.parameters) {
        if (Animator::StringToHash(p.name) == hash) return &p;
    }
    return nullptr;
}

}  // namespace

void NetworkAnimator::Awake() {
    if (!animator) animator = Ref<Animator>(gameObject().GetComponentInChildren<Animator>(true));
}

void NetworkAnimator::WriteState(StateWriter& out) {
    if (!animator) return;
    out.Write(NetValue(PackParameters(*animator)));
    out.Write(NetValue(animator->currentState));
}

void NetworkAnimator::ReadState(StateReader& in) {
    // Both values are taken before the animator check, so a copy without an animator still moves
    // the reader past them.
    const std::optional<NetValue::Bytes> bytes = in.Read<NetValue::Bytes>();
    const std::optional<std::string> state = in.Read<std::string>();
    if (!animator) return;
    if (bytes && !UnpackParameters(*bytes, *animator)) {
        Debug::LogErrorf("NetworkAnimator on '{}': damaged parameters in the state; the rest skipped", gameObject().name);
    }
    // Play runs only when the name differs, so repeated messages for one state do not call it
    // again. Damaged parameters do not stop it, since the name is a separate value.
    if (state && !state->empty() && *state != animator->currentState) animator->Play(*state);
}

std::vector<std::uint8_t> NetworkAnimator::PackParameters(const Animator& animator) {
    std::vector<std::uint8_t> out;
    for (const AnimatorParameter& p : animator.parameters) {
        PutU32(out, static_cast<std::uint32_t>(Animator::StringToHash(p.name)));
        out.push_back(static_cast<std::uint8_t>(p.type));
        switch (p.type) {
            case AnimatorParameterType::Float: {
                std::uint32_t bits;
                // The float travels as its raw bit pattern: 1.0f is 0x3F800000, written as 00 00
                // 80 3F.
                std::memcpy(&bits, &p.floatValue, 4);
                PutU32(out, bits);
                break;
            }
            case AnimatorParameterType::Int: PutU32(out, static_cast<std::uint32_t>(p.intValue)); break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: out.push_back(p.boolValue ? 1 : 0); break;
        }
    }
    return out;
}

bool NetworkAnimator::UnpackParameters(const std::vector<std::uint8_t>& bytes, Animator& animator) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::uint32_t hash = 0, raw = 0;
        if (!GetU32(bytes, at, hash) || at >= bytes.size()) return false;
        const auto type = static_cast<AnimatorParameterType>(bytes[at++]);
        const AnimatorParameter* p = ParameterOfHash(animator, static_cast<std::int32_t>(hash));
        // An entry that does not fit is still read to its end, because the next one starts right
        // after it: 9 bytes for a float or int, 6 for a bool or trigger.
        const bool usable = p && p->type == type;
        switch (type) {
            case AnimatorParameterType::Float: {
                if (!GetU32(bytes, at, raw)) return false;
                float value;
                std::memcpy(&value, &raw, 4);
                if (usable && value == value) animator.SetFloat(p->name, value);  // NaN is refused
                break;
            }
            case AnimatorParameterType::Int:
                if (!GetU32(bytes, at, raw)) return false;
                if (usable) animator.SetInteger(p->name, static_cast<std::int32_t>(raw));
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: {
                if (at >= bytes.size() || bytes[at] > 1) return false;
                const bool on = bytes[at++] == 1;
                if (!usable) break;
                if (type == AnimatorParameterType::Bool) animator.SetBool(p->name, on);
                else if (on) animator.SetTrigger(p->name);
                break;
            }
            // The length of an unknown type's value is not known, so the next entry cannot be
            // found.
            default: return false;
        }
    }
    return true;
}

}  // namespace engine
