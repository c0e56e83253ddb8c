#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "services/rooms/SheddingQueue.h"

using rooms::SheddingQueue;

namespace {
// An item is a letter: lower case for a state update (sheddable), upper case for anything else.
struct Outcome {
    std::string kept, discarded;
    std::size_t shed = 0;
};

Outcome Push(std::size_t maxSheddable, const std::string& arrivals) {
    Outcome run;
    SheddingQueue<char> queue(maxSheddable, [&run](char& c) { run.discarded += c; });
    for (char c : arrivals) queue.Push(c, std::islower(static_cast<unsigned char>(c)) != 0);
    queue.TakeAll([&run](char& c) { run.kept += c; });
    run.shed = queue.ShedTotal();
    return run;
}
}  // namespace

TEST(SheddingQueue, DropsTheOldestStatesAndKeepsEverythingElseInOrder) {
    struct Case {
        std::size_t maxSheddable;
        std::string arrivals, kept, discarded;
    };
    const std::vector<Case> cases = {
        {4, "abCdE", "abCdE", ""},             // under the limit nothing goes
        {2, "abcde", "de", "abc"},             // the oldest states go first
        {2, "aBcDeFgH", "BDeFgH", "ac"},       // the others stay where they came
        {1, "ABCDEFG", "ABCDEFG", ""},         // requests are never shed, however many
        {3, "aAbBcCdDeE", "ABcCdDeE", "ab"},   // a mix: only the states over the limit
    };
    for (const Case& c : cases) {
        const Outcome run = Push(c.maxSheddable, c.arrivals);
        EXPECT_EQ(run.kept, c.kept) << c.arrivals;
        EXPECT_EQ(run.discarded, c.discarded) << c.arrivals;
        EXPECT_EQ(run.shed, c.discarded.size()) << c.arrivals;
    }
}

TEST(SheddingQueue, EachPassStartsWithTheWholeLimitAndTheTotalKeepsCounting) {
    std::string discarded;
    SheddingQueue<char> queue(1, [&discarded](char& c) { discarded += c; });
    for (char c : std::string("abc")) queue.Push(c, true);
    std::string kept;
    queue.TakeAll([&kept](char& c) { kept += c; });
    EXPECT_EQ(kept, "c");

    queue.Push('d', true);
    queue.Push('E', false);
    kept.clear();
    queue.TakeAll([&kept](char& c) { kept += c; });
    EXPECT_EQ(kept, "dE") << "the states shed in the last pass do not count against this one";
    EXPECT_EQ(discarded, "ab");
    EXPECT_EQ(queue.ShedTotal(), 2u);

    kept.clear();
    queue.TakeAll([&kept](char& c) { kept += c; });
    EXPECT_EQ(kept, "") << "what was handed over is gone";
}
