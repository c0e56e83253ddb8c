/*
 * Evaluates a curve from its keys and edits them. Evaluate finds the earliest and latest key,
 * sends a time outside them through Wrap, then picks the neighbours of the result and blends them
 * with Hermite. AddKey bisects, so unlike Evaluate it needs the keys sorted.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. Flat keys (0,
    // -150) and (1, 150) at time 0.25 give 0.84375 * -150 + 0.15625 * 150 = -103.125.
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

}  // namespace

float AnimationCurve::Wrap(float time, float first, float last) const {
    const float span = last - first;
    const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0 || mode == CurveWrapMode::Clamp) return Mathf::Clamp(time, first, last);
    if (mode == CurveWrapMode::Loop) return first + Mathf::Repeat(time - first, span);
    return first + Mathf::PingPong(time - first, span);
}

// Scans the keys instead of bisecting them: curves hold a handful of keys, and a scan gives the
// right value for keys in any order (an authored file need not list them sorted).
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const Keyframe* first = &keys.front();
    const Keyframe* last = &keys.front();
    for (const Keyframe& k : keys) {
        if (k.time < first->time) first = &k;
        if (k.time >= last->time) last = &k;
    }
    if (keys.size() == 1 || std::isnan(time)) return first->value;
    // The last key's own time is not wrapped: a looping curve over 0..2 gives its last value at 2,
    // but at 2.5 the value at 0.5 (with PingPong, at 1.5).
    const float t = (time < first->time || time > last->time) ? Wrap(time, first->time, last->time) : time;
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const Keyframe& k : keys) {
        // Among keys sharing a time the last listed becomes before and the first listed becomes
        // after, so two such keys make a jump.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time > t && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return first->value;
    if (!after) return before->value;
    return Hermite(*before, *after, t);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float v) { return k.time < v; });
    if (at != keys.end() && at->time == key.time) return -1;
    const auto index = at - keys.begin();  // before the insert, which may move the storage
    keys.insert(at, key);
    return int(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < int(keys.size())) keys.erase(keys.begin() + index);
}

void AnimationCurve::SortKeys() {
    // Stable, because the listed order of keys at one time decides which of them Evaluate uses.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at the facing ends reduce the cubic to a straight line. Keys at one time would
    // divide by zero, so they get slope 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) { return AnimationCurve({{t0, v0}, {t1, v1}}); }

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return AnimationCurve({{t0, v}, {t1, v}}); }

}  // namespace engine
