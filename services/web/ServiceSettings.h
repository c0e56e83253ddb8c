#pragma once
// The settings of a running service, read from its JSON settings file:
//   {"api_key": "...", "public_base_url": "https://example.org", "io_threads": 2, "worker_threads": 2,
//    "hash_threads": 2, "max_connections": 0, "database_connections": 4, "portal_session_seconds": 3600,
//    "assets_dir": "..."}
// Every key is optional in the file, but a key must come from somewhere: the environment variable
// MARVOLT_API_KEY overrides the file's api_key, and without either the service does not start.
// The key is never logged.
#include <optional>
#include <string>

namespace web {

struct ServiceSettings {
    std::string apiKey;
    // Base of the addresses in the configuration document; empty: http://HOST:PORT as bound.
    std::string publicBaseUrl;
    // Threads that read and write connections.
    int ioThreads = 2;
    // Threads that run score and save requests.
    int workerThreads = 2;
    // Threads that run sign-in and sign-up requests (password hashing), apart from the rest.
    int hashThreads = 2;
    // Open client connections at most; 0: as many as the descriptor limit leaves room for.
    int maxConnections = 0;
    // Connections to a PostgreSQL database, shared by the threads above and the log writer
    // (SQLite always has one).
    int databaseConnections = 4;
    // How long a sign-in to the parents' portal lasts, in seconds.
    int portalSessionSeconds = 3600;
    // Folder of the game's assets (mission titles, the Arabic font); empty: found as the game finds it.
    std::string assetsDir;

    // path may be empty (no file). envApiKey is MARVOLT_API_KEY's value, null when unset.
    // None with error set for an unreadable file, bad JSON, an unknown key or a wrong type.
    static std::optional<ServiceSettings> Load(const std::string& path, const char* envApiKey, std::string& error);
};

}  // namespace web
