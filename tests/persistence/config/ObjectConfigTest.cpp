/*
 * Checks that a configuration class finds its shared instance through the asset named after it,
 * and that the locator lists a family of such classes in a fixed order. Install registers the
 * structs, the tests write assets under Configs/, and lookups succeed once those are there. The
 * last test compares attributes directly, without an engine.
 */
#include "persistence/config/ObjectConfig.h"

#include "engine/data/Assets.h"
#include "persistence/config/ConfigAttributes.h"
#include "persistence/config/ObjectConfigLocator.h"
#include "support/EngineTest.h"

namespace fennick::persistence {
namespace {

using namespace testing;

struct WindConfig : ObjectConfig<WindConfig> {
    static void Describe(TypeBuilder<WindConfig>& type) {
        type.Namespace("Test.Weather").Field("Speed", &WindConfig::speed);
    }

    int speed = 0;
};

struct BreezeConfig final : WindConfig {};
struct StormConfig final : WindConfig {};
struct PlainConfig final : ObjectConfig<> {};

class ObjectConfigTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        // The expected listings follow this order: Storm, Wind, Plain, Breeze. Reordering the
        // arguments breaks them.
        types.Add<ObjectConfig<>, StormConfig, WindConfig, ObjectConfig<WindConfig>, PlainConfig, BreezeConfig>();
    }

    void WriteConfig(std::string_view name) {
        WriteAsset(fmt::format("Configs/{}", name), fmt::format(R"({{"type": "{}"}})", name));
    }

    static auto Named(const char* name) {
        return ResultOf([](const auto& config) { return config->Name(); }, name);
    }
};

TEST_F(ObjectConfigTest, ItLoadsByNameOnceItIsThereAndAgainOnceItIsGone) {
    EXPECT_THAT([] { WindConfig::Instance(); }, ThrowsWith<DataError>("Name Test.Weather.WindConfig is taken!"));
    WriteAsset("Configs/WindConfig", R"({"type": "WindConfig", "Speed": 3})");
    // Instance() and GetConfig() share one loaded object, so 3 + 1 reads as 4. The asset keeps its
    // 3, which comes back after the unload.
    WindConfig::Instance()->speed += 1;
    EXPECT_EQ(WindConfig::GetConfig()->speed, 4);
    Assets::Get().Unload(*WindConfig::Instance());
    EXPECT_EQ(WindConfig::Instance()->speed, 3);
}

TEST_F(ObjectConfigTest, AnotherConfigurationUnderItsNameReadsAsEmpty) {
    WriteAsset("Configs/WindConfig", R"({"type": "PlainConfig"})");
    EXPECT_FALSE(WindConfig::Instance());
}

TEST_F(ObjectConfigTest, TheLocatorGivesEachConcreteClassItsOwnAssetInOrder) {
    for (const char* name : {"WindConfig", "BreezeConfig", "StormConfig"}) {
        WriteConfig(name);
    }
    // WindConfig has an asset too, but a listing for it holds only the classes derived from it.
    EXPECT_THAT(ObjectConfigLocator::GetAllConfigs<WindConfig>(),
                ElementsAre(Named("StormConfig"), Named("BreezeConfig")));
    // PlainConfig has no asset yet, and that one gap makes the whole listing throw.
    EXPECT_THAT([] { ObjectConfigLocator::GetAllConfigs(); }, ThrowsWith<DataError>("PlainConfig"));
    WriteConfig("PlainConfig");
    EXPECT_THAT(ObjectConfigLocator::GetAllConfigs(),
                ElementsAre(Named("StormConfig"), Named("WindConfig"), Named("PlainConfig"), Named("BreezeConfig")));
}

TEST(ConfigAttributeTest, ComparesByOrderThenNameWithUndefinedLast) {
    // An order of -1 means undefined and sorts after 2, not before 0. Equal orders fall back to
    // the name.
    const ConfigAttribute a("A", 0), b("B", 0), later("A", 2), undefined("A", -1);
    EXPECT_LT(a.CompareTo(&b), 0);
    EXPECT_GT(b.CompareTo(&a), 0);
    EXPECT_EQ(later.CompareTo(&b), 1);
    EXPECT_EQ(b.CompareTo(&later), -1);
    EXPECT_EQ(later.CompareTo(&undefined), -1);
    EXPECT_EQ(later.CompareTo(nullptr), -1);
}

} // namespace
} // namespace fennick::persistence
