/*
 * Keeps track of the look in use as an index into the configuration's list and tells listeners
 * when one is selected. The index is read from the save on each query, so reordering the list
 * changes which look a saved number means.
 */
#include "presentation/visual/VisualManager.h"

#include "engine/core/Errors.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::presentation {

using persistence::SaveManager;

VisualConfig& VisualManager::Config() {
    if (!_state->config) {
        _state->config = VisualConfig::GetConfig();
    }
    return *_state->config;
}

Asset<VisualData> VisualManager::SelectedVisual() {
    const auto& all = Config().AllVisualVatiantsInGame();
    const int index = SaveManager::Load(SaveKey, -1);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : Config().SelectedFromStart();
}

void VisualManager::SetSelectedVisual(const Asset<VisualData>& visual) {
    const auto& all = Config().AllVisualVatiantsInGame();
    const auto found = std::ranges::find(all, visual);
    if (!visual || found == all.end()) {
        throw ArgumentError("Виузал " + (visual ? visual->Name() : std::string()) +
                            " не задан в конфигах как используемый в игре!");
    }
    // Saved before the signal, so that a listener that asks `SelectedVisual` already gets the new
    // look.
    SaveManager::Save(SaveKey, static_cast<int>(found - all.begin()));
    _state->onChangeVisual.Invoke(*visual);
}

void VisualManager::NextVisual() {
    const auto& all = Config().AllVisualVatiantsInGame();
    if (all.empty()) {
        return;
    }
    const auto found = std::ranges::find(all, SelectedVisual());
    const auto index = found != all.end() ? found - all.begin() : 0;
    // Wraps around: with three looks, index 2 gives (2 + 1) % 3 = 0. A list of one selects the
    // same look again and still raises the signal.
    SetSelectedVisual(all[(index + 1) % all.size()]);
}

} // namespace fennick::presentation
