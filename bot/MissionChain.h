#pragma once
// The missions of the story as a player learns them: the name the bot reports, and the title the
// missions window shows for it. The bot recognises a mission on the screen by its title only.
#include <array>
#include <string_view>

namespace bot {

struct ChainMission {
    std::string_view name;
    std::string_view title;
};

class MissionChain {
public:
    static constexpr int kCount = 27;

    static const std::array<ChainMission, kCount>& All();
    // The mission with this title on the screen, or null for a title of no story mission (a tip).
    static const ChainMission* ByTitle(std::string_view title);
    static const ChainMission& Last() { return All().back(); }
};

}  // namespace bot
