#pragma once
// The settings of the game's web-service client: where the configuration document is, the
// service's access key, and the push service's application identifier. They come from a JSON
// settings file (the game's --settings FILE, by default assets/settings/game.json)
//   {"config_url": "http://127.0.0.1:8414/marvolt.json",
//    "api_key": "0123456789abcdef0123456789abcdef",
//    "push_app_id": "00000000-0000-4000-8000-000000000000"}
// each overridden by its environment variable when that is set and not empty:
// MARVOLT_CONFIG_URL, MARVOLT_API_KEY (the same variable the web service reads), and
// MARVOLT_PUSH_APP_ID. Unknown keys are ignored, so the file may hold other settings too.
// The access key is never written to the log.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct ClientSettings {
    static constexpr char kConfigUrlVariable[] = "MARVOLT_CONFIG_URL";
    static constexpr char kApiKeyVariable[] = "MARVOLT_API_KEY";
    static constexpr char kPushAppIdVariable[] = "MARVOLT_PUSH_APP_ID";

    std::string config_url;
    std::string api_key;
    std::string push_app_id;

    // The file's settings with the environment's on top. A missing or unreadable file, or a
    // value of the wrong type, is one warning line; what could not be read stays empty.
    static ClientSettings Load(const std::string& path);
    // The environment's settings over these.
    ClientSettings WithEnvironment() const;

    // "scheme://host[:port]" of the configuration document's address, where the service's
    // defaults live before the document is read ("/api", "/parents"); empty if it has none.
    std::string ServiceOrigin() const;

    // The settings of this run (empty until Use is called).
    static const ClientSettings& Current();
    static void Use(ClientSettings settings);

    MARVOLT_FIELDS(ClientSettings, config_url, api_key, push_app_id)
};

}  // namespace Api
