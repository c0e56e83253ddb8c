#pragma once
// The account part of the save record. `id` is 0 while nobody is signed in. The record never
// carries the password: sign-in and sign-up leave it empty and SaveLoad writes it as "" whatever
// it holds.
#include <string>

#include "engine/data/Reflect.h"

namespace Managers {

struct HPlayer {
    std::string name;
    int id = 0;
    std::string email;
    std::string password;

    bool operator==(const HPlayer&) const = default;

    MARVOLT_FIELDS(HPlayer, name, id, email, password)
};

}  // namespace Managers
