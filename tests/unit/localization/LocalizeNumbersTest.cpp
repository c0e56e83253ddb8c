#include <gtest/gtest.h>

#include "localization/LocalizeNumbers.h"
#include "TableFixture.h"

using Localization::LocalizeNumbers;

namespace {

struct DigitCase {
    std::string in;
    std::string out;
};

TEST(LocalizeNumbers, TurnsTheDigitsOfWordsThatStartWithADigitOrAMinus) {
    const DigitCase cases[] = {
        {"نقاط 12", "نقاط ١٢"},
        {"12:30", "١٢:٣٠"},
        {"-5", "-٥"},
        {"0123456789", "٠١٢٣٤٥٦٧٨٩"},
        {"x12", "x12"},
        {"(12)", "(12)"},
        {"   ", "   "},
        {"", ""},
        {"a  7", "a  ٧"},     // a run of blanks survives
        {" 7 ", " ٧ "},       // leading and trailing blanks too
        {"7\tx8", "٧\tx٨"},  // a tab does not end a word: one word, starting with a digit
        {"3x", "٣x"},
        {"-", "-"},
        {"٣4", "٣4"},         // an Arabic-Indic first digit is not a Western one
    };
    for (const DigitCase& c : cases) EXPECT_EQ(LocalizeNumbers::LocalizeNumber(c.in), c.out) << "[" << c.in << "]";
    EXPECT_EQ(LocalizeNumbers::LocalizeNumber(-250), "-٢٥٠");
    EXPECT_EQ(LocalizeNumbers::LocalizeNumber(0), "٠");
    EXPECT_TRUE(LocalizeNumbers::CheckFirstDigit("-x"));
    EXPECT_FALSE(LocalizeNumbers::CheckFirstDigit(""));
    EXPECT_EQ(LocalizeNumbers::ReplaceNumbers("x12"), "x12");
}

class DigitsPerLanguage : public localization_test::TableFixture {};

TEST_F(DigitsPerLanguage, OnlyArabicTurnsDigits) {
    WriteTable({});
    auto* manager = MakeManager();
    manager->currentLanguage = "english";
    EXPECT_EQ(LocalizeNumbers::LocalizeNumber("نقاط 12"), "نقاط 12");
    manager->currentLanguage = "Ar";
    EXPECT_EQ(LocalizeNumbers::LocalizeNumber("نقاط 12"), "نقاط ١٢");
}

}  // namespace
