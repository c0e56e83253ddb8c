#pragma once
// The pictures that images name, loaded from PNG files of the asset folder on first use:
// "sprites/NAME.png" for a bare name, or the named path itself when it has an extension. A
// picture that is missing or damaged is logged once and drawn as a plain rectangle.
#include <GL/glew.h>

#include <filesystem>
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

    std::filesystem::path assets_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace frontend
