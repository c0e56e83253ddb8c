/*
 * Finds, decodes and uploads pictures on demand, and owns the OpenGL textures until it is
 * destroyed. Get looks in textures_ first; on a miss FileOf turns the name into a path and Load
 * makes the texture. Loading and destruction both need a current OpenGL context.
 */
#include "frontend/gl/TextureLibrary.h"

#include <stb/stb_image.h>

#include "engine/log/Debug.h"

namespace frontend {

TextureLibrary::~TextureLibrary() {
    for (auto& [name, texture] : textures_)
        if (texture.id) glDeleteTextures(1, &texture.id);
}

std::filesystem::path TextureLibrary::FileOf(std::string_view name) const {
    std::filesystem::path relative(name);
    // An empty path means the name is refused. It is normalised first, so "a/../b.png" counts as
    // "b.png" and passes, while "a/../../b.png" becomes "../b.png" and does not.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) return {};
    if (relative.has_extension()) return assets_ / relative;
    return assets_ / "sprites" / (std::string(name) + ".png");
}

const TextureLibrary::Texture& TextureLibrary::Get(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const std::filesystem::path file = FileOf(name);
    Texture texture = file.empty() ? Texture{} : Load(file);
    if (!texture.id) engine::Debug::LogWarningf("Renderer: the picture \"{}\" cannot be loaded; drawn as a plain rectangle", name);
    // A failure is stored too, with id 0, so the file is not tried again. The reference stays
    // valid as the map grows, since unordered_map does not move its elements.
    return textures_.emplace(std::string(name), texture).first->second;
}

TextureLibrary::Texture TextureLibrary::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Rows bottom first, as OpenGL's texture coordinates run.
    stbi_set_flip_vertically_on_load(1);
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    stbi_set_flip_vertically_on_load(0);  // stb's setting is process-wide: others read files top down
    if (!pixels) return {};
    Texture texture{0, width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    // This filter reads the mipmaps, so it depends on glGenerateMipmap above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace frontend
