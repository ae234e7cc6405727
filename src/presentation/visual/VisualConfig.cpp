/*
 * Lists the stored fields of the look configuration; the order of the looks counts, because
 * `VisualManager` saves a selection as an index.
 */
#include "presentation/visual/VisualConfig.h"

namespace fennick::presentation {

void VisualConfig::Describe(TypeBuilder<VisualConfig>& type) {
    type.Namespace("Core.Visual")
        .Field("_allVisualVatiantsInGame", &VisualConfig::_allVisualVatiantsInGame)
        .Field("_selectedFromStart", &VisualConfig::_selectedFromStart);
}

} // namespace fennick::presentation
