#pragma once
// Turns the Western digits of a text into Arabic-Indic digits (U+0660..U+0669) when the active
// language is Arabic, word by word: a word (the text between single blanks) is converted only
// when it starts with a digit or a minus sign, so "12:30" and "-5" are converted while "x12" and
// "(12)" stay as written. Runs of blanks survive unchanged.
#include <string>
#include <string_view>

namespace Localization {

class LocalizeNumbers {
public:
    static std::string LocalizeNumber(std::string_view text);
    static std::string LocalizeNumber(int number);
    // The word with every ASCII digit replaced, if CheckFirstDigit; otherwise the word itself.
    static std::string ReplaceNumbers(std::string_view word);
    // The word is not empty and starts with '-' or an ASCII digit.
    static bool CheckFirstDigit(std::string_view word);

private:
    // The manager's language ("ar" or "arabic" in any case); Arabic when there is no manager.
    static bool LanguageUsesArabicDigits();
    static bool IsBlank(std::string_view text);
};

}  // namespace Localization
