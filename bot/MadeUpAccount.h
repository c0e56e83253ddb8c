#pragma once
// The account the bot signs up with, made up afresh for each run as a child makes one up: a
// player name, an e-mail address on the reserved example.org domain and a password, each with
// random letters or digits so that two runs against one web service never ask for the same
// account. The password is only ever typed into the password field, never written anywhere.
#include <string>

namespace bot {

struct MadeUpAccount {
    std::string name;
    std::string email;
    std::string password;

    static MadeUpAccount New();
};

}  // namespace bot
