#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/data/References.h"

namespace fennick::presentation {

/// One look of the environment. Looks are told apart by identity.
class VisualData : public DataAsset {
public:
    static void Describe(TypeBuilder<VisualData>& type);
};

/// A look that the player unlocks, with its progress kept in the save service.
class UnlockableVisualData final : public VisualData {
public:
    static constexpr std::string_view CurrentSelectedIDKey = "STATIC_Selected_ID_InProgress";

    static void Describe(TypeBuilder<UnlockableVisualData>& type);

    /// Shared by all looks: the one being unlocked, or "-1".
    static std::string CurrentSelectedID();
    static void SetCurrentSelectedID(const std::string& id);

    int Progress() const;
    void SetProgress(int progress);

    /// `IsLockedAtStart` until it is set.
    bool IsLocked() const;
    void SetIsLocked(bool isLocked);

    std::string ID;
    bool IsLockedAtStart = false;
    int levelsToUnlock = 8;
    Asset<engine::Sprite> Sprite;
    Asset<engine::Sprite> SpriteBackground;

private:
    std::string ProgressKey() const { return "PROGRESS_SELECTED_" + ID; }
    std::string LockedKey() const { return ID + "_locked"; }
};

} // namespace fennick::presentation
