/*
 * Builds scenes from JSON files, limited to the names read from build.json at construction.
 * BuildScene parses the scene's file and feeds its root objects, in order, to one ObjectBuilder.
 */
#include "engine/data/SceneFileSource.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/log/Debug.h"

namespace engine {

SceneFileSource::SceneFileSource(std::filesystem::path assetsRoot) : scenes_(std::move(assetsRoot) / "scenes") {
    const std::filesystem::path list = scenes_ / "build.json";
    Json json;
    std::string error;
    // On failure names_ stays empty, so BuildScene then refuses every name.
    if (!JsonFile::Load(list, json, &error)) {
        Debug::LogError("Scene list '" + list.generic_string() + "' could not be read: " + error);
        return;
    }
    if (!FromJson(json, names_)) Debug::LogError("Scene list '" + list.generic_string() + "' must be an array of scene names");
}

bool SceneFileSource::BuildScene(const std::string& name) {
    DataProblems problems;
    return BuildScene(name, problems);
}

bool SceneFileSource::BuildScene(const std::string& name, DataProblems& problems) {
    // False is kept for unlisted names; a listed scene with a damaged file returns true and
    // reports through problems.
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) return false;
    const std::filesystem::path path = scenes_ / (name + ".json");
    const std::string file = "Scene file '" + path.generic_string() + "'";
    Json scene;
    std::string error;
    if (!JsonFile::Load(path, scene, &error)) {
        problems.Error(file + " could not be read: " + error);
        return true;
    }
    // A non-object yields end() too, so the next test covers both cases.
    auto objects = scene.is_object() ? scene.find("objects") : scene.end();
    if (objects == scene.end() || !objects->is_array()) {
        problems.Error(file + " must be an object with an \"objects\" array");
        return true;
    }
    for (const auto& member : scene.items())
        if (member.key() != "objects") problems.Warning(file + ": unknown field '" + member.key() + "'");
    // One builder serves all roots and finishes once, so the first object can refer to the last.
    ObjectBuilder builder(file, &problems);
    for (const Json& object : *objects) builder.Build(object, nullptr);
    builder.Finish();
    return true;
}

}  // namespace engine
