#pragma once
// What a terminal of the colony base opens. The numbers are those of the scene data.
namespace UI {

enum class BaseScreenType { None = 0, Mission = 1, Customize = 2, Door = 3, Multiplayer = 4, PlayerScore = 5 };

}  // namespace UI
