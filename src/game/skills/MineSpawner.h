#pragma once

#include "events/channel/EventDisposal.h"
#include "game/skills/SpawnZone.h"

namespace fennick::game {

class Mine;

/// Lays a mine on a free spot between the monster and the key building it is heading for, at each purchase.
class MineSpawner final : public Component {
public:
    static void Describe(TypeBuilder<MineSpawner>& type);

    void ActivateSpawnMines();

    /// Ahead of the monster towards its target; none while there is no monster or no key building is left.
    std::optional<Vector3> GetCenterOfSpawnPos() const;

    /// One mine at the point, unturned, as a child of the spawner.
    void SpawnMines(const Vector3& position);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    float _size = 4;
    float _spawnOffset = 9;
    /// Not read here.
    Handle<SpawnZone> _spawnZone;
    Asset<Mine> _mineTemplate;
    events::EventDisposal _disposal;
};

} // namespace fennick::game
