/*
 * Raises the `Pause` event, which `GameLogic` answers by toggling its state handler's flag.
 */
#include "session/input/Commands.h"

#include "events/channel/EventManager.h"

namespace fennick::session {

void PauseResumeCommand::Execute() {
    events::EventManager::Invoke(events::MainEnumEvent::Pause);
}

} // namespace fennick::session
