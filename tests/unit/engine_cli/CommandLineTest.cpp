#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/cli/CommandLine.h"

namespace {

using engine::CommandLine;

// Reads a command line as a parser whose options all take a value would, except those named
// in `switches`: one "name=value" (or "name" for a switch, "name!" when its value is missing,
// "name=value?" when a switch was given a value) per option.
std::vector<std::string> Read(std::vector<std::string> args, const std::vector<std::string>& switches = {}) {
    CommandLine line(std::move(args));
    std::vector<std::string> read;
    std::string name;
    while (line.Next(name)) {
        const bool isSwitch = std::find(switches.begin(), switches.end(), name) != switches.end();
        std::string value;
        if (isSwitch) read.push_back(line.HasUnusedValue() ? name + "=?" : name);
        else read.push_back(line.TakeValue(value) ? name + "=" + value : name + "!");
    }
    return read;
}

TEST(CommandLine, TakesAValueAfterEqualsOrAsTheNextArgument) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {{"--port", "80", "--db=x.db"}, {"--port=80", "--db=x.db"}},
        {{"--db="}, {"--db="}},                              // an empty value is still a value
        {{"--url=http://h/?a=b"}, {"--url=http://h/?a=b"}},  // only the first '=' separates
        {{"--db", "--port=1"}, {"--db=--port=1"}},           // a value is taken as written
        {{"--port"}, {"--port!"}},
        {{"-p=1", "2"}, {"-p=1=2"}},                         // a short option keeps its '='
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.args), c.read) << testing::PrintToString(c.args);
}

TEST(CommandLine, TellsASwitchGivenAValue) {
    EXPECT_EQ(Read({"--headless", "--headless=1", "--seconds", "2"}, {"--headless"}),
              (std::vector<std::string>{"--headless", "--headless=?", "--seconds=2"}));
}

TEST(CommandLine, VersionTextNamesTheProgramAndItsVersion) {
    const std::string text = CommandLine::VersionText("marvolt-rooms");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(marvolt-rooms \d+\.\d+\.\d+\n)"))) << text;
}

}  // namespace
