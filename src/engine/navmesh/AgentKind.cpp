/*
 * Describes a walker's measurements as named fields and checks their ranges after a read. The
 * checks state what must hold, so a NaN fails them too.
 */
#include "engine/navmesh/AgentKind.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void AgentKind::Describe(TypeBuilder<AgentKind>& type) {
    type.Field("radius", &AgentKind::radius)
        .Field("height", &AgentKind::height)
        .Field("stepHeight", &AgentKind::stepHeight)
        .Field("maxSlope", &AgentKind::maxSlope)
        .Field("cellSize", &AgentKind::cellSize)
        .AfterRead([](const AgentKind& kind) {
            Expect(kind.cellSize >= 0.05f && kind.cellSize <= 10, "a cellSize of 0.05 to 10");
            // Limited in cells, so the largest radius depends on the grain: 25 at a cellSize of
            // 0.25.
            Expect(kind.radius >= 0 && kind.radius <= 100 * kind.cellSize, "a radius of 0 to 100 cells");
            Expect(kind.height >= 0.3f && kind.height <= 25, "a height of 0.3 to 25");
            Expect(kind.stepHeight >= 0 && kind.stepHeight < kind.height, "a stepHeight from 0 up to the height");
            Expect(kind.maxSlope > 0 && kind.maxSlope < 90, "a maxSlope between 0 and 90 degrees");
        });
}

} // namespace fennick::inline engine
