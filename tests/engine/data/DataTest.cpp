/*
 * Checks how described types go to JSON and back, and how assets are found, linked and unloaded.
 * Each type lists its fields in Describe(), and Parse() and ExpectRoundTrip() run values through
 * Document in authored or saved mode. The asset tests write files into the asset folder and then
 * ask Assets for them, with Recipe standing for assets that refer to each other.
 */
#include "engine/data/Assets.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

// The gap makes the saved number, 5, differ from the position in the list.
enum class Mood { Calm, Angry = 5 };

struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("Key", &Record::key)
            .Field("Type", &Record::mood)
            .Field("Ticks", &Record::ticks)
            .Field("Share", &Record::share)
            .Field("Inner", &Record::inner);
    }

    bool operator==(const Record&) const = default;

    std::string key;
    Mood mood = Mood::Calm;
    std::int64_t ticks = 0;
    std::optional<float> share;
    std::vector<Record> inner;
};

class Recipe final : public DataAsset {
public:
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Namespace("Kitchen")
            .Field("needs", &Recipe::needs)
            .Field("servings", &Recipe::servings)
            .Imports(".txt", &Recipe::Import)
            .AfterRead([](const Recipe& recipe) { Expect(recipe.servings > 0, "at least one serving"); });
    }

    std::vector<Asset<Recipe>> needs;
    int servings = 1;

private:
    void Import(std::span<const std::byte> file) {
        Expect(!file.empty(), "some text");
        // The file's length is the number of servings, so "pinch" gives 5.
        servings = static_cast<int>(file.size());
    }
};

class OtherRecipe final : public DataAsset {
public:
    // Shares its short name with the other recipe, so that "Recipe" without a namespace is
    // ambiguous.
    static void Describe(TypeBuilder<OtherRecipe>& type) { type.Namespace("Lab").Name("Recipe"); }
};

template <class T>
T Parse(std::string_view json, ReadMode mode = ReadMode::Authored) {
    return Document::Parse(json, "test").As<T>(mode);
}

template <class T>
void ExpectRoundTrip(const T& value) {
    const std::string text = Document::From(value).Text();
    EXPECT_EQ(Parse<T>(text, ReadMode::Saved), value) << text;
}

class DataTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { types.Add<Recipe, OtherRecipe>(); }
};

TEST_F(DataTest, ARecordIsSavedInDeclarationOrderAndReadBackExactly) {
    // The tick count is above 2^53, so passing through a double would lose its final 1.
    const Record record{"ключ", Mood::Angry, 638'000'000'000'000'001, 0.1f, {{}}};
    EXPECT_EQ(Document::From(record).Text(), R"({"Key":"ключ","Type":5,"Ticks":638000000000000001,"Share":0.1,)"
                                             R"("Inner":[{"Key":"","Type":0,"Ticks":0,"Share":null,"Inner":[]}]})");
    ExpectRoundTrip(record);
    // JSON has no number for infinity, and the other two are the smallest and the largest float,
    // so these break a careless writer first.
    ExpectRoundTrip(std::vector{Infinity, -Infinity, 1e-45f, 3.4028235e38f});
    ExpectRoundTrip(std::map<std::string, std::vector<bool>>{{"a", {true, false}}, {"", {}}});
    ExpectRoundTrip(std::map<int, Vector3Int>{{-1, {1, 2, 3}}});
    ExpectRoundTrip(FromEuler({10, 20, 30}));
    ExpectRoundTrip(Color{0.1f, 0.2f, 0.3f, 0.4f});
}

TEST_F(DataTest, SavesMayHaveUnknownMembersButAuthoredFilesMayNot) {
    const std::string_view json = R"({"Gone": 1, "Key": "a"})";
    EXPECT_EQ(Parse<Record>(json, ReadMode::Saved), Record{"a"});
    EXPECT_THROW(Parse<Record>(json), DataError);
    // Member names are matched by case: the field is "Type", so "type" is unknown here.
    EXPECT_THROW(Parse<Record>(R"({"type": "Record"})"), DataError);
    EXPECT_EQ(Parse<Mood>(R"("Angry")"), Mood::Angry);
    EXPECT_THAT([] { Parse<Mood>("5"); }, ThrowsWith<DataError>("expected one of Calm, Angry, found 5"));
}

TEST_F(DataTest, PeopleWriteShortForms) {
    // Two hex digits make one channel, 0x33 / 255 = 0.2, and a missing alpha means 1.
    EXPECT_EQ(Parse<Color>(R"("#ff0033")"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Parse<Color>(R"("#00000033")").a, 0.2f);
    EXPECT_THROW(Parse<Color>(R"("#ff00zz")"), DataError);
    EXPECT_EQ(Parse<LayerMask>(R"({"except": ["Default"]})").bits, ~1U);

    const auto zigzag = Parse<Curve>(R"({"keys": [[0, 0], [2, 4], [3, 0]], "wrap": "Loop"})");
    EXPECT_FLOAT_EQ(zigzag.Evaluate(0.5f), 1);
    // The loop is 3 long, so 5.25 becomes 2.25, a quarter of the way down from 4 to 0, which is 3.
    EXPECT_FLOAT_EQ(zigzag.Evaluate(5.25f), 3);
    const auto eased = Parse<Curve>("[[0, 0, 0], [1, 1, 0]]");
    // The third number of a key is its slope. With both slopes 0 the curve is 3t² - 2t³, and t =
    // 0.25 gives 0.1875 - 0.03125. Past the last key its value holds.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(eased.Evaluate(9), 1);
    EXPECT_THROW(Parse<Curve>("[[1, 0], [0, 1]]"), DataError);
}

TEST_F(DataTest, AssetsLoadOnceAndMayReferToEachOther) {
    // The needs mix a reference that leads back to this egg, a recipe written in place and an
    // imported text file.
    WriteAsset("Food/Egg", R"({"type": "Kitchen.Recipe", "needs": ["Food/Hen", {"servings": 6}, "Food/Salt"]})");
    WriteAsset("Food/Hen", R"({"type": "Kitchen.Recipe", "needs": ["Food/Egg"]})");
    WriteFile(AssetFolder() / "Food/Salt.txt", "pinch");
    Assets& assets = Assets::Get();
    const Asset<Recipe> egg = assets.Find<Recipe>("Food/Egg");
    EXPECT_EQ(egg->Name(), "Egg");
    EXPECT_EQ(egg->needs[0]->needs[0], egg);
    EXPECT_EQ(egg->needs[1]->servings, 6);
    EXPECT_EQ(egg->needs[2]->servings, 5);
    // A wrong type, a missing file and a path with ".." all give an empty result, not an
    // exception.
    EXPECT_FALSE(assets.Find<OtherRecipe>("Food/Egg") || assets.Find("Food/Ham") || assets.Find("Food/../Food/Egg"));

    egg->servings = 99;
    // Unloading empties the handles still held. The next load reads the file afresh, so servings
    // is the default 1 and not 99.
    assets.Unload(*egg);
    EXPECT_FALSE(egg);
    EXPECT_EQ(assets.Load<Recipe>("Food/Egg").servings, 1);
}

TEST_F(DataTest, AFaultyAssetLeavesNothingHalfLoaded) {
    WriteAsset("Egg", R"({"type": "Kitchen.Recipe", "needs": ["Hen"], "servings": 0})");
    WriteAsset("Hen", R"({"type": "Kitchen.Recipe", "needs": ["Egg"]})");
    WriteAsset("Vague", R"({"type": "Recipe"})");
    WriteFile(AssetFolder() / "Blank.txt", "");
    // The order matters: Egg fails after pulling in Hen, so Hen must not stay behind as loaded.
    // Asking for Hen then runs into Egg's error again, and so does asking for Egg itself.
    for (const auto& [path, message] : {std::pair("Egg", "Egg.json: at the top: expected at least one serving"),
                                        {"Hen", "Egg.json: at the top"},
                                        {"Egg", "Egg.json: at the top"},
                                        {"Vague", "such as Kitchen.Recipe or Lab.Recipe"},
                                        {"Blank", "Blank.txt: expected some text"}}) {
        EXPECT_THAT([&] { Assets::Get().Find(path); }, ThrowsWith<DataError>(message));
    }
}

} // namespace
} // namespace fennick
