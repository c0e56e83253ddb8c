/*
 * Steps, smooths and wraps float values without keeping state; SmoothDamp leaves its velocity with
 * the caller. LerpAngle rests on DeltaAngle, and DeltaAngle and PingPong rest on Repeat, so a
 * change to the wrapping reaches all of them.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger value; the tiny floor lets two zeros compare equal, as
    // the test is a strict less-than.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long frame does not make the
    // spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never pass the real target: arriving there stops the spring.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    // Floor, unlike truncation, wraps -90 to 270 for a length of 360; the clamp catches rounding
    // at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace engine
