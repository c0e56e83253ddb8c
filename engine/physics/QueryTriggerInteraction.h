#pragma once
// Whether a physics query sees trigger volumes. They do by default: the game looks for the
// trigger volumes of interactive objects around the player.
namespace engine {

enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace engine
