#pragma once
// Kinds of music. Defined for the authored data; the track lists of the AudioManager are what
// the game plays.
namespace Managers {

enum class MusicType { MenuMusic = 0, GameMusic = 1 };

}  // namespace Managers
