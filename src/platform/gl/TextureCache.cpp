/*
 * Gives each engine texture a GL copy that is made or refreshed at the moment it is bound. Bind
 * uploads when the version it stored differs from the texture's, and Sweep drops the entries whose
 * ids no longer resolve.
 */
#include "platform/gl/TextureCache.h"

namespace fennick::platform {
namespace {

void UploadToBound(const Texture& texture) {
    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    // Rows are packed without padding. With GL's default alignment of 4, an alpha picture 5 pixels
    // wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Size().x, texture.Size().y, 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Bytes().data());
    // An alpha picture's one channel is stored as red. The swizzle makes it read as white with
    // that alpha, so shaders need no case for it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isAlpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (texture.HasMipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

void TextureCache::Bind(const Texture* texture) {
    const Texture& source = texture ? *texture : _white;
    Entry& entry = _entries[source.Id()];
    // The bind comes before the version check, because the upload writes to whatever texture is
    // bound.
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (std::exchange(entry.version, source.Version()) != source.Version()) {
        UploadToBound(source);
    }
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return !Object::Resolve(entry.first); });
}

} // namespace fennick::platform
