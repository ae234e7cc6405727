/*
 * Exercises the guards that hand back a valid value and throw on a bad one, along with helpers
 * that name an enum value, log a dialog error or fall back on a default. The plain guards throw
 * NullReferenceError for a missing value, and those for arguments throw ArgumentNullError, which
 * also carries the parameter's name. Empty or blank text is a separate failure, EmptyException.
 */
#include "foundation/guards/SyntaxExtensions.h"
#include "foundation/guards/ThrowExtensions.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using GuardsTest = EngineTest;

template <class Error>
auto BlamesParameter(const std::string& name) {
    return Throws<Error>(Property(&ParameterError::ParameterName, name));
}

TEST_F(GuardsTest, ADestroyedObjectCountsAsNull) {
    const Handle door = Spawn("{}");
    const std::vector doors = {Handle(Spawn("{}")), door};
    EXPECT_EQ(&ThrowIfNull(door), &door);
    EXPECT_EQ(&ThrowIfAnyArgumentNull(doors), &doors);
    EXPECT_EQ(*ThrowIfArgumentNull(std::make_unique<int>(4)), 4);

    Destroy(door);
    Step();
    EXPECT_THAT([&] { ThrowIfNull(door, "No door"); }, ThrowsMessage<NullReferenceError>(StrEq("No door")));
    EXPECT_THAT([&] { ThrowIfArgumentNull(door, "door"); }, BlamesParameter<ArgumentNullError>("door"));
    // The first handle is still alive here, so one dead element is enough to fail the whole
    // collection.
    EXPECT_THROW(ThrowIfAnyNull(doors), NullReferenceError);
    EXPECT_THROW(ThrowIfAnyArgumentNull(doors), ArgumentNullError);
}

TEST_F(GuardsTest, TextGuardsTellMissingFromEmptyFromBlank) {
    const std::optional<std::string> none;
    EXPECT_THROW(ThrowIfNullOrEmpty(none), NullReferenceError);
    EXPECT_THROW(ThrowIfNullOrWhiteSpace(none), NullReferenceError);
    EXPECT_THROW(ThrowIfNullOrEmptyArgument(none), ArgumentNullError);
    EXPECT_THROW(ThrowIfNullOrWhiteSpaceArgument(none), ArgumentNullError);

    EXPECT_THAT([] { ThrowIfNullOrEmpty("", "No name"); }, ThrowsMessage<EmptyException>(StrEq("No name")));
    // A lone space is not empty, so this guard lets it through; blank text is a matter for the
    // white-space guards below.
    EXPECT_EQ(ThrowIfNullOrEmptyArgument(std::string(" ")), " ");
    EXPECT_THROW(ThrowIfNullOrWhiteSpace(" \t"), EmptyException);
    EXPECT_THROW(ThrowIfNullOrWhiteSpaceArgument(" \t"), EmptyException);

    EXPECT_THROW(ThrowIfNullOrEmpty(std::vector<std::string>{"a", ""}), EmptyException);
    EXPECT_THROW(ThrowIfNullOrEmptyArgument(std::vector<OptionalText>{"a", none}), ArgumentNullError);
}

TEST_F(GuardsTest, ARangeTakesInBothBounds) {
    EXPECT_EQ(ThrowIfArgumentOutOfRange(1, "x", 1, 1), 1);
    // The default range refuses the -1 of the next line, yet its upper bound must not cut off the
    // largest unsigned value.
    EXPECT_EQ(ThrowIfArgumentOutOfRange(~0U), ~0U);
    EXPECT_THAT([] { ThrowIfArgumentOutOfRange(-1, "x"); }, BlamesParameter<ArgumentOutOfRangeError>("x"));
    EXPECT_THROW(ThrowIfArgumentOutOfRange(4U, "x", 1, 3), ArgumentError);
}

enum class Weather { Sun, Rain };

TEST_F(GuardsTest, AnUnsupportedValueIsNamedOrNumbered) {
    EXPECT_STREQ(UnsupportedEnumValueException(Weather::Rain).what(), "Value Rain of enum Weather is not supported.");
    EXPECT_STREQ(UnsupportedEnumValueException(Weather{-7}).what(), "Value -7 of enum Weather is not supported.");
}

TEST_F(GuardsTest, ADialogErrorIsLoggedAsItStands) {
    // The braces must come out unchanged, so the message cannot be treated as a format string.
    DialogException::ShowError("{} is broken");
    EXPECT_THAT(TakeErrors(), ElementsAre("{} is broken"));
}

TEST_F(GuardsTest, OnlyTrySwallowsAnException) {
    const auto parse = [](const std::string& text) { return std::stoi(text); };
    using Maybe = std::optional<std::string>;
    EXPECT_EQ(With(Maybe("12"), parse, -1), 12);
    EXPECT_EQ(With(Maybe(), parse, -1), -1);
    // With uses its fallback for a missing value and lets the parser's exception out; Try turns
    // the same exception into -1.
    EXPECT_THROW(With(Maybe("x"), parse, -1), std::invalid_argument);
    EXPECT_EQ(Try(Maybe("x"), parse, -1), -1);
    EXPECT_EQ(Try(Handle(Spawn(R"({"name": "Door"})")), &SceneObject::Name), "Door");
}

} // namespace
} // namespace fennick
