#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"

namespace fennick::playtest {

/// Lets a test scene answer a trigger with no game code.
class TriggerRelay final : public Component {
public:
    static void Describe(TypeBuilder<TriggerRelay>& type);

    /// Raised for each collider that enters and has the tag.
    WiredEvent<> Entered;

private:
    void OnTriggerEnter(Collider& other) override;

    std::string _tag;
};

} // namespace fennick::playtest
