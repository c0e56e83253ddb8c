#pragma once
// What an interactive object is for. The numbers are those of the scene data; only Quest objects
// carry out a mission with a progress bar (Interactive::DoAction).
namespace Gameplay {

enum class InteractionType { None = 0, Quest = 1, Collectable = 2, Base = 3, Recycle = 4 };

}  // namespace Gameplay
