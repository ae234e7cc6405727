/*
 * Holds four feature switches that are on unless the data says otherwise, and answers for each
 * feature by combining its own switch with the master one.
 */
#pragma once

#include "persistence/config/ObjectConfig.h"

namespace fennick::meta {

/// The switches of the meta features. `EnableMetaGame` off turns all of them off.
class MetaGameConfig final : public persistence::ObjectConfig<MetaGameConfig> {
public:
    static void Describe(TypeBuilder<MetaGameConfig>& type) {
        // The master switch is keyed without an underscore, unlike the other three.
        type.Namespace("Core.Meta")
            .Field("EnableMetaGame", &MetaGameConfig::_enableMetaGame)
            .Field("_enableQuests", &MetaGameConfig::_enableQuests)
            .Field("_enableStickyFactor", &MetaGameConfig::_enableStickyFactor)
            .Field("_enableSkinsShop", &MetaGameConfig::_enableSkinsShop);
    }

    bool EnableMetaGame() const { return _enableMetaGame; }
    // With `_enableMetaGame` false and `_enableQuests` true this returns false, so the answer can
    // differ from the stored field.
    bool EnableQuests() const { return _enableMetaGame && _enableQuests; }
    bool EnableStickyFactor() const { return _enableMetaGame && _enableStickyFactor; }
    bool EnableSkinsShop() const { return _enableMetaGame && _enableSkinsShop; }

private:
    bool _enableMetaGame = true;
    bool _enableQuests = true;
    bool _enableStickyFactor = true;
    bool _enableSkinsShop = true;
};

} // namespace fennick::meta
