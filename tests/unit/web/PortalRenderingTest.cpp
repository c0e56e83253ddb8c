// The portal's pieces that turn stored actions into what a parent reads: escaping and holes of
// the page templates, form fields, dates, sentences and the activity chart.
#include <gtest/gtest.h>

#include "services/web/portal/ActionSentence.h"
#include "services/web/portal/ActivityChart.h"
#include "services/web/portal/FormFields.h"
#include "services/web/portal/HtmlTemplate.h"
#include "services/web/portal/MissionTitles.h"
#include "services/web/portal/PortalDates.h"
#include "services/web/portal/SkillReport.h"

namespace {

using web::HtmlTemplate;

// Two braces insert a value escaped, three insert it as it is, and a name without a value leaves
// nothing. The name's value itself holds {{piece}}, which has to come out as text: filled values
// are not scanned again, or a user could pull other values into the page.
TEST(PortalRenderingTest, TemplateEscapesTextsAndNeverReadsHolesInsideValues) {
    const std::string page = HtmlTemplate::Fill("<p title=\"{{name}}\">{{name}}</p>{{{piece}}}{{missing}}.",
                                                {{"name", "<script>\"a\" & 'b' {{piece}}"}, {"piece", "<b>x</b>"}});
    EXPECT_EQ(page,
              "<p title=\"&lt;script&gt;&quot;a&quot; &amp; &#39;b&#39; {{piece}}\">&lt;script&gt;&quot;a&quot; &amp; "
              "&#39;b&#39; {{piece}}</p><b>x</b>.");
    // Bytes that are not UTF-8 never reach the page as they are.
    EXPECT_EQ(HtmlTemplate::Fill("{{v}}", {{"v", std::string("a\xff\0b", 4)}}), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
    // An opening without its closing braces is plain text and is kept.
    EXPECT_EQ(HtmlTemplate::Fill("open {{ never closed", {}), "open {{ never closed");
}

TEST(PortalRenderingTest, FormFieldsAreDecoded) {
    // The input mixes the cases: + is a space while %2B is a real plus, a field may have an empty
    // value or no equals sign, a name may repeat, and a broken escape such as %zz or a cut %4
    // stays as written.
    web::FormFields form("email=ada%40example.org&password=a+b%2Bc%3D&empty=&flag&email=second&bad=%zz%4");
    EXPECT_EQ(form.Get("email"), "ada@example.org") << "the first value counts";
    EXPECT_EQ(form.Get("password"), "a b+c=");
    EXPECT_EQ(form.Get("empty"), "");
    EXPECT_EQ(form.Get("flag"), "");
    EXPECT_EQ(form.Get("bad"), "%zz%4");
    EXPECT_EQ(form.Get("absent"), "");
    // Names are decoded as well as values, so a field is asked for by its readable name.
    EXPECT_EQ(web::FormFields("%D8%B3%D8%A7%D8%B1%D8%A9=1").Get("سارة"), "1");
}

// Ticks count from the first day of year 1, and a day runs from its first tick up to, but not
// including, the first tick of the next.
TEST(PortalRenderingTest, TicksBecomeUtcDates) {
    constexpr std::int64_t kUnixEpoch = 621355968000000000LL;
    constexpr std::int64_t kDay = web::PortalDates::kTicksPerDay;
    EXPECT_EQ(web::PortalDates::DateOfTicks(0), "0001-01-01");
    EXPECT_EQ(web::PortalDates::DateOfTicks(kUnixEpoch), "1970-01-01");
    // One tick before the epoch belongs to the day before, so the division must not round up.
    EXPECT_EQ(web::PortalDates::DateOfTicks(kUnixEpoch - 1), "1969-12-31");
    // 2024-02-29 is Unix day 19782; its last tick is still that day.
    EXPECT_EQ(web::PortalDates::DateOfTicks(kUnixEpoch + 19782 * kDay), "2024-02-29");
    EXPECT_EQ(web::PortalDates::DateOfTicks(kUnixEpoch + 19783 * kDay - 1), "2024-02-29");
    EXPECT_EQ(web::PortalDates::DateOfTicks(kUnixEpoch + 19783 * kDay), "2024-03-01");
    // The day comes first and neither number is padded: 1 March reads 1/3.
    EXPECT_EQ(web::PortalDates::MonthAndDayOfDay(web::PortalDates::DayOfTicks(kUnixEpoch + 19783 * kDay)), "1/3");
}

// The titles come from the game's own assets, so renaming mission 1 or 7 there changes the
// sentences expected here. The mission number may be a JSON number or a string; an unknown number
// or unreadable data gives the general sentence without a title.
TEST(PortalRenderingTest, LearningActionsReadAsSentencesAndOthersNot) {
    const web::MissionTitles titles = web::MissionTitles::Load(MARVOLT_SOURCE_ASSETS);
    struct Case {
        const char* type;
        // The raw text as it was logged. The Feeling case needs the x delimiter because its data
        // contains a parenthesis followed by a quote, which would end a plain raw string early.
        const char* data;
        const char* sentence;  // null: not a learning action
    } cases[] = {
        {"CompletedQuest", R"({"questID":1,"level":0})", "أكمل المهمة «ارفع العلم»."},
        {"CompletedQuest", R"({"questID":"7"})", "أكمل المهمة «ابنِ الدفيئة»."},
        {"CompletedQuest", R"({"questID":999})", "أكمل مهمة."},
        {"CompletedQuest", "not json", "أكمل مهمة."},
        {"CompleteOnlineLevel", R"({"RoomID" : "r-2026-1-2","Level" : "1"})", "أكمل مع لاعب آخر المرحلة «ادفعا الصخرة معًا» عبر الإنترنت."},
        {"Feeling", R"x({"Choice" : "angryToggle","Time(seconds)" : "1.5"})x", "اختار في نافذة المشاعر أنه يشعر بأنه غاضب."},
        {"Feeling", R"({"Choice" : "<b>odd</b>"})", "اختار شعورًا في نافذة المشاعر."},
        {"DonateMarvoltite", R"({"DonateMarvoltite" : "True"})", "وافق على التبرع بالمارفولتيت للمستعمرة."},
        {"DonateMarvoltite", R"({"DonateMarvoltite" : "False"})", "قرر ألا يتبرع بالمارفولتيت للمستعمرة."},
        {"WrongAnswer", "{}", "أجاب إجابة خاطئة عن سؤال."},
        {"CollectItem", "{}", nullptr},
        {"StartGame", "{}", nullptr},
    };
    for (const Case& c : cases) {
        web::LoggedAction action;
        action.type = c.type;
        action.data = c.data;
        auto sentence = web::ActionSentence::Describe(action, titles);
        // A missing sentence turns into "(none)", so it shows up as a failed comparison and an
        // empty optional is never read.
        if (c.sentence) EXPECT_EQ(sentence.value_or("(none)"), c.sentence) << c.type << " " << c.data;
        else EXPECT_FALSE(sentence) << c.type;
    }
}

TEST(PortalRenderingTest, SkillSentencesGiveTheCountsTheStarsRestOn) {
    // Seven right out of nine is about 0.78, past a half but below four fifths, hence two stars.
    // Three feelings also give two.
    auto lines = web::SkillReport::Build({{"CorrectAnswer", 7}, {"WrongAnswer", 2}, {"Feeling", 3}, {"TryAgain", 1}});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].key, "critical_thinking");
    EXPECT_EQ(lines[0].stars, 2);
    EXPECT_NE(lines[0].basis.find("7 مرة من أصل 9"), std::string::npos) << lines[0].basis;
    EXPECT_EQ(lines[3].key, "self_awareness");
    EXPECT_EQ(lines[3].stars, 2);
    EXPECT_NE(lines[3].basis.find("3"), std::string::npos);
    // Without any puzzle action there is no share to state, so the line has a sentence of its own
    // in place of counts.
    EXPECT_EQ(lines[1].stars, 0);
    EXPECT_EQ(lines[1].basis, "لم يفتح لغز الصندوق المقفل بعد.");
}

// The window is today and the 29 days before it. Each day gets a bar even when it has no entry:
// two entries fall inside the window, yet 30 bars are expected.
TEST(PortalRenderingTest, ChartHasOneBarPerDayOfTheWindowOnly) {
    constexpr std::int64_t kToday = 740000;
    // An entry is the day, its actions and its minutes. The two with 99 lie one day outside either
    // end, so a window that is off by one would show them.
    const std::string svg = web::ActivityChart::Svg(
        {{kToday, 12, 9}, {kToday - 29, 3, 2}, {kToday - 30, 99, 99}, {kToday + 1, 99, 99}}, kToday);
    std::size_t bars = 0;
    // Bars are counted by their tag, so a rectangle drawn for anything else, such as a background,
    // would break the count.
    for (std::size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1)) ++bars;
    EXPECT_EQ(bars, 30u);
    EXPECT_NE(svg.find(web::PortalDates::DateOfDay(kToday) + ": 9 دقيقة لعب، 12 نشاط"), std::string::npos);
    EXPECT_NE(svg.find(web::PortalDates::DateOfDay(kToday - 29) + ": 2 دقيقة لعب، 3 نشاط"), std::string::npos);
    EXPECT_EQ(svg.find(" 99 "), std::string::npos) << "days outside the window are left out";
    // The total adds only the days shown: 9 and 2 minutes make 11.
    EXPECT_NE(svg.find("ومجموعها 11 دقيقة"), std::string::npos);
}

}  // namespace
