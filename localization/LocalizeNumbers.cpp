/*
 * Splits a text at blanks and rewrites the digits of those words that begin like a number, leaving
 * the rest untouched. LocalizeNumber checks the language and does the splitting; ReplaceNumbers
 * decides on and converts one word.
 */
#include "localization/LocalizeNumbers.h"

#include "localization/LocalizationManager.h"

namespace Localization {

bool LocalizeNumbers::LanguageUsesArabicDigits() {
    const Managers::LocalizationManager* manager = Managers::LocalizationManager::instance.Get();
    return manager == nullptr || manager->IsArabic();
}

bool LocalizeNumbers::IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

bool LocalizeNumbers::CheckFirstDigit(std::string_view word) {
    return !word.empty() && (word.front() == '-' || (word.front() >= '0' && word.front() <= '9'));
}

std::string LocalizeNumbers::ReplaceNumbers(std::string_view word) {
    if (!CheckFirstDigit(word)) return std::string(word);
    std::string out;
    // A digit grows from one byte to two, so twice the length is enough.
    out.reserve(word.size() * 2);
    for (char c : word) {
        if (c >= '0' && c <= '9') {
            // U+0660 + d in UTF-8: D9 A0+d.
            out += char(0xD9);
            // For '5' this adds A5, giving D9 A5, which is U+0665.
            out += char(0xA0 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

std::string LocalizeNumbers::LocalizeNumber(std::string_view text) {
    if (!LanguageUsesArabicDigits() || IsBlank(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    size_t start = 0;
    for (;;) {
        // Only ' ' separates words, so in "a\n5" the 5 belongs to a word starting with a letter
        // and stays. Two blanks in a row enclose an empty word, which keeps both.
        const size_t blank = text.find(' ', start);
        out += ReplaceNumbers(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        out += ' ';
        start = blank + 1;
    }
    return out;
}

std::string LocalizeNumbers::LocalizeNumber(int number) { return LocalizeNumber(std::to_string(number)); }

}  // namespace Localization
