/*
 * Checks references that hold an object or asset by an interface it implements. They are filled
 * from JSON through the described fields of Panel, or set from code, and the two ways differ on a
 * mismatch: loading throws a DataError, while setting leaves a reference that reads as empty.
 * Lever and Remote answer Press with a name, which tells the tests which implementer was reached.
 */
#include "foundation/objects/InterfaceReference.h"

#include "engine/data/Assets.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

struct ISwitch {
    virtual ~ISwitch() = default;
    virtual std::string Press() const = 0;
};

struct Lever final : Component, ISwitch {
    std::string Press() const override { return Owner().Name(); }
};

struct Remote final : DataAsset, ISwitch {
    std::string Press() const override { return Name(); }
};

struct Panel final : Component {
    static void Describe(TypeBuilder<Panel>& type) {
        type.Field("any", &Panel::any).Field("asset", &Panel::asset).Field("required", &Panel::required);
    }

    InterfaceReference<ISwitch> any;
    // The second argument narrows the field to data assets, so a component that implements ISwitch
    // does not fit.
    InterfaceReference<ISwitch, DataAsset> asset;
    RequireInterfaceAttribute<ISwitch> required;
};

class InterfaceReferenceTest : public EngineTest {
protected:
    // Data refers to these types by name, so they are registered here, ahead of the JSON that the
    // tests load.
    void Install(Engine&, TypeRegistry& types) override { types.Add<Lever, Remote, Panel>(); }
};

TEST_F(InterfaceReferenceTest, DataPicksTheImplementerAndACopyFollowsIt) {
    WriteAsset("Radio", R"({"type": "Remote"})");
    SceneObject& original = Spawn(R"({
        "components": [{"type": "Panel", "any": "Arm", "required": "Arm", "asset": {"asset": "Radio"}}],
        "children": [{"name": "Arm", "components": [{"type": "Lever"}]}]})");
    const Panel& copy = Instantiate(original.Require<Panel>());
    // Renaming the copied child alone shows that the copy's references point into the copy, not
    // back at the original.
    copy.Owner().Child(0).SetName("Copied arm");
    EXPECT_EQ(copy.any->Press(), "Copied arm");
    EXPECT_EQ(copy.required->Press(), "Copied arm");
    EXPECT_EQ(copy.asset->Press(), "Radio");

    Destroy(copy.Owner().Child(0));
    Step();
    EXPECT_FALSE(copy.any.Value());
    EXPECT_THROW(copy.any->Press(), NullReferenceError);
}

TEST_F(InterfaceReferenceTest, DataMayNotNameWhatDoesNotFit) {
    for (const char* json : {R"({"components": [{"type": "Panel", "any": "."}]})",
                             R"({"components": [{"type": "Panel", "asset": "."}, {"type": "Lever"}]})"}) {
        EXPECT_THAT([&] { Spawn(json); }, ThrowsWith<DataError>("expected a ISwitch"));
    }
}

TEST_F(InterfaceReferenceTest, CodeThatSetsWhatDoesNotFitReadsNothing) {
    SceneObject& object = Spawn("{}");
    InterfaceReference<ISwitch> any(&object);
    // The object is kept as the underlying value although it has no ISwitch; reading through the
    // interface finds nothing.
    EXPECT_TRUE(any.UnderlyingValue());
    EXPECT_FALSE(any);

    ISwitch* lever = &object.Add<Lever>();
    any.SetValue(lever);
    const Handle<ISwitch> converted = any;
    EXPECT_EQ(converted.Get(), lever);
    EXPECT_FALSE((InterfaceReference<ISwitch, DataAsset>(lever).UnderlyingValue()));
}

} // namespace
} // namespace fennick
