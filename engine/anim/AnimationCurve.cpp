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
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

}  // namespace

float AnimationCurve::Wrap(float time) const {
    const float first = keys.front().time, last = keys.back().time;
    const float span = last - first;
    const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0 || mode == CurveWrapMode::Clamp) return Mathf::Clamp(time, first, last);
    if (mode == CurveWrapMode::Loop) return first + Mathf::Repeat(time - first, span);
    return first + Mathf::PingPong(time - first, span);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1 || std::isnan(time)) return keys.front().value;
    const float t = (time < keys.front().time || time > keys.back().time) ? Wrap(time) : time;
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, t);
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
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) { return AnimationCurve({{t0, v0}, {t1, v1}}); }

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return AnimationCurve({{t0, v}, {t1, v}}); }

}  // namespace engine
