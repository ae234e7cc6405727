/*
 * Snapshots the totals held by the engine's service singletons, with the process's own memory, and
 * formats them as JSON members.
 */
#include "playtest/Census.h"

#include "engine/core/ListenerMark.h"
#include "engine/physics/Physics.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

#include <fmt/core.h>

#include <fstream>
#include <unistd.h>

namespace fennick::playtest {

Census Census::Take() {
    return {.listeners = ListenerMark::LiveCount(),
            .routines = RoutineScheduler::Get().RunningCount(),
            .tweens = Tweens::Get().RunningCount(),
            .bodies = Physics::Get().BodyCount(),
            .rssMb = ResidentMegabytes()};
}

std::size_t Census::CountObjects() {
    return World::Get().ObjectCount();
}

std::string Census::ToJson() const {
    return fmt::format(R"("objects":{},"listeners":{},"routines":{},"tweens":{},"bodies":{},"rss_mb":{:.1f})", objects,
                       listeners, routines, tweens, bodies, rssMb);
}

double ResidentMegabytes() {
    // The second figure is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    // One test covers both reads: a file that did not open, or a figure that is no number, gives
    // 0.
    if (!(statm >> size >> resident)) {
        return 0;
    }
    // Pages become bytes, then megabytes of 1024 * 1024: 25600 pages of 4096 bytes make 104857600
    // bytes, so 100.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace fennick::playtest
