// Filling placeholders: the usual forms, and a text whose alignment asks for more padding than any
// label could show (found by fuzzing the text table: "{0,001407895304}" made 1.4 GB of spaces).
#include <gtest/gtest.h>

#include "localization/CompositeFormat.h"

namespace {

using Localization::CompositeFormat;

TEST(CompositeFormat, FillsIndexesAlignmentsAndBracesAndRefusesHugeWidths) {
    struct Case {
        const char* pattern;
        const char* text;
        bool problem;
    };
    const Case cases[] = {
        {"{0} و {1}", "a و bb", false},
        {"[{0,4}]", "[   a]", false},
        {"[{1,-4}]", "[bb  ]", false},
        {"{{{0}}}", "{a}", false},
        {"{0:N}", "a", false},
        {"[{0,999999}]", nullptr, false},  // the widest alignment taken: a million less one
        {"[{0,1000000}]", "[{0,1000000}]", true},
        {" {0,001407895304}", " {0,001407895304}", true},
        {"{0,-2147483648}", "{0,-2147483648}", true},
        {"{2}", "{2}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const CompositeFormat::Result result = CompositeFormat::Fill(c.pattern, {"a", "bb"});
        if (c.text) {
            EXPECT_EQ(result.text, c.text);
        } else {
            EXPECT_EQ(result.text.size(), 999999u + 2);
        }
        EXPECT_EQ(!result.problem.empty(), c.problem) << result.problem;
    }
}

}  // namespace
