#pragma once

#include <cstddef>

namespace fennick::inline engine {

/// Carried by each listener that a signal, an event table or a bus keeps, of whatever kind, so that the process can
/// tell how many it holds. A count that grows from one battle to the next is a listener that nobody lets go.
class ListenerMark {
public:
    ListenerMark() noexcept;
    ListenerMark(const ListenerMark&) noexcept;
    ListenerMark& operator=(const ListenerMark&) noexcept = default;
    ~ListenerMark();

    /// The marks alive now, on every thread.
    static std::size_t LiveCount();
};

} // namespace fennick::inline engine
