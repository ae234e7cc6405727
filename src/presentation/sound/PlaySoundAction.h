#pragma once

#include "events/actions/ActionBase.h"

namespace fennick::presentation {

/// Plays a keyed sound when fired.
class PlaySoundAction final : public events::ActionBase {
public:
    static void Describe(TypeBuilder<PlaySoundAction>& type);

    void Fire() override;

private:
    std::string _clipName;
};

} // namespace fennick::presentation
