/*
 * Sends values through the JSON, binary and XML serializers and checks that they come back equal,
 * or that a failure is logged and leaves a well-defined result. Bytes and Value wrap the stream
 * interface in strings, and the parameterised fixture runs the same checks on the three formats.
 * The remaining tests pin down exact layouts: member names in JSON, the CBOR form of the binary
 * format and the flat form of lists. Logged errors are taken and counted, so a failure has to be
 * reported exactly as often as a test says.
 */
#include "persistence/serializers/BinarySerializer.h"
#include "persistence/serializers/JsonSerializer.h"
#include "persistence/serializers/SerializationInfoExtension.h"
#include "persistence/serializers/Surrogates.h"
#include "persistence/serializers/XmlSerializer.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace fennick::persistence {
namespace {

using namespace testing;
using namespace std::literals;

enum class Kind { Plain, Rare };

// Contains a list of itself, so one value exercises nesting. The key and place defaults are not
// zero, which tells a default Item from one that was merely zeroed.
struct Item {
    static void Describe(TypeBuilder<Item>& type) {
        type.Field("Key", &Item::key).Field("Type", &Item::kind).Field("Place", &Item::place);
        type.Field("Parts", &Item::parts);
    }

    bool operator==(const Item&) const = default;

    std::string key = "none";
    Kind kind = Kind::Plain;
    Vector3 place = {1, 2, 3};
    std::vector<Item> parts;
};

// Equality is exact, so 0.1f must survive to the last bit and 1e30f must not overflow. The two
// parts check a default member and an empty text inside a list.
const Item Sample = {"top", Kind::Rare, {0.1f, -2, 1e30f}, {{}, {.key = ""}}};

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// These live at namespace scope because the parameter list below keeps their addresses for the
// whole run.
const JsonSerializer JsonFormat;
const BinarySerializer BinaryFormat;
const XmlSerializer XmlFormat;

template <class T>
std::string Bytes(const ISerializer& serializer, const T& value) {
    std::ostringstream stream;
    // A failed write counts as a test failure here, so writes that are meant to fail call
    // Serialize directly.
    EXPECT_TRUE(serializer.Serialize(value, stream));
    return stream.str();
}

template <class T>
T Value(const ISerializer& serializer, const std::string& bytes) {
    std::istringstream stream(bytes);
    return serializer.Deserialize<T>(stream);
}

class EachSerializerTest : public EngineTest, public WithParamInterface<const ISerializer*> {
protected:
    template <class... Values>
    static void ExpectRoundTrips(const Values&... values) {
        // T is deduced for each value, so the bytes are read back as the very type that was
        // written. On a mismatch the value is printed as document text.
        const auto check = []<class T>(const T& value) {
            EXPECT_TRUE(Value<T>(*GetParam(), Bytes(*GetParam(), value)) == value) << Document::From(value).Text();
        };
        (check(values), ...);
    }
};

// The parameter is dereferenced inside typeid to get the serializer's own class, which then names
// the test.
INSTANTIATE_TEST_SUITE_P(Formats, EachSerializerTest, Values(&JsonFormat, &BinaryFormat, &XmlFormat),
                         [](const auto& each) { return ShortName(typeid(*each.param)); });

TEST_P(EachSerializerTest, EveryKindOfValueComesBack) {
    // UINT64_MAX would be rounded by a detour through double, and JSON has no number for infinity.
    ExpectRoundTrips(-7, INT64_MIN, UINT64_MAX, 0.1f, 0.1, -INFINITY, true, Kind::Rare, std::optional<int>());
    // The text "12" must not turn into a number, nor may a lone space be trimmed. The last text
    // holds markup, a carriage return that XML parsers normalise, and a control character that XML
    // 1.0 forbids.
    ExpectRoundTrips(""s, " "s, "12"s, " <a b=\"&amp;\">\r\n\t\x01 ж "s);
    ExpectRoundTrips(std::vector<int>(), std::vector{1, 2}, std::map<int, std::string>{{1, "a"}}, Sample);
    ExpectRoundTrips(Vector2(1, 2), Vector2Int(3, -4), Vector3Int(5, 6, 7), Vector4(1, 2, 3, 4),
                     Quaternion(0.1f, 0.2f, 0.3f, 0.4f), Color{0.1f, 0.2f, 0.3f, 0.4f});
    // The empty key and "a <b>\n" can't be XML element names, so keys have to be stored in some
    // other way.
    ExpectRoundTrips(std::map<std::string, Document>{
        {"", Document::From(Sample)}, {"a <b>\n", Document::From(3)}, {"empty", Document::Parse("{}", "")}});
}

TEST_P(EachSerializerTest, BadInputGivesTheDefaultAndOneError) {
    const std::string sound = Bytes(*GetParam(), Sample);
    // Covers nothing at all, a value cut in half, members of the wrong kind, and nesting deep
    // enough to exhaust the stack of a careless recursive reader. In the third input "Key" is
    // valid and "Parts" is not: the result must be a whole default Item, not one with the key
    // filled in. The last input is a sound value that the added spaces push past LargestSize.
    const std::vector<std::string> inputs = {
        "",
        sound.substr(0, sound.size() / 2),
        Bytes(*GetParam(), Document::Parse(R"({"Key": "half read", "Parts": 5})", "")),
        Repeat("[", 200'000) + Repeat("]", 200'000),
        Repeat("<list>", 200'000) + Repeat("</list>", 200'000),
        Repeat("\x81", 200'000) + "\x01",
        Repeat("\x7f", 200'000),
        "\x9b\x7f\xff\xff\xff\xff\xff\xff\xff",
        Bytes(*GetParam(), Sample) + std::string(ISerializer::LargestSize, ' '),
    };
    for (const std::string& input : inputs) {
        EXPECT_TRUE(Value<Item>(*GetParam(), input) == Item());
        // The loop goes by reference, so the pointer difference gives the index of the failing
        // input without printing its huge text.
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << &input - inputs.data();
    }
}

TEST_P(EachSerializerTest, AFailedWriteIsLoggedAndReported) {
    std::ostringstream stream;
    const Document deepest = Document::Parse(Repeat("[", 100) + Repeat("]", 100), "");
    // The document is 100 levels deep and the vector adds one more. 101 levels are refused, while
    // the same document by itself passes further down.
    EXPECT_FALSE(GetParam()->Serialize(std::vector{deepest}, stream));
    // The characters alone fill the limit, so whatever the format puts around them takes the
    // output over it.
    EXPECT_FALSE(GetParam()->Serialize(std::string(ISerializer::LargestSize, 'x'), stream));
    // Neither failure may leave a partial value in the stream.
    EXPECT_EQ(stream.str(), "");
    ExpectRoundTrips(deepest);

    stream.setstate(std::ios::badbit);
    EXPECT_FALSE(GetParam()->Serialize(1, stream));
    // Two refusals and one broken stream make three errors, so the round trip of the deepest
    // document logged none.
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

using SerializerTest = EngineTest;

TEST_F(SerializerTest, JsonIsCompactAndFillsOnlyTheMembersGiven) {
    EXPECT_EQ(Bytes(JsonFormat, Item()), R"({"Key":"none","Type":0,"Place":{"x":1.0,"y":2.0,"z":3.0},"Parts":[]})");
    // Member names are case-sensitive: "type" is passed over and does not disturb "Type", which
    // sets the kind from its number. Place and Parts are not given and keep their defaults.
    const Item read = Value<Item>(JsonFormat, R"({"type":"Other","Key":"a","Type":1})");
    EXPECT_TRUE((read == Item{.key = "a", .kind = Kind::Rare}));
}

TEST_F(SerializerTest, XmlRefusesATextThatItWouldCutShort) {
    std::ostringstream stream;
    // The s suffix keeps all three characters; a plain literal would end at the zero.
    EXPECT_FALSE(XmlFormat.Serialize("a\0b"s, stream));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NUL")));
}

TEST_F(SerializerTest, TheBinaryFormatHoldsTheSurrogatesMembers) {
    Json members;
    // The constructor takes w first, so (4, 1, 2, 3) has w = 4, although w is written last.
    QuaternionSerializationSurrogate::GetObjectData(Quaternion(4, 1, 2, 3), DataWriter(members));
    EXPECT_EQ(members.dump(), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(Json::from_cbor(Bytes(BinaryFormat, Quaternion(4, 1, 2, 3))), members);

    const Document color = Document::Parse(R"({"r": 1, "g": 0.5, "b": 0.25, "a": 0})", "");
    EXPECT_TRUE((ColorSerializationSurrogate::SetObjectData({color, ReadMode::Saved}) == Color{1, 0.5f, 0.25f, 0}));
}

TEST_F(SerializerTest, AListLiesFlatInARecord) {
    Json members;
    AddListValue(DataWriter(members), "items", std::vector{7, 8});
    AddListValue(DataWriter(members), "none", std::vector<int>());
    const Document record(members, "");
    // An empty list still leaves its count, and that is all it leaves. Elements follow under their
    // index, so two lists in one record stay apart by name.
    EXPECT_EQ(record.Text(), R"({"items_Count":2,"items_[0]":7,"items_[1]":8,"none_Count":0})");
    EXPECT_THAT(GetListValue<int>({record, ReadMode::Saved}, "items"), ElementsAre(7, 8));
    EXPECT_THAT(GetListValue<int>({record, ReadMode::Saved}, "none"), IsEmpty());
}

} // namespace
} // namespace fennick::persistence
