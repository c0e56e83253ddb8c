#pragma once
// Reads a command line one option at a time for the executables' own parsers, so that each
// option may be written "--name value" or "--name=value" and every executable answers --version
// the same way.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> args) : args_(std::move(args)) {}

    // Moves to the next argument and gives its name: the whole argument, or for "--name=value"
    // the part before '='. False when none is left.
    bool Next(std::string& name);
    // The current option's value: the text after '=', else the next argument (which it then
    // consumes). False when the option has neither.
    bool TakeValue(std::string& value);
    // The current option was written "--name=value" and the value was not taken: an error for an
    // option that takes none.
    bool HasUnusedValue() const { return attached_ && !valueTaken_; }

    // "marvolt-rooms 1.2.0\n": what each executable prints for --version.
    static std::string VersionText(std::string_view program);

private:
    std::vector<std::string> args_;
    std::size_t next_ = 0;
    bool attached_ = false;
    bool valueTaken_ = false;
    std::string attachedValue_;
};

}  // namespace engine
