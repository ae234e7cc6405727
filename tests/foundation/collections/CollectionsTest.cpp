/*
 * Checks the container helpers: shuffling, random picks, neighbours in a ring, trimming, fallbacks
 * and the search for the nearest point. The tests concentrate on edges such as empty, null, absent
 * and negative input, where a helper must either throw or leave the container as it was.
 */
#include "foundation/collections/ArrayExtensions.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/ListExtensions.h"
#include "support/EngineTest.h"

#include <set>

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using CollectionsTest = EngineTest;
using Numbers = std::vector<int>;

TEST_F(CollectionsTest, ShufflingReachesEveryOrderEvenly) {
    std::map<Numbers, int> counts;
    // Three numbers have 3! = 6 orders, so each is expected about 1000 times. The standard
    // deviation is near 29, which puts the limits of 900 and 1100 over three deviations away.
    for (int i = 0; i < 6000; ++i) {
        Numbers numbers = GenerateIndexList(3);
        Shuffle(numbers);
        ++counts[numbers];
    }
    EXPECT_THAT(counts, AllOf(SizeIs(6), Each(Pair(UnorderedElementsAre(0, 1, 2), AllOf(Gt(900), Lt(1100))))));
}

TEST_F(CollectionsTest, NothingIsDrawnWhenThereIsNothingToChoose) {
    // This is a copy, not a reference, so it keeps the generator's state from before the calls. A
    // single draw by any of them would make the last comparison fail.
    Random untouched = Random::Get();
    Shuffle(Numbers());
    Shuffle(Numbers{1});
    EXPECT_EQ(RandomElement(Numbers()), 0);
    EXPECT_THAT([] { RandomElement(std::optional<Numbers>()); }, ThrowsWith<NullReferenceError>("Collection is Null!"));
    EXPECT_EQ(Random::Get().NextBits(), untouched.NextBits());
}

TEST_F(CollectionsTest, AnyElementCanBePicked) {
    const std::set<std::string> names = {"a", "b", "c"};
    std::set<std::string> picked;
    // The chance that 50 picks miss one given name is (2/3)^50, about 2 in a billion.
    for (int i = 0; i < 50; ++i) {
        AddTo(RandomElement(names), picked);
    }
    EXPECT_EQ(picked, names);
}

TEST_F(CollectionsTest, NextAndPreviousGoRound) {
    const Numbers list = {4, 5, 6};
    // The ends wrap round. The 9 is not in the list: Next then gives the first element and
    // Previous the last.
    for (const auto [current, next, previous] : {std::array{4, 5, 6}, {5, 6, 4}, {6, 4, 5}, {9, 4, 6}}) {
        EXPECT_EQ(Next(list, current), next);
        EXPECT_EQ(Previous(list, current), previous);
    }
    EXPECT_THROW(Next(Numbers(), 1), ArgumentError);
    EXPECT_THROW(Previous(Numbers(), 1), ArgumentError);
}

TEST_F(CollectionsTest, RemovingTooManyRemovesNone) {
    Numbers list = GenerateIndexList(4);
    RemoveLast(list, 2);
    // A negative count removes nothing. The next call asks for 3 of the 2 left, and must throw
    // before it touches the list.
    RemoveLast(list, -1);
    EXPECT_THROW(RemoveLast(list, 3), ArgumentError);
    EXPECT_THAT(list, ElementsAre(0, 1));
}

TEST_F(CollectionsTest, WhatIsMissingHasAFallback) {
    const std::optional<Numbers> none;
    EXPECT_THAT(Or(none, {1}), ElementsAre(1));
    EXPECT_THAT(Or(Numbers(), {1}), ElementsAre(1));
    EXPECT_THAT(Or(std::optional(Numbers{2}), {1}), ElementsAre(2));
    EXPECT_TRUE(EmptyIfDefault(none).empty());

    std::map<std::string, int> prices = {{"mine", 5}};
    EXPECT_EQ(GetValueOrDefault(AsReadOnly(prices), "mine", 9), 5);
    EXPECT_EQ(GetValueOrDefault(prices, "tank", 9), 9);
    // Looking up a missing key must not insert it, as the map's own operator[] would.
    EXPECT_EQ(prices.size(), 1);
    EXPECT_TRUE(IsOneOf(2, {1, 2}));
    EXPECT_FALSE(IsOneOf(3, Numbers{1, 2}));
}

TEST_F(CollectionsTest, TheFirstOfTheNearestWins) {
    // A list holding only a null handle counts as empty. The null stays in front for the search
    // below, which has to skip it.
    std::vector<Handle<Transform>> points = {nullptr};
    EXPECT_THAT([&] { FindNearestPoint(points, {}); }, ThrowsWith<ArgumentNullError>("Collection argument empty!"));

    for (const float x : {5.0f, -1.0f, 3.0f}) {
        AddTo(Handle(Spawn("{}").GetTransform()), points)->SetPosition({x, 0, 0});
    }
    // Seen from x = 1, both -1 and 3 are 2 away, and the earlier one wins.
    EXPECT_EQ(FindNearestPoint(points, {1, 0, 0}).Position().x, -1);
}

} // namespace
} // namespace fennick
