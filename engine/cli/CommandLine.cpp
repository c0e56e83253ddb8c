/*
 * Next splits off an attached value and TakeValue hands it out or consumes the following argument,
 * so call Next first.
 */
#include "engine/cli/CommandLine.h"

#include <fmt/format.h>

namespace engine {

bool CommandLine::Next(std::string& name) {
    if (next_ >= args_.size()) return false;
    const std::string& arg = args_[next_++];
    // Only a long option carries "=value"; "-x=1" or a lone value stays as written.
    const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    // "--name=" counts as attached with an empty value, so TakeValue won't consume the next
    // argument. For "--a=b=c" the value is "b=c".
    attached_ = equals != std::string::npos;
    valueTaken_ = false;
    name = attached_ ? arg.substr(0, equals) : arg;
    attachedValue_ = attached_ ? arg.substr(equals + 1) : std::string();
    return true;
}

bool CommandLine::TakeValue(std::string& value) {
    if (attached_) {
        value = attachedValue_;
        valueTaken_ = true;
        return true;
    }
    if (next_ >= args_.size()) return false;
    // Taken as it stands, even if it begins with dashes.
    value = args_[next_++];
    return true;
}

std::string CommandLine::VersionText(std::string_view program) {
    return fmt::format("{} {}\n", program, MARVOLT_VERSION);
}

}  // namespace engine
