#pragma once
// Gives a test an X display: the one in $DISPLAY, or else a private Xvfb server started for the
// test's run and stopped after it (so these tests run the same in a terminal, under xvfb-run or
// in CI). Available() is false when there is neither; such tests skip.
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace frontend_test {

class VirtualDisplay {
public:
    static VirtualDisplay& Get() {
        static VirtualDisplay display;
        return display;
    }
    bool Available() const { return available_; }

private:
    VirtualDisplay() {
        if (const char* d = getenv("DISPLAY"); d && *d) {
            available_ = true;
            return;
        }
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            // The server goes with the test run, even one that crashes or is killed.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        ssize_t n = server_ > 0 ? read(fds[0], number, sizeof number - 1) : -1;
        close(fds[0]);
        if (n <= 0) return;
        std::string display = ":" + std::string(number, size_t(n));
        while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
        setenv("DISPLAY", display.c_str(), 1);
        available_ = true;
    }
    ~VirtualDisplay() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    bool available_ = false;
    pid_t server_ = -1;
};

}  // namespace frontend_test
