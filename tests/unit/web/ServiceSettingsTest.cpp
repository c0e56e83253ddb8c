// The service's command line and settings file.
#include <gtest/gtest.h>

#include <fstream>

#include "services/web/ServiceOptions.h"
#include "services/web/ServiceSettings.h"
#include "support/TempFolder.h"

namespace {

using web::ServiceOptions;
using web::ServiceSettings;

// Turns argument lists into ServiceOptions, and a JSON file plus an optional environment key into
// ServiceSettings, then checks the result. Both parsers report failure the same way: the result is
// empty and the error string passed in is filled. The option tests pass plain lists of strings,
// while the settings tests use a fixture that first writes the JSON text to a temporary folder.
TEST(ServiceOptions, ReadsEveryOption) {
    std::string error;
    auto options = ServiceOptions::Parse({"--port", "0", "--db", "x.db", "--settings", "s.json", "--host", "::1"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->db, "x.db");
    EXPECT_EQ(options->settingsPath, "s.json");
    EXPECT_EQ(options->host, "::1");
    EXPECT_TRUE(ServiceOptions::Parse({"--help"}, error)->help);
    EXPECT_TRUE(ServiceOptions::Parse({"--version"}, error)->version);

    // The connection string holds an equals sign of its own, so an argument may be split only at
    // its first one. An empty --settings= is accepted, though an empty --db= is refused below.
    options = ServiceOptions::Parse({"--port=0", "--db=postgres://u@h/db?sslmode=require", "--settings=", "--host=::1"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->db, "postgres://u@h/db?sslmode=require");
    EXPECT_EQ(options->settingsPath, "");
    EXPECT_EQ(options->host, "::1");
}

// A missing --db is enough to fail, so the lists about a bad port or an unknown option carry one;
// otherwise they would be refused for the wrong reason.
TEST(ServiceOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--db"}, {"--port", "65536", "--db", "x"}, {"--port", "12a", "--db", "x"}, {"--port", "-1", "--db", "x"},
        {"--verbose", "--db", "x"}, {"--port", "80"}, {"--port=x", "--db=x"}, {"--db="}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ServiceOptions::Parse(args, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

class ServiceSettingsTest : public testing::Test {
protected:
    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // the file closed before the path is returned. Each call replaces the same file.
    std::string Write(const std::string& text) {
        std::string path = (folder_ / "settings.json").string();
        std::ofstream(path) << text;
        return path;
    }
    testing_support::TempFolder folder_;
};

TEST_F(ServiceSettingsTest, FileGivesEverySetting) {
    std::string error;
    auto settings = ServiceSettings::Load(
        Write(R"({"api_key":"k1","public_base_url":"https://example.org/","io_threads":3,"worker_threads":4,)"
              R"("hash_threads":5,"max_connections":500,"database_connections":7})"),
        nullptr,
        error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->apiKey, "k1");
    EXPECT_EQ(settings->publicBaseUrl, "https://example.org");
    EXPECT_EQ(settings->ioThreads, 3);
    EXPECT_EQ(settings->workerThreads, 4);
    EXPECT_EQ(settings->hashThreads, 5);
    EXPECT_EQ(settings->maxConnections, 500);
    EXPECT_EQ(settings->databaseConnections, 7);
}

// An empty path means no file, and an empty environment key counts as none, so the file's key
// stays in force.
TEST_F(ServiceSettingsTest, EnvironmentKeyOverridesTheFile) {
    std::string error;
    EXPECT_EQ(ServiceSettings::Load(Write(R"({"api_key":"file"})"), "env", error)->apiKey, "env");
    EXPECT_EQ(ServiceSettings::Load("", "env", error)->apiKey, "env");
    EXPECT_EQ(ServiceSettings::Load(Write(R"({"api_key":"file"})"), "", error)->apiKey, "file");
}

TEST_F(ServiceSettingsTest, RefusesToStartWithoutAKeyOrWithABadFile) {
    struct Case {
        const char* file;  // null: no file
        const char* errorPart;
    };
    // The refused numbers sit just outside their ranges: 65 against 1 to 64, 0 where at least 1 is
    // needed, -1 where 0 is still allowed.
    const Case cases[] = {
        {nullptr, "no API key"},
        {"{}", "no API key"},
        {R"({"api_key":""})", "no API key"},
        {"{", "not valid JSON"},
        {"[1]", "JSON object"},
        {R"({"api_key":"k","apikey":"typo"})", "unknown setting \"apikey\""},
        {R"({"api_key":5})", "must be a string"},
        {R"({"api_key":"k","io_threads":0})", "io_threads"},
        {R"({"api_key":"k","worker_threads":"2"})", "worker_threads"},
        {R"({"api_key":"k","hash_threads":65})", "\"hash_threads\" must be a whole number from 1 to 64"},
        {R"({"api_key":"k","database_connections":0})", "\"database_connections\" must be a whole number from 1 to 64"},
        {R"({"api_key":"k","max_connections":-1})", "\"max_connections\" must be a whole number from 0 to 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        std::string error;
        EXPECT_FALSE(ServiceSettings::Load(c.file ? Write(c.file) : "", nullptr, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    std::string error;
    // A key is supplied here, so the unreadable file is the only reason left to refuse.
    EXPECT_FALSE(ServiceSettings::Load((folder_ / "missing.json").string(), "k", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
