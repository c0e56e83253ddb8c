// Every executable answers --version with its name and the one version of the build.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {
namespace fs = std::filesystem;

// Runs each built program through the shell and matches its whole output against its own name and
// a three-part number. The first version matched becomes the reference for the later ones, so the
// programs are compared with one another and not with a fixed number.
struct Answer {
    int exitCode = -1;
    std::string output;
};

Answer RunCommand(const std::string& command) {
    Answer answer;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return answer;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) answer.output += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, so the exit code has to be unpacked from it; an end by signal
    // has none and gives -1.
    answer.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return answer;
}

TEST(Version, EachExecutableNamesItselfAndTheSameVersion) {
    std::string version;
    for (const char* program : {"marvolt", "marvolt-service", "marvolt-rooms"}) {
        const fs::path exe = fs::path(MARVOLT_BIN_DIR) / program;
        if (!fs::exists(exe)) {
            ADD_FAILURE() << exe << " was not built";
            continue;
        }
        const Answer answer = RunCommand("'" + exe.string() + "' --version 2>&1");
        EXPECT_EQ(answer.exitCode, 0) << program;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(answer.output, match, std::regex(std::string(program) + R"( (\d+\.\d+\.\d+)\n)")))
            << answer.output;
        if (version.empty()) version = match[1];
        EXPECT_EQ(match[1], version) << program;
    }
}

}  // namespace
