#pragma once
// Gives a test an X display: the one in $DISPLAY, or else a private Xvfb server started for the
// test's run and stopped after it (so these tests run the same in a terminal, under xvfb-run or
// in CI). Available() is false when there is neither; such tests skip.
#include <errno.h>
#include <fcntl.h>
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
        // Many test processes start their servers at once; a start that loses a race for a
        // display number, or is cut short, is tried again.
        for (int attempt = 0; attempt < 3 && !available_; ++attempt) {
            const std::string display = StartServer();
            if (display.empty()) continue;
            setenv("DISPLAY", display.c_str(), 1);
            available_ = true;
        }
    }

    // ":N" of a private server that is up, or "" (and no server) if it did not come up.
    std::string StartServer() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return "";
        server_ = fork();
        if (server_ == 0) {
            // The server goes with the test run, even one that crashes or is killed.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int writeEnd = dup(fds[1]);  // without close-on-exec, for the server
            const std::string fd = std::to_string(writeEnd);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char chunk[16];
        while (server_ > 0 && number.find('\n') == std::string::npos) {
            const ssize_t n = read(fds[0], chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            number.append(chunk, size_t(n));
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (server_ > 0 && !number.empty() && waitpid(server_, nullptr, WNOHANG) == 0) return ":" + number;
        StopServer();
        return "";
    }
    void StopServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        server_ = -1;
    }
    ~VirtualDisplay() { StopServer(); }

    bool available_ = false;
    pid_t server_ = -1;
};

}  // namespace frontend_test
