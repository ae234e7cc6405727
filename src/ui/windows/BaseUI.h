#pragma once

#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"

#include <string>

namespace fennick::ui {

/// An interface part over an element of its own, whose registrations go with it.
template <class T>
class BaseUI : public Component {
public:
    std::string ID;
    T Element{};
    events::EventDisposal Disposal;

protected:
    virtual void Initialize() = 0;

    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Disposal.Dispose(); }
};

} // namespace fennick::ui
