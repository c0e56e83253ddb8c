/*
 * Reads the command line into a ServiceOptions that starts with its defaults, one option at a
 * time, and stops at the first mistake with a message in error. Only after all arguments are read
 * is the one required option, the database, checked.
 */
#include "services/web/ServiceOptions.h"

#include <charconv>

#include "engine/cli/CommandLine.h"

namespace web {
namespace {

// Takes the whole text as a decimal number and writes port only on success. "8080x" fails because
// parsing ends before the x, "-1" because an unsigned value takes no sign, and "70000" by the
// range test.
bool ParsePort(const std::string& text, std::uint16_t& port) {
    unsigned value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value > 65535) return false;
    port = std::uint16_t(value);
    return true;
}

}  // namespace

std::optional<ServiceOptions> ServiceOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServiceOptions options;
    engine::CommandLine line(args);
    std::string arg;
    while (line.Next(arg)) {
        // Help and version return at once, before the check for --db, so they work without a
        // database; arguments after them are not read.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        // Rejected before a value is taken, so that a misspelt option is reported as unknown and
        // not as lacking a value. A new option must be added both here and to the chain below,
        // whose last branch takes whatever is left to be --port.
        if (arg != "--host" && arg != "--port" && arg != "--db" && arg != "--settings") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        std::string value;
        if (!line.TakeValue(value)) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // An option given twice keeps its last value.
        if (arg == "--host") options.host = value;
        else if (arg == "--db") options.db = value;
        else if (arg == "--settings") options.settingsPath = value;
        else if (!ParsePort(value, options.port)) {
            error = "--port takes a number from 0 to 65535, not " + value;
            return std::nullopt;
        }
    }
    if (options.db.empty()) {
        error = "--db is required (a SQLite file path or a postgres:// URL)";
        return std::nullopt;
    }
    return options;
}

std::string ServiceOptions::Usage() {
    return "usage: marvolt-service --db PATH_OR_URL [--port P] [--host H] [--settings FILE]\n"
           "\n"
           "The Marvolt web service: configuration document, accounts, score, cloud save, action logs.\n"
           "\n"
           "  --db PATH_OR_URL  SQLite database file (created if missing), or a postgres:// URL\n"
           "  --port P          TCP port to listen on (default 8080; 0 picks a free one)\n"
           "  --host H          address to listen on (default 127.0.0.1)\n"
           "  --settings FILE   JSON settings: api_key, public_base_url, io_threads, worker_threads\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "Every option may also be written --option=value.\n"
           "\n"
           "The environment variable MARVOLT_API_KEY overrides the settings file's api_key.\n"
           "The first line on standard output is \"listening on HOST:PORT\".\n";
}

}  // namespace web
