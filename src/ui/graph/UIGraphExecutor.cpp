/*
 * Ties a popup graph to its component's life: initialised on creation, run from its start on the
 * first frame, disposed of on destruction, and skipped when none is set.
 */
#include "ui/graph/UIGraphExecutor.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::ui {

void UIGraphExecutor::Describe(TypeBuilder<UIGraphExecutor>& type) {
    type.Field("UIGraph", &UIGraphExecutor::UIGraph);
}

void UIGraphExecutor::OnCreate() {
    if (UIGraph) {
        UIGraph->Initialize();
    }
}

void UIGraphExecutor::OnFirstFrame() {
    if (UIGraph) {
        UIGraph->RunFromStart();
    }
}

void UIGraphExecutor::OnDestroy() {
    if (UIGraph) {
        UIGraph->Dispose();
    }
}

} // namespace fennick::ui
