#pragma once

namespace fennick::inline engine {

struct DrawList;

/// Where frames are shown. Without one, the engine builds no draw list.
class Display {
public:
    virtual ~Display() = default;

    /// False to have this frame go undrawn, at no cost.
    virtual bool WantsFrame() const { return true; }

    /// The list, and what it points to, is good only until this returns.
    virtual void Show(const DrawList& list) = 0;
};

} // namespace fennick::inline engine
