#pragma once
// Scenes from the files of the assets folder:
//   <assets>/scenes/build.json    the scene names in build order: ["Splash","Base_New",...]
//   <assets>/scenes/<Name>.json   {"objects":[ ...the scene's root objects, in file order... ]}
// Objects are in the file form of ObjectSerializer.h; an entry {"prefab":"prefabs/Name", ...}
// is an instance of a prefab with the entry's values read over it. References between the
// scene's objects are paths from its roots and resolve once every object exists; Awake and
// OnEnable then run in file order.
//
// A missing or damaged file gives one error line naming it; the scene is then built from what
// could be read (or empty), and the game goes on. Scene files are authored data, read strictly
// (ObjectBuilder.h): every problem in one is a line of the log.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/DataProblems.h"
#include "engine/runtime/Scene.h"

namespace engine {

class SceneFileSource : public SceneSource {
public:
    // Reads the build list now.
    explicit SceneFileSource(std::filesystem::path assetsRoot = Assets::Root());

    std::vector<std::string> SceneNames() const override { return names_; }
    // False only for a name that is not in the build list.
    bool BuildScene(const std::string& name) override;
    // The same, adding what was wrong in the scene's file and its prefabs to `problems`.
    bool BuildScene(const std::string& name, DataProblems& problems);

private:
    std::filesystem::path scenes_;
    std::vector<std::string> names_;
};

}  // namespace engine
