#include "ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/popups/BaseScreen.h"
#include "ui/widgets/Progressbar.h"

namespace fennick::ui {

void RegisterTypes(TypeRegistry& types) {
    types.Add<BaseScreen, PopupBackground, PopupsConfig>();
    types.Add<Progressbar>();
}

} // namespace fennick::ui
