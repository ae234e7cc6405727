/*
 * Answers a selection with an outline or a log line. `OutlineSaver` sits on the selectable object
 * and holds the graphic, while `OutlineSelectionResponse` looks that saver up on each selection
 * and switches its outline.
 */
#include "session/selection/SelectionResponses.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "session/selection/SelectionNames.h"

namespace fennick::session {

void OutlineSaver::Describe(TypeBuilder<OutlineSaver>& type) {
    type.Namespace(SelectionNamespace)
        .Field("Outline", &OutlineSaver::Outline)
        .Operation("Reset", &OutlineSaver::Reset);
}

void OutlineSaver::Reset() {
    Outline = Owner().FindInChildren<Graphic>(Search::All);
}

void OutlineSaver::OnCreate() {
    // A graphic set in data is kept; the search runs only when there is none.
    if (!Outline) {
        Reset();
    }
}

// Hides an outline that starts out shown, since nothing is selected yet.
void OutlineSaver::OnFirstFrame() {
    if (Outline) {
        Outline->SetOutlineShown(false);
    }
}

void OutlineSelectionResponse::Describe(TypeBuilder<OutlineSelectionResponse>& type) {
    type.Namespace(SelectionNamespace);
}

void OutlineSelectionResponse::Switch(Transform& selection, bool isShown) {
    // An object without a saver, or whose saver found no graphic, is still selected but shows no
    // outline.
    const Handle<OutlineSaver> saver = selection.Owner().Find<OutlineSaver>();
    if (saver && saver->Outline) {
        saver->Outline->SetOutlineShown(isShown);
    }
}

void DebugSelectionResponse::Describe(TypeBuilder<DebugSelectionResponse>& type) {
    type.Namespace(SelectionNamespace);
}

void DebugSelectionResponse::OnSelect(Transform& selection) {
    Log::Info("{} selected", selection.Owner().Name());
}

void DebugSelectionResponse::OnDeselect(Transform& selection) {
    Log::Info("{} deselected", selection.Owner().Name());
}

} // namespace fennick::session
