/*
 * Enters the classes that interface objects are made of in the type registry, in one call.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/PageIndicator.h"
#include "engine/canvas/controls/PagedView.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/canvas/layout/SafeArea.h"
#include "engine/canvas/layout/WidePlacement.h"
#include "engine/data/TypeRegistry.h"

namespace fennick::inline engine {

// `CanvasPart` and `Graphic` are not listed: they are bases, and their fields come in through the
// `Base` call of each class derived from them. A canvas class added here must name its bases in
// the same way, or `CanvasCast` will not find it as one of them.
void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<AnchoredRect, Canvas, CanvasGroup, Image, Sprite, Text>();
    types.Add<Button, Joystick, PageIndicator, PagedView, ScrollBar, ScrollView, Slider, TextField, Toggle>();
    types.Add<ColumnLayout, GridLayout, RowLayout, SafeArea, WidePlacement>();
}

} // namespace fennick::inline engine
