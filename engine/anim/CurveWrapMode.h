#pragma once
// What an AnimationCurve gives before its first key and after its last one: the end value
// (Clamp), the keys repeated over and over (Loop), or repeated back and forth (PingPong).
namespace engine {

enum class CurveWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

}  // namespace engine
