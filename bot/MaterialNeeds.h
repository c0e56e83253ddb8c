#pragma once
// What a mission's details ask for, row by row as "have/need" under each thing's picture, and
// where the bot gets each row's thing: a pile of the planet by its name, or the store. The
// pictures alone do not tell the rocks (or the two metals) apart, so the mission's way names the
// source of each row, as a child who has played a while knows which pile gives what.
//
//   MaterialNeeds needs;
//   needs.Read({"1/2", "0/2"}, {"GlassShardsPile", "AluminumScrapPile"}, why);
//   needs.NextPile();   // "GlassShardsPile"
#include <string>
#include <string_view>
#include <vector>

namespace bot {

class MaterialNeeds {
public:
    // The source of a tool: bought in the store, never collected.
    static constexpr std::string_view kStore = "the store";

    // Takes the rows' counts as the details show them, in the rows' order; false (and why) when
    // a count cannot be read or the rows are not as many as the sources.
    bool Read(const std::vector<std::string>& counts, const std::vector<std::string_view>& sources, std::string& why);
    // Every row has what it needs (true before any reading: nothing is asked).
    bool Met() const;
    // Some tool is still to be bought.
    bool ToolShort() const;
    // The pile to collect from next, or empty when no pile's row is short.
    std::string NextPile() const;
    // One unit from that pile is in the bag now.
    void Collected(std::string_view pile);

private:
    struct Row {
        std::string source;
        int have = 0;
        int need = 0;
    };
    std::vector<Row> rows_;
};

}  // namespace bot
