#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "meta/skins/SkinsConfig.h"

#include <optional>

namespace fennick::meta {

/// The player's skin collection: the indexes of the open skins, the one selected and the progress towards the
/// next, saved as one record under "Skins". It is read once and written back at every change.
class SkinsManager {
public:
    static constexpr std::string_view SaveDataKey = "Skins";

    struct SaveData {
        static void Describe(TypeBuilder<SaveData>& type);

        std::vector<int> OpenedIndexes;
        float NextItemProgress = 0;
        int SelectedIndex = 0;
    };

    SkinsManager() = delete;

    /// Throws a `DataError` when it is missing.
    static SkinsConfig& Config();

    static int SelectedSkinIndex();

    /// Saves it and, while someone listens, raises `SelectedSkinChange` with that skin.
    static void SetSelectedSkinIndex(int index);

    static float NextSkinProgress();
    static void SetNextSkinProgress(float progress);

    static Asset<SkinData> SelectedSkin();

    static bool IsSkinOpen(int index);
    static bool IsAllSkinOpened(int skinCount);

    /// Saves only when it was not open yet.
    static void OpenSkin(int index);

    static Signal<const SkinData&>& SelectedSkinChange() { return _state->selectedSkinChange; }

private:
    /// Written at first use: the start skin open and selected.
    static const SaveData& Data();
    static void SetData(SaveData data);

    struct State {
        std::optional<SaveData> data;
        Signal<const SkinData&> selectedSkinChange;
    };

    static inline Static<State> _state;
};

} // namespace fennick::meta
