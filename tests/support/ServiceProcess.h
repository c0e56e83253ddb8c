#pragma once
// Runs one of the project's servers as a child process for a test, and learns its port from
// the line it prints first ("listening on HOST:PORT"). Start it with port 0 so the server picks
// a free one. Another program can be run too, given the text it prints when ready. Everything the process writes (stdout and stderr) goes to a file that Output()
// reads, so the child never blocks on a full pipe. The destructor stops the process (SIGTERM,
// then SIGKILL after 5 s).
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ServiceProcess {
public:
    struct Options {
        std::string executable;
        std::vector<std::string> args;
        // Added to (or replacing in) the test's own environment.
        std::vector<std::pair<std::string, std::string>> env;
        // Where the output goes; a temporary file when empty.
        std::string outputPath;
        double startTimeoutSeconds = 20;
        // For a program that does not announce its address: the text that shows it is ready,
        // and the port it was told to use.
        std::string readyText;
        int knownPort = 0;
    };

    explicit ServiceProcess(Options options);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // True once the process announced its address; otherwise Error() says why not.
    bool Started() const { return port_ != 0; }
    const std::string& Error() const { return error_; }
    int Port() const { return port_; }
    // The host part of the announced address.
    const std::string& Host() const { return host_; }
    pid_t Pid() const { return pid_; }

    // All the process wrote so far.
    std::string Output() const;
    // SIGTERM and wait (SIGKILL after 5 s). The exit code, or 128 + signal; -1 if never started.
    int Stop();

private:
    bool Spawn();
    bool WaitForAddress(double timeoutSeconds);
    bool ReapIfExited();

    Options options_;
    std::string outputPath_;
    bool ownsOutput_ = false;
    pid_t pid_ = -1;
    int exitCode_ = -1;
    int port_ = 0;
    std::string host_;
    std::string error_;
};

}  // namespace testing_support
