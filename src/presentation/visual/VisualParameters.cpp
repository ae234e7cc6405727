/*
 * Maps the fog and sky settings of a look to the names they are stored under, and checks a sky
 * band's distance as it is read. The names are the link to stored data, so a renamed member should
 * keep its string here.
 */
#include "presentation/visual/VisualParameters.h"

namespace fennick::presentation {

namespace {
constexpr const char* DataNamespace = "Corvane.Modules.Visual.Runtime.Data";
}

void FogParameters::Describe(TypeBuilder<FogParameters>& type) {
    type.Namespace(DataNamespace)
        .Field("Enabled", &FogParameters::Enabled)
        .Field("Color", &FogParameters::Color)
        .Field("StartDistance", &FogParameters::StartDistance)
        .Field("EndDistance", &FogParameters::EndDistance);
}

// A band with a distance of exactly 0 passes the check; a negative one, such as -1, fails it.
void SkyColorParameters::Describe(TypeBuilder<SkyColorParameters>& type) {
    type.Namespace(DataNamespace)
        .Field("Name", &SkyColorParameters::Name)
        .Field("StartColor", &SkyColorParameters::StartColor)
        .Field("EndColor", &SkyColorParameters::EndColor)
        .Field("Distance", &SkyColorParameters::Distance)
        .AfterRead([](SkyColorParameters& colors) { Expect(colors.Distance >= 0, "a Distance of 0 or more"); });
}

// `SkyboxHandler::Init` reads `Enabled` first and looks at `Material` only when that is set; it
// makes no use of `Colors`.
void SkyParameters::Describe(TypeBuilder<SkyParameters>& type) {
    type.Namespace(DataNamespace)
        .Field("Enabled", &SkyParameters::Enabled)
        .Field("Material", &SkyParameters::Material)
        .Field("Colors", &SkyParameters::Colors);
}

} // namespace fennick::presentation
