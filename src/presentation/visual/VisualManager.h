#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "presentation/visual/VisualConfig.h"

namespace fennick::presentation {

/// The look in use, saved as its place in the configuration's list, and the news of each change.
class VisualManager {
public:
    static constexpr std::string_view SaveKey = "SELECTED_VISUAL_VARIANT";

    VisualManager() = delete;

    /// Loaded on first use. Throws a `DataError` when it is missing.
    static VisualConfig& Config();

    /// The configuration's start look while nothing is saved, or what is saved is no longer a place in the list.
    static Asset<VisualData> SelectedVisual();

    /// Saves the look's place and raises `OnChangeVisual`, even for the look already in use. A look that the list
    /// lacks is an `ArgumentError`.
    static void SetSelectedVisual(const Asset<VisualData>& visual);

    /// The look after the one in use, or after the first where that is not in the list; none without a list.
    static void NextVisual();

    static Signal<const VisualData&>& OnChangeVisual() { return _state->onChangeVisual; }

private:
    struct State {
        Asset<VisualConfig> config;
        Signal<const VisualData&> onChangeVisual;
    };

    static inline Static<State> _state;
};

} // namespace fennick::presentation
