#pragma once

#include "engine/navmesh/NavSurface.h"
#include "events/channel/EventDisposal.h"
#include "meta/shop/ShopItem.h"

namespace fennick::game {

class MonsterSpawner;
class Squad;
class UnitAI;

/// The level's squad spawner: each purchase of the squad skill drops a squad ahead of the monster, and squads
/// whose soldiers are all dead are cleared away.
class UnitsSpawner final : public Component {
public:
    static void Describe(TypeBuilder<UnitsSpawner>& type);

    /// From the level's set-up: takes the limit and listens for the squad skill.
    void Init();

    void SpawnSquad();

    /// A point of the disc of `_radius` centred `_offset` ahead of the monster: the first drawn, with
    /// `_isNotNodePos`; otherwise the centre of the first free node drawn, or the world origin after 100 misses.
    Vector3 GetSpawnPos(float _radius, float _offset, bool _isNotNodePos);

    void DeleteSquad(Squad& _squad);
    void DeleteUnit(UnitAI& unitAI);

    /// Removes each squad without a live unit.
    void UpdateSquads();

    const std::vector<Handle<Squad>>& Squads() const { return squads; }
    int CurrentSquadsCount() const { return static_cast<int>(squads.size()); }
    const std::vector<Handle<UnitAI>>& LiveUnits() const { return _liveUnits; }
    int MaxSquads() const { return _maxSquads; }

private:
    void OnUpdate() override { UpdateSquads(); }
    void OnDestroy() override;
    void RaiseSquadCount() const;

    Handle<MonsterSpawner> _monsterSpawner;
    /// Not read.
    int _squadSize = 5;
    /// Not read.
    Handle<NavSurface> _navSurface;
    Asset<meta::ShopItem> _squadSkillData;
    Asset<Squad> _squadTemplate;
    Handle<Transform> _squadParent;
    float _spawnAreaRadius = 4;
    float _spawnOffset = 8;
    events::EventDisposal _disposal;
    std::vector<Handle<UnitAI>> _liveUnits;
    /// Oldest first.
    std::vector<Handle<Squad>> squads;
    int _maxSquads = 0;
};

} // namespace fennick::game
