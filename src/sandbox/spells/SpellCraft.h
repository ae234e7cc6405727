#pragma once

#include "engine/data/TypeBuilder.h"
#include "sandbox/spells/PickupType.h"

#include <memory>
#include <optional>
#include <vector>

namespace fennick::sandbox {

class SpellsConfig;

/// One part of a spell's recipe. Data picks the kind by "type".
class ISpellCraft {
public:
    static void Describe(TypeBuilder<ISpellCraft>& type);

    virtual ~ISpellCraft() = default;
};

/// One element.
class CraftViaPickup final : public ISpellCraft {
public:
    static void Describe(TypeBuilder<CraftViaPickup>& type);

    sandbox::PickupType PickupType = sandbox::PickupType::Water;
};

/// The whole recipe of another spell of `SpellsConfig::Spells`.
class CraftViaSpell final : public ISpellCraft {
public:
    static void Describe(TypeBuilder<CraftViaSpell>& type);

    int SpellIndex = 0;
};

/// How a spell is made: the recipe its mode gives, expanded down to the elements it takes.
class SpellCraft {
public:
    static void Describe(TypeBuilder<SpellCraft>& type);

    SpellCraft() = default;
    explicit SpellCraft(std::unique_ptr<ISpellCraft> mode) : _mode(std::move(mode)) {}

    const ISpellCraft* Mode() const { return _mode.get(); }

    /// The elements it comes down to, in recipe order, looking other spells up in the shipped `SpellsConfig`;
    /// none without a mode. A `SpellIndex` outside the spells, or a recipe that comes back to a spell it is
    /// already inside, throws an `InvalidOperationError`.
    std::optional<std::vector<PickupType>> GetBasicElements() const;
    std::optional<std::vector<PickupType>> GetBasicElements(const SpellsConfig& config) const;

private:
    /// `path` holds the indices of the spells being expanded, outermost first.
    std::optional<std::vector<PickupType>> Expand(const SpellsConfig& config, std::vector<int>& path) const;

    std::unique_ptr<ISpellCraft> _mode;
};

} // namespace fennick::sandbox
