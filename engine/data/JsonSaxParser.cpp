#include "engine/data/JsonSaxParser.h"

namespace engine {

// nlohmann's messages start with "[json.exception.parse_error.101] " and may quote the bytes
// that were read, which need not be UTF-8: keep the sentence, and only printable ASCII.
std::string JsonSaxParser::Readable(std::string_view message) {
    if (message.starts_with("[json.exception.")) {
        const size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    std::string out;
    for (char c : message) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

}  // namespace engine
