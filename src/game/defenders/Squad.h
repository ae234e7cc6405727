#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

class SquadAI;
class UnitAI;

/// A handful of soldiers that move and fight together; the monster's blows take them one by one.
class Squad final : public Component {
public:
    static void Describe(TypeBuilder<Squad>& type);

    /// Present units that are not dead.
    int GetAliveUnitsCount() const;

    /// Hurts up to `_unitsCount` live units in order, dropping out each that dies.
    void DealDamageToUnits(int _unitsCount, int _damageCount);

    /// Drawn among the live units; empty when there are none.
    Handle<UnitAI> GetRandomUnitAI() const;

    /// Takes the unit out of the squad and throws it away from the squad's middle.
    void DropUnitOut(UnitAI& unit);

    /// Throws where the data gave none.
    SquadAI& GetSquadAI() const;

    /// Finds every unit below the squad.
    void Setup();

    const std::vector<Handle<UnitAI>>& Units() const { return _units; }

private:
    void OnCreate() override;

    Handle<SquadAI> squadAI;
    std::vector<Handle<UnitAI>> _units;
    float dropUnitForce = 200;
};

} // namespace fennick::game
