/*
 * Switches a row of images to match the key buildings of the current level: image i belongs to key
 * building i and is off while that building counts as dead. A loaded level turns all images on and
 * stores the level; each destroyed key building then triggers a fresh pass over the whole list.
 * Both subscriptions go into _disposal, which OnDestroy disposes.
 */
#include "game/damage/LevelProgressUI.h"

#include "engine/data/References.h"
#include "events/channel/EventKeys.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"

namespace fennick::game {

using events::EventManager;
using events::LevelEnum;

void LevelProgressUI::Describe(TypeBuilder<LevelProgressUI>& type) {
    type.Field("_completePoints", &LevelProgressUI::_completePoints)
        .Field("_currentLevel", &LevelProgressUI::_currentLevel)
        .Operation("Init", &LevelProgressUI::Init)
        .Operation("UpdateLevelProgress", &LevelProgressUI::UpdateLevelProgress)
        .Operation("Reset", &LevelProgressUI::Reset);
}

void LevelProgressUI::OnFirstFrame() {
    EventManager::Add(LevelEnum::LevelLoaded, {this, &LevelProgressUI::Init}).AddTo(_disposal);
    EventManager::Add(LevelEnum::KeyBuildingDestroyed, {this, &LevelProgressUI::UpdateLevelProgress}).AddTo(_disposal);
}

void LevelProgressUI::Init() {
    Reset();
    const Handle<Game> game = Game::Instance();
    _currentLevel = game ? game->GetCurrentLevel() : Handle<Level>();
}

void LevelProgressUI::Reset() {
    for (const Handle<Image>& point : _completePoints) {
        if (point) {
            point->SetEnabled(true);
        }
    }
}

void LevelProgressUI::UpdateLevelProgress() {
    if (!_currentLevel) {
        return;
    }
    const auto& keys = _currentLevel->KeyBuildings();
    // Pairing ends with the shorter list: with 5 images and 3 key buildings, images 3 and 4 are
    // never touched here and stay as Reset left them.
    for (std::size_t i = 0; i < keys.size() && i < _completePoints.size(); ++i) {
        if (_completePoints[i] && keys[i]) {
            _completePoints[i]->SetEnabled(!keys[i]->GetHealth().GetIsDead());
        }
    }
}

} // namespace fennick::game
