#pragma once
// A loaded scene: the objects it owns, roots and children alike. The world also keeps one
// persistent scene for the objects kept across scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // The objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// How a scene was loaded, as the scene-loaded event reports it.
enum class LoadSceneMode { Single, Additive };

// Where scene content comes from: the data layer reads scene files; tests may build scenes in code.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Scene names in build order (the index of LoadScene(int)).
    virtual std::vector<std::string> SceneNames() const = 0;
    // Creates the objects of the scene in the world's scene being loaded. False if unknown.
    virtual bool BuildScene(const std::string& name) = 0;
};

}  // namespace engine
