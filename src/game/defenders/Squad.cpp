/*
 * Holds the units of a squad, spreads damage over them and picks one for others to use. Dead units
 * stay in the list, so counting, hitting and drawing each skip the dead and the missing.
 */
#include "game/defenders/Squad.h"

#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/damage/Health.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"

namespace fennick::game {

void Squad::Describe(TypeBuilder<Squad>& type) {
    type.Field("squadAI", &Squad::squadAI)
        .Field("_units", &Squad::_units)
        .Field("dropUnitForce", &Squad::dropUnitForce)
        .Operation("Setup", &Squad::Setup);
}

void Squad::OnCreate() {
    // Units given in the data are kept; the search runs only when there are none.
    if (_units.empty()) {
        Setup();
    }
    for (const Handle<UnitAI>& unit : _units) {
        if (unit) {
            unit->SetSquad(*this);
        }
    }
}

void Squad::Setup() {
    _units = Owner().FindAllInChildren<UnitAI>(Search::All);
}

int Squad::GetAliveUnitsCount() const {
    return static_cast<int>(std::ranges::count_if(_units, [](const auto& unit) { return unit && !unit->IsDead(); }));
}

void Squad::DealDamageToUnits(int _unitsCount, int _damageCount) {
    int hit = 0;
    for (const Handle<UnitAI>& unit : _units) {
        if (hit >= _unitsCount) {
            break;
        }
        // Skipped units do not use up a hit: with the first unit dead, a call for 2 units strikes
        // the second and third.
        if (!unit || unit->IsDead()) {
            continue;
        }
        unit->GetHealth().DealDamage(_damageCount);
        if (unit->IsDead()) {
            DropUnitOut(*unit);
        }
        ++hit;
    }
}

Handle<UnitAI> Squad::GetRandomUnitAI() const {
    std::vector<Handle<UnitAI>> alive;
    std::ranges::copy_if(_units, std::back_inserter(alive), [](const auto& unit) { return unit && !unit->IsDead(); });
    if (alive.empty()) {
        return {};
    }
    return alive[static_cast<std::size_t>(Random::Get().Range(0, static_cast<int>(alive.size())))];
}

void Squad::DropUnitOut(UnitAI& unit) {
    // Moved up beside the squad first, so that the body no longer follows the squad's movement
    // when the force throws it.
    unit.Owner().SetParent(Owner().Parent());
    unit.KillWithForce(GetTransform().Position(), dropUnitForce, ForceMode::Force);
}

SquadAI& Squad::GetSquadAI() const {
    return *squadAI;
}

} // namespace fennick::game
