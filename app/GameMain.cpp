#include <cstdio>
#include <string>
#include <vector>

#include "app/GameOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::GameOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "marvolt: the game loop is not linked in yet\n");
    return 1;
}
