#pragma once
// The account part of the save record. `id` is 0 while nobody is signed in. The record never
// carries the password: sign-in and sign-up leave it empty and SaveLoad writes it as "" whatever
// it holds.
#include <cstddef>
#include <string>

#include "engine/data/Reflect.h"

namespace Managers {

struct HPlayer {
    // The longest name the record keeps from a sign-in answer (a service's text is its own to size).
    static constexpr std::size_t kMaxNameBytes = 256;

    std::string name;
    int id = 0;
    std::string email;
    std::string password;

    bool operator==(const HPlayer&) const = default;

    MARVOLT_FIELDS(HPlayer, name, id, email, password)
};

}  // namespace Managers
