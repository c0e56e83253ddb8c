/*
 * Spawns a child with its output sent to a file, then polls that file until the child proves
 * ready, exits or runs out of time. The constructor does all of this, so the object is either
 * started or stopped with error_ set when it returns. pid_ is positive only while there is a child
 * left to reap, and port_ is nonzero only after readiness was seen; Stop and ReapIfExited rely on
 * the first, Started() on the second.
 */
#include "support/ServiceProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
constexpr char kAnnouncement[] = "listening on ";

// Drops inherited entries whose name is in `extra` before appending the new ones, so that a
// variable does not appear twice with two values.
std::vector<std::string> MergedEnvironment(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& [key, value] : extra) replaced = replaced || key == name;
        if (!replaced) merged.push_back(text);
    }
    for (const auto& [key, value] : extra) merged.push_back(key + "=" + value);
    return merged;
}

// The pointers lead into the strings' own buffers, so `texts` must stay alive and unchanged until
// the spawn. The closing null marks the end of the list, as posix_spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Follows the shell's convention: an exit code is kept as it is, and death by SIGTERM (15) gives
// 143.
int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string TemporaryOutputPath() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marvolt-service-XXXXXX").string();
    // mkstemp fills in the X's in place and creates the file. The descriptor is not needed, since
    // the child opens the file by its path.
    int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    return pattern;
}

}  // namespace

ServiceProcess::ServiceProcess(Options options) : options_(std::move(options)) {
    outputPath_ = options_.outputPath;
    if (outputPath_.empty()) {
        outputPath_ = TemporaryOutputPath();
        ownsOutput_ = true;
    }
    // Stop leaves error_ alone, so the reason for a failed wait stays readable.
    if (Spawn() && !WaitForAddress(options_.startTimeoutSeconds)) Stop();
}

ServiceProcess::~ServiceProcess() {
    Stop();
    if (ownsOutput_) std::remove(outputPath_.c_str());
}

bool ServiceProcess::Spawn() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicating stdout, rather than opening the file again, makes both streams share one file
    // position, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> argv{options_.executable};
    argv.insert(argv.end(), options_.args.begin(), options_.args.end());
    std::vector<std::string> envp = MergedEnvironment(options_.env);
    auto argvPointers = Pointers(argv), envPointers = Pointers(envp);
    // posix_spawn returns the error number itself instead of setting errno, and takes the
    // executable as a path without searching PATH.
    int result = posix_spawn(&pid_, options_.executable.c_str(), &actions, nullptr, argvPointers.data(),
                             envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        pid_ = -1;
        error_ = "cannot start " + options_.executable + ": " + std::strerror(result);
        return false;
    }
    return true;
}

bool ServiceProcess::WaitForAddress(double timeoutSeconds) {
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    while (Clock::now() < deadline) {
        std::string output = Output();
        // The ready text is looked for before the exit check, so a program that printed it and
        // then ended at once can still count as started.
        if (!options_.readyText.empty() && output.find(options_.readyText) != std::string::npos) {
            host_ = "127.0.0.1";
            port_ = options_.knownPort;
            return true;
        }
        std::size_t at = options_.readyText.empty() ? output.find(kAnnouncement) : std::string::npos;
        std::size_t end = at == std::string::npos ? at : output.find('\n', at);
        if (end != std::string::npos) {
            std::string address = output.substr(at + std::strlen(kAnnouncement), end - at - std::strlen(kAnnouncement));
            // The last colon separates the port, so a host with colons of its own stays whole:
            // "[::1]:8080" gives "[::1]" and 8080.
            std::size_t colon = address.rfind(':');
            host_ = address.substr(0, colon);
            port_ = colon == std::string::npos ? 0 : std::atoi(address.c_str() + colon + 1);
            if (port_ > 0) return true;
            error_ = "unreadable address line: " + address;
            return false;
        }
        if (ReapIfExited()) {
            error_ = options_.executable + " exited with code " + std::to_string(exitCode_) + ":\n" + output;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    error_ = options_.executable + " did not announce its address in time:\n" + Output();
    return false;
}

bool ServiceProcess::ReapIfExited() {
    if (pid_ <= 0) return true;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs. Once it is reaped, pid_ is
    // cleared so that no later signal goes to a process that got the same number.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    exitCode_ = DecodeStatus(status);
    pid_ = -1;
    return true;
}

std::string ServiceProcess::Output() const {
    std::ifstream in(outputPath_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ServiceProcess::Stop() {
    // Makes repeated calls harmless: the destructor can follow an explicit Stop and gets the
    // stored code.
    if (pid_ <= 0) return exitCode_;
    kill(pid_, SIGTERM);
    auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!ReapIfExited()) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            int status = 0;
            // This wait may block, since SIGKILL cannot be caught or ignored; it also keeps the
            // child from staying a zombie.
            waitpid(pid_, &status, 0);
            exitCode_ = DecodeStatus(status);
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    port_ = 0;
    return exitCode_;
}

}  // namespace testing_support
