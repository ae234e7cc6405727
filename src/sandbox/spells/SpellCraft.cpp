/*
 * Turns a recipe part into the flat list of elements it takes. The public calls start with an
 * empty path and hand over to Expand, which returns a pickup part as one element and walks a spell
 * part through the recipe of the spell it indexes. One path is shared by the whole recursion,
 * which is how a recipe that contains itself is caught before it recurses without end.
 */
#include "sandbox/spells/SpellCraft.h"

#include "engine/core/Errors.h"
#include "sandbox/spells/SpellsConfig.h"

#include <algorithm>

namespace fennick::sandbox {

void ISpellCraft::Describe(TypeBuilder<ISpellCraft>& type) {
    type.Abstract();
}

void CraftViaPickup::Describe(TypeBuilder<CraftViaPickup>& type) {
    type.Base<ISpellCraft>().Field("PickupType", &CraftViaPickup::PickupType);
}

void CraftViaSpell::Describe(TypeBuilder<CraftViaSpell>& type) {
    type.Base<ISpellCraft>().Field("SpellIndex", &CraftViaSpell::SpellIndex);
}

void SpellCraft::Describe(TypeBuilder<SpellCraft>& type) {
    type.Field("_mode", &SpellCraft::_mode);
}

std::optional<std::vector<PickupType>> SpellCraft::GetBasicElements() const {
    return GetBasicElements(*SpellsConfig::Instance());
}

std::optional<std::vector<PickupType>> SpellCraft::GetBasicElements(const SpellsConfig& config) const {
    std::vector<int> path;
    return Expand(config, path);
}

std::optional<std::vector<PickupType>> SpellCraft::Expand(const SpellsConfig& config, std::vector<int>& path) const {
    if (const auto* pickup = dynamic_cast<const CraftViaPickup*>(_mode.get())) {
        return std::vector{pickup->PickupType};
    }
    const auto* spell = dynamic_cast<const CraftViaSpell*>(_mode.get());
    if (!spell) {
        return std::nullopt;
    }
    const int index = spell->SpellIndex;
    const auto count = static_cast<int>(config.Spells().size());
    if (index < 0 || index >= count) {
        throw InvalidOperationError(
            fmt::format("The recipe names SpellIndex {}, but SpellsConfig has {} Spells", index, count));
    }
    // Only the spells still being expanded are on the path. With path {2, 5}, naming 2 again
    // throws, but two parts side by side may both name 2, because each pops it when done.
    if (std::ranges::find(path, index) != path.end()) {
        throw InvalidOperationError(fmt::format("The recipe of the spell \"{}\" (SpellIndex {}) comes back to itself",
                                                config.Spells()[index].Name(), index));
    }
    path.push_back(index);
    std::vector<PickupType> elements;
    if (const SpellDataBase<>* data = config.Spells()[index].Data()) {
        for (const SpellCraft& craft : data->Craft()) {
            // A part without a mode adds nothing, and repeated elements are kept.
            if (auto part = craft.Expand(config, path)) {
                elements.insert(elements.end(), part->begin(), part->end());
            }
        }
    }
    path.pop_back();
    return elements;
}

} // namespace fennick::sandbox
