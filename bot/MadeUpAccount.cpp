/*
 * Builds a fresh name, address and password by drawing characters from fixed alphabets with one
 * generator seeded for each call.
 */
#include "bot/MadeUpAccount.h"

#include <random>
#include <string_view>

namespace bot {
namespace {

std::string RandomText(std::mt19937_64& random, std::string_view alphabet, int length) {
    // Both bounds are inclusive, hence the minus one; the alphabet must not be empty.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

}  // namespace

MadeUpAccount MadeUpAccount::New() {
    // Seeded by the system, not by the game's own random source, which tests may fix.
    std::random_device seed;
    // Each draw from the seed gives 32 bits, so two fill the 64-bit seed.
    std::mt19937_64 random((std::uint64_t(seed()) << 32) | seed());
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    // Leaves out characters that look alike: l, o, I, O, 0 and 1.
    constexpr std::string_view kPasswordLetters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    return {"Robo" + RandomText(random, kDigits, 6), "robo." + RandomText(random, kLetters, 12) + "@example.org",
            RandomText(random, kPasswordLetters, 16)};
}

}  // namespace bot
