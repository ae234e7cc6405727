#pragma once

#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"
#include "ui/graph/StateMachineGraph.h"

namespace fennick::ui {

/// Runs a popup graph for as long as it lives: from the start node on its first frame.
class UIGraphExecutor final : public Component {
public:
    static void Describe(TypeBuilder<UIGraphExecutor>& type);

    Handle<PopupsGraph> Graph() const { return UIGraph; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Asset<PopupsGraph> UIGraph;
};

} // namespace fennick::ui
