#pragma once
// The pictures that images name, loaded from PNG files of the asset folder on first use:
// "sprites/NAME.png" for a bare name, or the named path itself when it has an extension. A
// picture that is missing or damaged is logged once and drawn as a plain rectangle.
#include <GL/glew.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace frontend {

class TextureLibrary {
public:
    struct Texture {
        GLuint id = 0;  // 0: none
        int width = 0, height = 0;
    };

    explicit TextureLibrary(std::filesystem::path assetsFolder) : assets_(std::move(assetsFolder)) {}
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    const Texture& Get(std::string_view name);

private:
    std::filesystem::path FileOf(std::string_view name) const;
    static Texture Load(const std::filesystem::path& file);

    // Looked up by the image's own string, without making a key string every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::filesystem::path assets_;
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> textures_;
};

}  // namespace frontend
