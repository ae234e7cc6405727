/*
 * Checks the text helpers, mostly on Cyrillic strings. Those letters take two bytes each in UTF-8,
 * so a helper that mixed up bytes and characters would return a wrong index or cut a letter in
 * half. Some helpers return a new string and leave their input alone, while the builder forms
 * change the string they are given, so in those tests each line works on what the line before left
 * behind.
 */
#include "foundation/collections/EnumerableExtensions.h"
#include "foundation/text/CharExtensions.h"
#include "foundation/text/IntExtensions.h"
#include "foundation/text/StringBuilderExtensions.h"
#include "support/Matchers.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

TEST(TextTest, WhiteSpaceAndCaseReachBeyondAscii) {
    EXPECT_TRUE(IsWhitespace(U'\u00A0'));
    // The zero-width space is not white space by itself; only the wider check on the next line
    // accepts it.
    EXPECT_FALSE(IsWhitespace(U'\u200B'));
    EXPECT_TRUE(IsWhitespaceOrNonBreakingSpace(U'\u200B'));
    EXPECT_TRUE(EqualsCaseInsensitive(U'ж', U'Ж'));
    // The capital З directly follows Ж in Unicode, so a case mapping that is off by one would
    // match here.
    EXPECT_FALSE(EqualsCaseInsensitive(U'ж', U'З'));
    // The second byte of this letter is the code of the no-break space.
    EXPECT_FALSE(IsEmptyOrWhitespace("Р"));
}

TEST(TextTest, ABlankTextIsAsGoodAsNone) {
    for (const OptionalText blank : {OptionalText(), OptionalText(""), OptionalText(" \n\u00A0")}) {
        EXPECT_TRUE(IsNullOrEmpty(blank));
        EXPECT_EQ(Or(blank, "other"), "other");
        EXPECT_EQ(OrEmpty(blank), "");
        EXPECT_EQ(NullIfEmpty(blank), std::nullopt);
    }
    EXPECT_TRUE(IsNullOrEmpty(std::string(" ")));
    // Passing false makes white space count as content.
    EXPECT_FALSE(IsNullOrEmpty(" ", false));
    EXPECT_TRUE(IsNotNullAndNotEmpty(" "));
    // Text that isn't blank comes back untrimmed.
    EXPECT_EQ(Or(std::string(" a "), "other"), " a ");
}

TEST(TextTest, CountedOccurrencesDoNotOverlap) {
    // "aa" fits at 0, 1 and 2, but the search goes on behind each match, so only 0 and 2 count.
    EXPECT_EQ(CountInstancesOf("aaaa", "aa"), 2);
    EXPECT_EQ(CountInstancesOf("молоко", U'о'), 3);
    EXPECT_THROW(CountInstancesOf("a", ""), ArgumentError);
}

TEST(TextTest, SearchesCountInCharacters) {
    // The second word starts at character 3, though at byte 5.
    EXPECT_EQ(IndexOf("да да", "да", 1), 3);
    EXPECT_EQ(IndexOf("да да", "ДА"), NoIndex);
    EXPECT_EQ(IndexOf("да Да", U'д', 1, true), 3);
    // A start at or past the end finds nothing and is no error; only a negative start throws.
    EXPECT_EQ(IndexOf("да", "да", 2), NoIndex);
    EXPECT_EQ(IndexOfWhitespace("я и\tты", 2), 3);
    EXPECT_EQ(IndexOf("да", U'а', 3), NoIndex);
    EXPECT_EQ(IndexOfWhitespace("д а", 9), NoIndex);
    EXPECT_THROW(IndexOfWhitespace("да", -1), ArgumentOutOfRangeError);

    EXPECT_TRUE(StartsWith("да", U'д'));
    // Empty text neither starts with anything, not even empty text, nor consists of any character.
    EXPECT_FALSE(StartsWith("", ""));
    EXPECT_TRUE(IsExclusively("жж", U'ж'));
    EXPECT_FALSE(IsExclusively("", U'ж'));
}

TEST(TextTest, OnlyTheBuilderFormsReplaceInPlace) {
    std::string text = "ёж, ёж, ёж";
    // The word at 0 lies before the start index 1, so the one at 4 is replaced.
    EXPECT_EQ(ReplaceFirst(text, "ёж", "cat", 1), "ёж, cat, ёж");
    EXPECT_EQ(ReplaceAny(text, "ё,", U'_', 3), "ёж, _ж_ _ж");
    EXPECT_EQ(ReplaceFirst(text, "ёж", "cat", 99), text);
    EXPECT_EQ(ReplaceAny(text, "ё,", U'_', 99), text);
    EXPECT_EQ(text, "ёж, ёж, ёж");

    int index = 0;
    // The match at 2 begins before index 3 and is skipped; the one at 6 is cut out and reported.
    ReplaceFirst(&text, ", ёж", "", 3, &index);
    EXPECT_EQ(index, 6);
    ReplaceFirst(&text, "cat", "", 0, &index);
    EXPECT_EQ(index, NoIndex);
    EXPECT_EQ(text, "ёж, ёж");
}

TEST(TextTest, SnipChecksItsIndicesInOrder) {
    // The end index is inclusive: characters 1 to 4 of five.
    EXPECT_EQ(Snip("город", 1, 4), "ород");
    // All but the last case break several rules at once, so the message shows which check comes
    // first. For example, 9 and 8 are both past the end, but their order is what gets reported.
    const std::tuple<int, int, const char*> cases[] = {{-1, -2, "startIndex must not be less than 0"},
                                                       {9, -1, "endIndex must not be less than 0"},
                                                       {9, 8, "endIndex must not be less than startIndex"},
                                                       {5, 5, "startIndex is outside the range of the string!"},
                                                       {4, 5, "endIndex is outside the range of the string!"}};
    for (const auto& [start, end, message] : cases) {
        EXPECT_THAT([&] { Snip("город", start, end); }, ThrowsWith<ArgumentError>(message));
    }
}

TEST(TextTest, ABuilderIsCutAtWholeCharacters) {
    std::string text = " «-город- » ";
    EXPECT_EQ(Trim(text), "«-город- »");
    EXPECT_EQ(Trim(text, "«» -"), "город");
    // Trim worked in place, so five characters are left. They take ten bytes, so a limit counted
    // in bytes would let 6 through.
    EXPECT_THAT([&] { RemoveCharactersAtEnd(text, 6); }, ThrowsWith<ArgumentError>("greater than the length"));
    EXPECT_THAT([&] { RemoveCharactersAtStart(text, -1); }, ThrowsWith<ArgumentError>("cannot be less than 0"));
    EXPECT_EQ(RemoveCharactersAtEnd(RemoveCharactersAtStart(text, 1), 3), "о");
    EXPECT_EQ(Trim(text, U'о'), "");
}

TEST(TextTest, ChainsKeepTheirOrder) {
    std::string text = "ад";
    int end = 0;
    EXPECT_THROW(InsertChain(text, 3, {"б"}), ArgumentOutOfRangeError);
    EXPECT_EQ(InsertChain(text, 1, {"б", "вг"}, &end), "абвгд");
    // The index just behind the inserted text: 1 plus three characters, although they take six
    // bytes.
    EXPECT_EQ(end, 4);
    EXPECT_EQ(AppendChain(PrependChain(text, std::vector<std::string>{"1", "2"}), {"3", "4"}), "12абвгд34");
}

TEST(TextTest, TimeIsSpelledOutInMinutesAndSeconds) {
    // Negative time counts as zero, 1 takes the singular, and a part that is zero is left out
    // unless both are.
    const std::map<int, std::string> cases = {
        {-5, "0 seconds"}, {0, "0 seconds"},          {1, "1 second"},    {59, "59 seconds"},
        {60, "1 minute"},  {61, "1 minute 1 second"}, {120, "2 minutes"}, {125, "2 minutes 5 seconds"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(ConvertSeconds(time), text);
    }
}

} // namespace
} // namespace fennick
