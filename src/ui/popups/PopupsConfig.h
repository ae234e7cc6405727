#pragma once

#include "engine/core/Errors.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeInfo.h"
#include "persistence/config/ObjectConfig.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupBackground.h"

namespace fennick::ui {

/// The catalogue of popup templates, and the one background that goes under each of them.
class PopupsConfig final : public persistence::ObjectConfig<PopupsConfig> {
public:
    static void Describe(TypeBuilder<PopupsConfig>& type);

    /// The first template that is a `T`. Throws when there is none.
    template <std::derived_from<Popup> T>
    const T& GetPopup() const {
        for (const Asset<Popup>& popup : popups) {
            if (const T* found = dynamic_cast<const T*>(popup.GetObject())) {
                return *found;
            }
        }
        throw NullReferenceError("Popup With Type " + TypeOf<T>().FullName() + " not exist in config");
    }

    /// The first template of that name; none when it is not a `T`. Throws when no template has the name.
    template <std::derived_from<Popup> T>
    const T* GetPopup(std::string_view popupName) const {
        const Popup& popup = FindNamed(popupName);
        return dynamic_cast<const T*>(&popup);
    }

    std::vector<Asset<Popup>> popups;
    Asset<PopupBackground> PopupsBackground;

private:
    const Popup& FindNamed(std::string_view popupName) const;
};

} // namespace fennick::ui
