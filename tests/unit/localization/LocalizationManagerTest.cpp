/*
 * Runs a LocalizationManager against small tables: lookups by key, placeholder filling, a language
 * without a table, and damaged files. The fixture points resource loading at a temporary folder,
 * so a test writes its table first and creates the manager second, because creation is what loads
 * it. Lookups then go through the manager, and the captured log shows which problems were
 * reported. The shared instance and the language change event are static, so the order in which
 * managers are created decides which one gets the table.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationManager.h"
#include "TableFixture.h"

using Managers::LocalizationManager;
using localization_test::TableFixture;

namespace {

class Lookup : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Order matters here: tests reach two_lines by its position 1, and the last entry repeats
        // the first key so that the earlier value has to win.
        WriteTable({{"mission_accomplished", "أحسنت! أنجزت المهمة"},
                    {"two_lines", "السطر الأول<br>السطر الثاني"},
                    {"points_earned", "ربحت {0} نقطة في {1} دقيقة"},
                    {"three_args", "{0} و {1} و {2}"},
                    {"mission_accomplished", "نسخة ثانية لا تُقرأ"}});
        manager = MakeManager();
    }
    LocalizationManager* manager = nullptr;
};

TEST_F(Lookup, TheFirstManagerLoadsTheTableAtCreationAndRaisesTheChange) {
    EXPECT_EQ(LocalizationManager::instance.Get(), manager);
    EXPECT_TRUE(manager->GetIsReady());
    EXPECT_EQ(manager->currentLanguage, "arabic");
    EXPECT_TRUE(manager->IsRTL());
    EXPECT_TRUE(manager->IsArabic());
    // The duplicate is dropped: four entries in resource order.
    ASSERT_EQ(manager->LocalizedText().size(), 4u);
    EXPECT_EQ(manager->LocalizedText()[1].key, "two_lines");

    int raised = 0;
    // The event is static and the callback captures a local, so the listener has to be removed
    // before the test returns.
    LocalizationManager::OnLanguageChange.AddListener(this, [&] { ++raised; });
    LocalizationManager* second = MakeManager("Second");
    EXPECT_EQ(LocalizationManager::instance.Get(), manager);
    EXPECT_FALSE(second->GetIsReady());
    EXPECT_EQ(raised, 0);
    manager->GetLangStringsCallback({{"start", "ابدأ"}});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->GetLocalizedTextValue("start", ""), "ابدأ");
    // The new list replaces the table instead of adding to it, so a key from the first table now
    // gives its default.
    EXPECT_EQ(manager->GetLocalizedTextValue("two_lines", ""), "");
    LocalizationManager::OnLanguageChange.RemoveListener(this);
}

TEST_F(Lookup, KeysAreLowerCasedAndMissingKeysGiveTheDefault) {
    struct Case {
        const char* key;
        const char* fallback;
        std::string expected;
    };
    // A null key gives a marker text of its own, while an empty key counts as missing and gives
    // the default.
    const Case cases[] = {
        {"Mission_Accomplished", "", "أحسنت! أنجزت المهمة"},
        {"MISSION_ACCOMPLISHED", "غير مستعمل", "أحسنت! أنجزت المهمة"},
        {"no_such_key", "", ""},
        {"no_such_key", "النص الأصلي", "النص الأصلي"},
        {nullptr, "", "'Null'"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->GetLocalizedTextValue(c.key, c.fallback), c.expected) << (c.key ? c.key : "(null)");
}

TEST_F(Lookup, ALineBreakTagBecomesALineFeedAndTheTableKeepsThatForm) {
    // The tag is converted at the first lookup, not at loading, so the stored value is checked
    // both before and after that call.
    EXPECT_EQ(manager->LocalizedText()[1].value, "السطر الأول<br>السطر الثاني");
    EXPECT_EQ(manager->GetLocalizedTextValue("two_lines", ""), "السطر الأول\nالسطر الثاني");
    EXPECT_EQ(manager->LocalizedText()[1].value, "السطر الأول\nالسطر الثاني");
    EXPECT_EQ(manager->GetLocalizedTextValue("Two_Lines", ""), "السطر الأول\nالسطر الثاني");
}

TEST_F(Lookup, ArgumentsFillThePlaceholdersAndTheDigitsTurnArabicIndic) {
    EXPECT_EQ(manager->GetLocalizedTextValueArgs("Points_Earned", {"12", "3"}), "ربحت ١٢ نقطة في ٣ دقيقة");
    EXPECT_EQ(manager->GetLocalizedTextValueArgs("no_such_key", {"1"}), "");
    EXPECT_FALSE(log.Contains("does not match"));
}

TEST_F(Lookup, PlaceholdersWithoutArgumentsStayAsWrittenWithOneWarning) {
    // Only {0} has an argument. The other placeholders keep their Western digits, as number
    // conversion skips words that start with a brace.
    EXPECT_EQ(manager->GetLocalizedTextValueArgs("three_args", {"7"}), "٧ و {1} و {2}");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("The text of \"three_args\" does not match its 1 arguments: no argument for {1}; "
                             "no argument for {2}"));
    // Extra arguments are simply not used.
    EXPECT_EQ(manager->GetLocalizedTextValueArgs("three_args", {"1", "2", "3", "4"}), "١ و ٢ و ٣");
}

TEST_F(TableFixture, BeforeATableIsLoadedALookupGivesTheKeyOrTheDefault) {
    // A manager that is not the shared one has no table.
    WriteTable({{"start", "ابدأ"}});
    MakeManager();
    LocalizationManager* idle = MakeManager("Idle");
    ASSERT_FALSE(idle->GetIsReady());
    EXPECT_EQ(idle->GetLocalizedTextValue("Start", ""), "Start");
    EXPECT_EQ(idle->GetLocalizedTextValue("Start", "البداية"), "البداية");
    // Without a table this call gives the key in lower case, whereas the plain lookup gives it as
    // it was passed.
    EXPECT_EQ(idle->GetLocalizedTextValueArgs("Start", {}), "start");
}

TEST_F(TableFixture, AnotherLanguageWithoutATableFallsBackToArabic) {
    WriteTable({{"start", "ابدأ"}});
    LocalizationManager* manager = MakeManager();
    manager->currentLanguage = "english";
    manager->LoadDefaultLang();
    EXPECT_TRUE(log.Contains("No resource \"LocalizationData/Text_Localization_english\""));
    EXPECT_EQ(manager->GetLocalizedTextValue("start", ""), "ابدأ");
    // Direction follows currentLanguage, not the table that was loaded: Arabic text is in use
    // here, yet the answer is false.
    EXPECT_FALSE(manager->IsRTL());
    EXPECT_FALSE(manager->IsArabic());
    manager->currentLanguage = "AR";
    EXPECT_TRUE(manager->IsArabic());
}

TEST_F(TableFixture, ADamagedOrMissingTableLeavesAReadyEmptyTableAndOneErrorLine) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "", "No resource \"LocalizationData/Text_Localization_arabic\""},
        {"not JSON", "{\"Result\": [", "The text table \"LocalizationData/Text_Localization_arabic\" cannot be read"},
        {"wrong shape", "[1, 2, 3]", "The text table \"LocalizationData/Text_Localization_arabic\" cannot be read"},
        {"Result not a list", "{\"Result\": 5}", "has damaged entries"},
        {"entry without key", "{\"Result\": [{\"value\": \"x\"}, {\"key\": \"start\", \"value\": \"ابدأ\"}]}",
         "skipped 1 entries without a key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder / "LocalizationData");
        if (!c.text.empty()) WriteRaw(c.text);
        log.Clear();
        // With a world for each row, the manager goes away at the end of the pass, so the next one
        // is the first again and loads at creation.
        engine::World fresh;
        auto* manager = fresh.CreateGameObject("Localization")->AddComponent<LocalizationManager>();
        EXPECT_TRUE(manager->GetIsReady());
        EXPECT_TRUE(log.Contains(c.logged));
        // The last row finds the key in its table and the others fall back to the default. Both
        // are the same word, so one expectation serves every row.
        EXPECT_EQ(manager->GetLocalizedTextValue("start", "ابدأ"), "ابدأ");
    }
}

}  // namespace
