/*
 * Finds a popup template by its object's name; the typed lookup by name then casts the result to
 * the wanted kind.
 */
#include "ui/popups/PopupsConfig.h"

#include "engine/scene/SceneObject.h"

namespace fennick::ui {

void PopupsConfig::Describe(TypeBuilder<PopupsConfig>& type) {
    type.Field("popups", &PopupsConfig::popups).Field("PopupsBackground", &PopupsConfig::PopupsBackground);
}

const Popup& PopupsConfig::FindNamed(std::string_view popupName) const {
    for (const Asset<Popup>& popup : popups) {
        // Empty entries are skipped, and of two templates with one name the earlier wins.
        if (popup && popup->Owner().Name() == popupName) {
            return *popup;
        }
    }
    throw NullReferenceError("Popup With Name " + std::string(popupName) + " not exist in config");
}

} // namespace fennick::ui
