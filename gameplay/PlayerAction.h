#pragma once
// The animations a mover announces through onAction, which the online player forwards.
namespace Gameplay {

enum class PlayerAction { Pickup = 1, Push = 2, InsertFuse = 3, HeavyCarry = 4 };

}  // namespace Gameplay
