/*
 * Shows a centred row of slots to match the current level's key buildings. Arrange works
 * everything out afresh from the level, so it can be called at any time and repeated without harm.
 */
#include "game/screens/KeyBuildingSlots.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventKeys.h"
#include "events/channel/EventManager.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"

#include <algorithm>

namespace fennick::game {

using events::EventManager;
using events::LevelEnum;

void KeyBuildingSlots::Describe(TypeBuilder<KeyBuildingSlots>& type) {
    type.Field("_slots", &KeyBuildingSlots::_slots)
        .Field("_spacing", &KeyBuildingSlots::_spacing)
        .Operation("Arrange", &KeyBuildingSlots::Arrange);
}

void KeyBuildingSlots::OnFirstFrame() {
    EventManager::Add(LevelEnum::LevelLoaded, {this, &KeyBuildingSlots::Arrange}).AddTo(_disposal);
    // A level may have loaded before this subscription, and its event would then be missed.
    Arrange();
}

void KeyBuildingSlots::Arrange() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    // Without a game or a level the count is 0 and every slot is hidden.
    const std::size_t wanted = level ? level->KeyBuildings().size() : 0;
    _shown = static_cast<int>(std::min(wanted, _slots.size()));
    // Three slots at spacing 40 start at -40 and stand at -40, 0 and 40; two stand at -20 and 20.
    const float first = -_spacing * static_cast<float>(_shown - 1) / 2;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) {
            continue;
        }
        const bool shown = static_cast<int>(i) < _shown;
        _slots[i]->SetActive(shown);
        if (shown) {
            if (const Handle<AnchoredRect> rect = _slots[i]->Find<AnchoredRect>()) {
                // Only x is set; the slot keeps its own height.
                rect->SetPosition({first + _spacing * static_cast<float>(i), rect->Position().y});
            }
        }
    }
}

} // namespace fennick::game
