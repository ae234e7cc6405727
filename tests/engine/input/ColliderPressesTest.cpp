/*
 * Presses the pointer through a camera onto box colliders and reads back the lines that a
 * component on each box logs. The boxes all stand on the camera's axis, so a press in the middle
 * of the screen lines up with each of them, and only depth, layer and the interface decide which
 * one hears it. TakeMessages empties the log between steps of a test, so each check sees just what
 * came after the last one.
 */
#include "support/EngineTest.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PressLog final : public Component {
public:
    void OnColliderPressed() override { Log::Info("{} pressed", Owner().Name()); }
    void OnColliderReleased() override { Log::Info("{} released", Owner().Name()); }
};

class ColliderPressesTest : public EngineTest {
protected:
    static constexpr Vector2 Middle = {270, 480};
    static constexpr Vector2 Corner = {5, 5};

    void Configure(EngineOptions&) override { WriteAsset("Project", R"({"layers": ["Default", "Hidden"]})"); }
    void Install(Engine&, TypeRegistry& types) override { types.Add<PressLog>(); }

    void SetUp() override {
        EngineTest::SetUp();
        // These two limits decide what can be pressed: a box at depth 60 lies past the far clip of
        // 50, and one in the layer Hidden is not in the mask.
        Spawn(R"({"components": [{"type": "Camera", "farClip": 50, "cullingMask": ["Default"]}]})");
    }

    SceneObject& Box(std::string_view name, float depth, std::string_view layer = "Default") {
        return Spawn(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [0, 0, {}],
                                     "components": [{{"type": "BoxCollider"}}, {{"type": "PressLog"}}]}})",
                                 name, layer, depth));
    }
};

TEST_F(ColliderPressesTest, TheNearestSeenColliderIsPressedAndHearsOfTheReleaseAnywhere) {
    Box("Out of sight", 60);
    Box("Hidden", 3, "Hidden");
    Tap(Middle);
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Box("Far", 10);
    Box("Near", 5);
    // Near, at depth 5, hides Far at 10 although it was spawned later, and it hears the release
    // even though the pointer has left it.
    Drag(Middle, Corner);
    EXPECT_THAT(TakeMessages(), ElementsAre("Near pressed", "Near released"));
    // A press that began on nothing gives a box no release when it ends there.
    Drag(Corner, Middle);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(ColliderPressesTest, TheInterfaceKeepsPressesButNotReleasesFromTheWorld) {
    Box("Box", 5);
    PressPointer(Middle);
    // The image arrives between press and release. The box still hears the release it is owed, but
    // the tap that follows stops at the image and logs nothing.
    Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"components": [{"type": "Image"}]}]})");
    Step();
    ReleasePointer();
    Tap(Middle);
    EXPECT_THAT(TakeMessages(), ElementsAre("Box pressed", "Box released"));
}

TEST_F(ColliderPressesTest, AnObjectMayGoWhileItIsPressed) {
    SceneObject& box = Box("Box", 5);
    PressPointer(Middle);
    EXPECT_THAT(TakeMessages(), testing::SizeIs(1));
    Destroy(box);
    Step();
    ReleasePointer();
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
} // namespace fennick
