/*
 * Checks the search for the component nearest to a point, with an optional reach and an optional
 * filter. The fixture spawns targets at given x positions, so with the origin as centre the
 * distance can be read from the list. Expected answers are entries of that list, which tells
 * equally near targets apart. An IterationFilter narrows the search by conditions and ignored
 * sets, or ends it at the first acceptable candidate.
 */
#include "foundation/objects/TransformExtensions.h"
#include "support/EngineTest.h"

#include <list>

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

class Target final : public Component {
public:
    bool isAlive = true;
};

// Not a Component itself, so a search over these has to reach the position through the object that
// implements it.
class IMark {
public:
    virtual ~IMark() = default;
};

class Mark final : public Component, public IMark {};

class FindClosedTest : public EngineTest {
protected:
    /// One target at each x along the x axis, in that order.
    std::vector<Handle<Target>> At(std::initializer_list<float> xs) {
        std::vector<Handle<Target>> targets;
        for (const float x : xs) {
            targets.emplace_back(Spawn(fmt::format(R"({{"position": [{}, 0, 0]}})", x)).Add<Target>());
        }
        return targets;
    }
};

TEST_F(FindClosedTest, TheNearestWinsAndTheFirstOfEquals) {
    const auto targets = At({5, -2, 2, 3});
    // The targets at -2 and 2 are equally near, and the earlier entry wins.
    EXPECT_EQ(FindClosed(targets, Vector3()), targets[1]);
    EXPECT_EQ(FindClosed(targets, Vector3(2.5f, 0, 0)), targets[2]);
    EXPECT_FALSE(FindClosed(std::vector<Handle<Target>>(), Vector3()));

    std::vector<Handle<Target>> withGone = {nullptr, targets[0], targets[3]};
    Destroy(*targets[3]);
    Step();
    // The destroyed target at 3 would be nearer than the one at 5, so this answer shows that it
    // was skipped like the null entry.
    EXPECT_EQ(FindClosed(withGone, Vector3()), targets[0]);
}

TEST_F(FindClosedTest, TheReachIncludesItsEnd) {
    const auto targets = At({4, 3, 3.001f});
    EXPECT_EQ(FindClosed(targets, Vector3(), 3.0f), targets[1]);
    EXPECT_FALSE(FindClosed(targets, Vector3(), 2.9f));

    IterationFilter<Target> filter;
    EXPECT_EQ(FindClosed(targets, Vector3(), filter, 3.0f), targets[1]);
    EXPECT_FALSE(FindClosed(targets, Vector3(), filter, 2.9f));
}

TEST_F(FindClosedTest, FirstTakesTheFirstAcceptableOneWithinReach) {
    const auto targets = At({9, 7, 5, 1});
    targets[0]->isAlive = false;
    IterationFilter<Target> filter;
    filter.First().Where([](const Target& target) { return target.isAlive; });
    // The target at 9 fails the condition, so 7 is the first acceptable one although 5 and 1 are
    // nearer. A reach of 6 then rules out 7 as well.
    EXPECT_EQ(FindClosed(targets, Vector3(), filter), targets[1]);
    EXPECT_EQ(FindClosed(targets, Vector3(), filter, 6.0f), targets[2]);

    filter.First(false);
    EXPECT_EQ(FindClosed(targets, Vector3(), filter), targets[3]);
}

TEST_F(FindClosedTest, ConditionsRunInOrderUpToTheFirstThatFails) {
    const auto targets = At({1, 2, 3});
    IterationFilter<Target> filter;
    EXPECT_FALSE(filter.Conditions());
    EXPECT_EQ(FindClosed(targets, Vector3(), filter), targets[0]);

    std::vector<std::string> asked;
    filter
        .Where([&](const Target&) {
            asked.push_back("first");
            return false;
        })
        .Where([&](const Target&) {
            asked.push_back("second");
            return true;
        });
    EXPECT_FALSE(filter.InvokeConditions(*targets[0]));
    // The second condition is not asked once the first has failed, so a condition may rely on
    // those added before it.
    EXPECT_THAT(asked, ElementsAre("first"));
    EXPECT_TRUE(NeedIgnore(filter, *targets[0]));
    EXPECT_FALSE(FindClosed(targets, Vector3(), filter));
}

TEST_F(FindClosedTest, TheFirstIgnoredSetIsSharedAndLaterOnesJoinIt) {
    const auto targets = At({1, 2, 3});
    auto mine = std::make_shared<ComponentSet<Target>>(ComponentSet<Target>{targets[0]});
    IterationFilter<Target> filter;
    filter.Ignore(mine);
    // The filter keeps the caller's own set, not a copy. A set ignored later is merged into it, so
    // the caller sees it grow, as would another filter sharing it.
    EXPECT_EQ(filter.Ignoring, mine);
    EXPECT_EQ(FindClosed(targets, Vector3(), filter), targets[1]);

    filter.Ignore(std::make_shared<ComponentSet<Target>>(ComponentSet<Target>{targets[1]}));
    EXPECT_THAT(*mine, UnorderedElementsAre(targets[0], targets[1]));
    EXPECT_EQ(FindClosed(targets, Vector3(), filter), targets[2]);
    EXPECT_TRUE(NeedIgnore(filter, *targets[1]));
    EXPECT_FALSE(NeedIgnore(filter, *targets[2]));
}

TEST_F(FindClosedTest, AnyRangeOfPointersOrReferencesWillDo) {
    const auto targets = At({3, 1, 2});
    Target* pointers[] = {targets[0].Get(), nullptr, targets[1].Get()};
    EXPECT_EQ(FindClosed(std::span(pointers), Vector3()), targets[1]);

    const std::list<std::reference_wrapper<Target>> references = {*targets[0], *targets[2]};
    IterationFilter<Target> filter;
    filter.First();
    // Reversed, the list starts with the target at 2, and First settles for it; in list order it
    // would be the one at 3.
    EXPECT_EQ(FindClosed(references | std::views::reverse, Vector3(), filter), targets[2]);
}

TEST_F(FindClosedTest, InterfacesOfComponentsAreFoundByTheirComponentsPositions) {
    std::vector<Handle<IMark>> marks;
    for (const float x : {4.0f, 2.0f, 3.0f}) {
        marks.emplace_back(Spawn(fmt::format(R"({{"position": [{}, 0, 0]}})", x)).Add<Mark>());
    }
    EXPECT_EQ(FindClosed(marks, Vector3()), marks[1]);

    IterationFilter<IMark> filter;
    filter.Ignore(std::make_shared<ComponentSet<IMark>>(ComponentSet<IMark>{marks[1]}));
    EXPECT_EQ(FindClosed(marks, Vector3(), filter), marks[2]);
    EXPECT_EQ(FindClosed(marks, Vector3(), filter, 3.5f), marks[2]);
}

} // namespace
} // namespace fennick
