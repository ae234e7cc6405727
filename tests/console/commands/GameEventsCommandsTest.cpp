/*
 * Subscribes one listener to a win and a fail event, runs events.lose and events.win through a
 * fresh registry and checks what was heard. Both callbacks push into one vector, so its order
 * shows that each line raised its own event once, in the order the lines ran.
 */
#include "console/commands/GameEventsCommands.h"

#include "../ConsoleFixture.h"
#include "events/channel/EventManager.h"

namespace fennick::console {
namespace {

using namespace testing;
using events::EventManager;
using events::GameStatesEM;

class GameEventsCommandsTest : public ConsoleFixture {};

TEST_F(GameEventsCommandsTest, RaisesTheResultOnTheEventChannel) {
    std::vector<std::string> heard;
    const SceneObject& listener = World::Get().Create("Listener");
    EventManager::Add(GameStatesEM::OnWin, {&listener, [&] { heard.emplace_back("win"); }});
    EventManager::Add(GameStatesEM::OnFail, {&listener, [&] { heard.emplace_back("fail"); }});
    CommandRegistry commands;
    commands.Declare<GameEventsCommands>();
    commands.Execute("events.lose");
    commands.Execute("events.win");
    EXPECT_THAT(heard, ElementsAre("fail", "win"));
}

} // namespace
} // namespace fennick::console
