#pragma once

#include "engine/render/Texture.h"
#include "platform/gl/GlObjects.h"

#include <map>

namespace fennick::platform {

/// The GL copies of the engine's textures, kept up to date as they are used.
class TextureCache {
public:
    /// Binds it to the active unit; null binds plain white. Shaders read straight alpha.
    void Bind(const Texture* texture);

    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Entry {
        GlTexture name;
        std::uint64_t version = 0;
    };

    Texture _white;
    std::map<ObjectId, Entry> _entries;
};

} // namespace fennick::platform
