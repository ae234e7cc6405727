#pragma once

#include <cstddef>
#include <string>

namespace fennick::playtest {

/// What the running game holds at one moment, as the engine's services count it. Taken after each battle, the same
/// figures battle after battle show that nothing piles up.
struct Census {
    /// Scene objects that are not doomed.
    std::size_t objects = 0;
    /// Listeners of every kind: signals, the event channels, buses and channel assets.
    std::size_t listeners = 0;
    std::size_t routines = 0;
    std::size_t tweens = 0;
    /// Bodies in the physics simulation.
    std::size_t bodies = 0;
    /// Resident memory of the whole process, in megabytes.
    double rssMb = 0;

    /// Counts everything but the objects, which `CountObjects` gives at the moment that suits them.
    static Census Take();
    static std::size_t CountObjects();

    /// The members of a JSON object, without its braces.
    std::string ToJson() const;
};

/// Resident memory of this process, in megabytes; 0 where the system does not say.
double ResidentMegabytes();

} // namespace fennick::playtest
