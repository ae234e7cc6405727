#pragma once

#include "persistence/config/ObjectConfig.h"
#include "presentation/visual/VisualData.h"

namespace fennick::presentation {

/// The looks that the game uses, and the one it starts with.
class VisualConfig final : public persistence::ObjectConfig<VisualConfig> {
public:
    static void Describe(TypeBuilder<VisualConfig>& type);

    const std::vector<Asset<VisualData>>& AllVisualVatiantsInGame() const { return _allVisualVatiantsInGame; }
    const Asset<VisualData>& SelectedFromStart() const { return _selectedFromStart; }

private:
    std::vector<Asset<VisualData>> _allVisualVatiantsInGame;
    Asset<VisualData> _selectedFromStart;
};

} // namespace fennick::presentation
