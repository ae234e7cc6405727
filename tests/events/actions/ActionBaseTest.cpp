/*
 * Spawns an object carrying a bare ActionBase, drains whatever messages the spawn left, fires it,
 * and expects exactly one new message, which has to contain the text "Override ActionBase!".
 */
#include "events/actions/ActionBase.h"
#include "events/EventsTypes.h"

#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace events;
using namespace testing;

class ActionBaseTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }
};

TEST_F(ActionBaseTest, ABareActionOnlySaysSo) {
    auto& action = Spawn(R"({"components": [{"type": "ActionBase"}]})").Require<ActionBase>();
    TakeMessages();
    action.Fire();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Override ActionBase!")));
}

} // namespace
} // namespace fennick
