#pragma once
// What the bot sees, and only that: the texts drawn on the screen now (active, enabled, not
// faded out, with something written), and where the things of the world stand when they are in
// front of the main camera. The bot decides from this as a child decides from the screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bot {

class ScreenReader {
public:
    explicit ScreenReader(const engine::World& world) : world_(world) {}

    // Every text on the screen, in scene order.
    std::vector<std::string> Texts() const;
    // Whether some text on the screen reads exactly so, or (contains) holds the words.
    bool Shows(std::string_view text) const;
    bool ShowsSome(std::string_view words) const;
    // The texts on the screen written on the objects of that name (a list's rows), in scene order.
    std::vector<std::string> TextsOn(std::string_view name) const;
    // The same with the objects that draw them, to see what is drawn beside a text.
    struct ShownText {
        std::string text;
        const engine::GameObject* object;
    };
    std::vector<ShownText> ShownTextsOn(std::string_view name) const;
    // The picture a part of the screen shows in its image of that name (a child object), as
    // the name of the picture's file; empty when it shows none.
    static std::string PictureIn(const engine::GameObject& part, std::string_view imageName);

    // The player's robot (tagged "Player"), or null when the scene has none.
    const engine::GameObject* Robot() const;
    // Where an active object of the world with that name stands, if the main camera sees it (a
    // thing made from a prefab during the game goes by the prefab's name).
    std::optional<engine::Vector3> SeenAt(std::string_view name) const;

    // Where the objects of the world with that name stand that the main camera sees, nearest to
    // the robot first; a pile whose heap ("Object") has been taken away is not seen.
    std::vector<engine::Vector3> AllSeenAt(std::string_view name) const;

    // Whether an object is drawn at all (active, and its UI not faded out).
    static bool Visible(const engine::GameObject& object);

private:
    bool InView(engine::Vector3 at) const;

    const engine::World& world_;
};

}  // namespace bot
