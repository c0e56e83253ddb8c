/*
 * Checks how a resource name without an extension is turned into the text of a file under the
 * assets root. The root is shared by the whole process, so the fixture sets it to a temporary
 * folder and clears it after the test. A failed lookup gives nullopt and a log message that tells
 * the reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

using engine::LogCapture;
using engine::Resources;
using testing_support::TempFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        Resources::SetRoot(root.Path());
    }
    void TearDown() override { Resources::SetRoot({}); }
    // An ofstream does not create folders, so the parents are made first.
    void Put(const std::filesystem::path& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }

    TempFolder root;
    LogCapture log;
};

}  // namespace

TEST_F(ResourcesTest, FindsTheFileWithAnyKnownExtension) {
    Put("LocalizationData/Text_Localization_arabic.csv", "key,value\nhello,مرحبا\n");
    Put("Config/settings.json", "{}");
    Put("Notes/readme.txt", "plain");
    EXPECT_EQ(Resources::LoadText("LocalizationData/Text_Localization_arabic"), "key,value\nhello,مرحبا\n");
    EXPECT_EQ(Resources::LoadText("Config/settings"), "{}");
    EXPECT_EQ(Resources::LoadText("Notes/readme"), "plain");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PrefersTxtThenJsonThenCsv) {
    Put("Table.csv", "csv");
    Put("Table.json", "json");
    EXPECT_EQ(Resources::LoadText("Table"), "json");
    // The new file wins on the very next load, so the earlier json result must not be remembered.
    Put("Table.txt", "txt");
    EXPECT_EQ(Resources::LoadText("Table"), "txt");
}

TEST_F(ResourcesTest, DropsAByteOrderMark) {
    // The last hex escape ends at "k", which is not a hex digit, so the mark is exactly three
    // bytes.
    Put("Table.csv", "\xEF\xBB\xBFkey,value\n");
    EXPECT_EQ(Resources::LoadText("Table"), "key,value\n");
}

TEST_F(ResourcesTest, MissingAndEscapingPathsGiveNothing) {
    TempFolder outside;
    std::ofstream(outside / "secret.txt") << "secret";
    const std::string escape = "../" + outside.Path().filename().string() + "/secret";
    EXPECT_EQ(Resources::LoadText("Nothing/Here"), std::nullopt);
    EXPECT_TRUE(log.Contains("No resource \"Nothing/Here\""));
    // In turn: a climb to a neighbouring folder, an absolute path, a climb hidden mid-path ("a/.."
    // is the root, the next ".." leaves it), and no name.
    for (const std::string& path : {escape, outside.Path().string() + "/secret", std::string("a/../../b"), std::string()}) {
        log.Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_TRUE(log.Contains("does not name a file inside the assets")) << path;
    }
}

TEST_F(ResourcesTest, NoRootMeansNoResources) {
    // The file exists, so the nullopt below can come only from the missing root.
    Put("Table.txt", "txt");
    Resources::SetRoot({});
    EXPECT_EQ(Resources::LoadText("Table"), std::nullopt);
    EXPECT_TRUE(log.Contains("no assets folder is set"));
}
