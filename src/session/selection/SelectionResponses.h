#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Component.h"
#include "session/selection/SelectionInterfaces.h"

namespace fennick::session {

/// Keeps the outline of a selectable object, hidden until the object is selected.
class OutlineSaver final : public Component {
public:
    static void Describe(TypeBuilder<OutlineSaver>& type);

    /// The graphic whose outline shows the selection, on the object or below it.
    Handle<Graphic> Outline;

    /// Takes the first graphic on the object or below it.
    void Reset();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Shows the outline of a selection that has an `OutlineSaver`, and hides it again.
class OutlineSelectionResponse final : public Component, public ISelectionResponse {
public:
    static void Describe(TypeBuilder<OutlineSelectionResponse>& type);

    void OnSelect(Transform& selection) override { Switch(selection, true); }
    void OnDeselect(Transform& selection) override { Switch(selection, false); }

private:
    static void Switch(Transform& selection, bool isShown);
};

/// Writes each selection and its end to the log.
class DebugSelectionResponse final : public Component, public ISelectionResponse {
public:
    static void Describe(TypeBuilder<DebugSelectionResponse>& type);

    void OnSelect(Transform& selection) override;
    void OnDeselect(Transform& selection) override;
};

} // namespace fennick::session
