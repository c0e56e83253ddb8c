#pragma once
// What an item's bonus affects. The game reads two: an upgrade whose first bonus is Stamina is a
// battery (the value is its capacity), one whose first bonus is Agility is a bag (the value is
// the size of the material inventory).
enum class Attributes { Agility = 0, Intellect = 1, Stamina = 2, Strength = 3 };
