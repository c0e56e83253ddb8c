#pragma once
// How a virtual camera's follow offset is laid out around its target: in world axes, in the
// target's axes turned only about the vertical (behind a walking character whatever its tilt),
// or in the target's full axes.
namespace engine {

enum class CameraBinding { WorldSpace = 0, LockToTargetWithWorldUp = 1, LockToTarget = 2 };

}  // namespace engine
