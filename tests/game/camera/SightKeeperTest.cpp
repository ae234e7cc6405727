/*
 * Checks which buildings a SightKeeper fades because they hide the monster from the camera, and
 * that it gives them back their solid tint and shadow. SetUp writes a level, spawns the game from
 * it, and then adds the camera with its keeper and a mesh for the monster. The tests then move or
 * break something and let time run, since a fade takes a quarter of a second. They read the
 * outcome from IsInTheWay and from the tint and shadow of the renderers.
 */
#include "game/camera/SightKeeper.h"

#include "../defenders/DefendersTest.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/Building.h"

namespace fennick::game {
namespace {

using namespace testing;

/// A camera south of the origin looking north, a tall block between it and the monster, one off to the side, and
/// the keeper on the camera.
class SightKeeperTest : public DefendersTest {
protected:
    void SetUp() override {
        DefendersTest::SetUp();
        // The level must be written before SpawnGame. "Behind" stands at z 10.5 and is 2 deep, so
        // it reaches from 9.5 to 11.5 and the monster at 10 is inside it.
        WriteLevel(Monster({0, 0, 10}) + ", " + Block("InTheWay", {0, 0, 0}) + ", " + Block("Aside", {12, 0, 0}) +
                       ", " + Gate() + ", " + Block("Behind", {0, 0, 10.5}),
                   R"("Buildings": ["InTheWay", "Aside", "Gate", "Behind"])");
        SpawnGame();
        // The alpha of 0.3 and the fade time of 0.25 seconds are what the tests count on:
        // RunFor(0.3) outlasts a whole fade.
        _keeper = Spawn(R"({"name": "Camera", "position": [0, 12, -14], "rotation": [30, 0, 0],
            "components": [{"type": "Camera"}, {"type": "SightKeeper", "_seeThroughAlpha": 0.3,
                "_fadeSeconds": 0.25}]})")
                      .Require<SightKeeper>();
        // The monster needs a look for the keeper to aim at.
        Spawn(R"({"name": "Look", "position": [0, 4, 10], "scale": [2, 8, 2],
            "components": [{"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}]})")
            .SetParent(&MonsterObject());
    }

    static std::string Block(std::string_view name, const Vector3& at) {
        // The mesh is 10 high and raised by 5, so it stands on the ground. Its tint is not white,
        // so a fade that lost the building's own colour would be noticed.
        return fmt::format(R"({{"name": "{}", "layer": "Building", "position": [{}, {}, {}],
            "components": [{{"type": "BigBuilding"}}],
            "children": [{{"name": "Whole", "position": [0, 5, 0], "scale": [6, 10, 2],
                "components": [{{"type": "MeshRenderer", "mesh": "Models/Primitives/Box",
                                 "tint": "#c08060"}}]}}]}})",
                           name, at.x, at.y, at.z);
    }

    /// Two wings either side of the street, nearer the camera: their box as a whole spans the sight line, but
    /// neither wing does.
    static std::string Gate() {
        // West covers x from -11 to -7 and East from 7 to 11, which leaves the middle open for the
        // sight line at x 0.
        return R"({"name": "Gate", "layer": "Building", "position": [0, 0, -6],
            "components": [{"type": "BigBuilding"}],
            "children": [
                {"name": "West", "position": [-9, 5, 0], "scale": [4, 10, 2],
                 "components": [{"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}]},
                {"name": "East", "position": [9, 5, 0], "scale": [4, 10, 2],
                 "components": [{"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}]}]})";
    }

    SceneObject& MonsterObject() const { return *CurrentLevel().Owner().FindChild("Monster"); }
    Building& BuildingNamed(std::string_view name) const {
        return CurrentLevel().Owner().FindChild(name)->Require<Building>();
    }
    // Works only for buildings made by Block, since it needs a child named "Whole"; the gate has
    // none.
    MeshRenderer& RendererOf(std::string_view name) const {
        return CurrentLevel().Owner().FindChild(name)->FindChild("Whole")->Require<MeshRenderer>();
    }
    Color TintOf(std::string_view name) const { return RendererOf(name).Tint(); }

    Handle<SightKeeper> _keeper;
};

TEST_F(SightKeeperTest, ABuildingInTheWayTurnsSeeThroughAndSolidAgainOnceTheWayIsClear) {
    // One frame is enough to tell what is in the way, but not to finish the fade, so the alpha
    // lies between 0.3 and 1.
    Step();
    EXPECT_TRUE(_keeper->IsInTheWay(BuildingNamed("InTheWay")));
    EXPECT_FALSE(_keeper->IsInTheWay(BuildingNamed("Aside")));
    EXPECT_FALSE(_keeper->IsInTheWay(BuildingNamed("Gate"))) << "the street between its wings is clear";
    EXPECT_FALSE(_keeper->IsInTheWay(BuildingNamed("Behind"))) << "the monster stands in it, in front of the rest";
    EXPECT_LT(TintOf("InTheWay").a, 1) << "it fades over a quarter of a second";
    EXPECT_GT(TintOf("InTheWay").a, 0.3f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(TintOf("InTheWay").a, 0.3f);
    // With the alpha set back to 1, the faded tint must equal that of the untouched block, which
    // was made with the same colour.
    EXPECT_EQ(TintOf("InTheWay").WithAlpha(1), TintOf("Aside")) << "its own colour is kept";
    EXPECT_FLOAT_EQ(TintOf("Aside").a, 1);
    EXPECT_FALSE(RendererOf("InTheWay").CastsShadow()) << "no dark slab under a see-through building";
    EXPECT_TRUE(RendererOf("Aside").CastsShadow());

    // Seen from the camera at z -14, the line to the monster now crosses z 0 at about x -8.2 (-14
    // * 14 / 24). The block ends at x -3, so the way is clear. The monster's mesh is its child and
    // moves along.
    MonsterObject().GetTransform().SetPosition({-14, 0, 10});
    RunFor(0.3);
    EXPECT_FALSE(_keeper->IsInTheWay(BuildingNamed("InTheWay")));
    EXPECT_FLOAT_EQ(TintOf("InTheWay").a, 1);
    EXPECT_TRUE(RendererOf("InTheWay").CastsShadow());
}

TEST_F(SightKeeperTest, AFallenBuildingsPiecesFadeInTheWayAndAllIsSolidWithoutAKeeper) {
    // Lets the fade finish first, so that the building falls while it is already see-through.
    RunFor(0.3);
    ASSERT_FLOAT_EQ(TintOf("InTheWay").a, 0.3f);
    // It falls: its whole look hides and a piece that was hidden until now tumbles in the way.
    SceneObject& building = *CurrentLevel().Owner().FindChild("InTheWay");
    building.FindChild("Whole")->SetActive(false);
    SceneObject& piece = Spawn(R"({"name": "Piece", "position": [0, 4, 0], "scale": [3, 8, 2],
        "components": [{"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}]})");
    // The piece joins a building that has already faded and starts out solid, so the keeper has to
    // pick up the new renderer and fade it as well.
    piece.SetParent(&building);
    BuildingNamed("InTheWay").SetIsDestroyed(true);
    RunFor(0.3);
    // Being destroyed doesn't take a building out of the check: its visible pieces still hide the
    // monster.
    EXPECT_TRUE(_keeper->IsInTheWay(BuildingNamed("InTheWay")));
    EXPECT_FLOAT_EQ(piece.Require<MeshRenderer>().Tint().a, 0.3f);
    EXPECT_FLOAT_EQ(TintOf("InTheWay").a, 1) << "the hidden intact look is left solid for when it shows again";

    _keeper->SetEnabled(false);
    // No time passes after the keeper is disabled, so it must restore tint and shadow at once
    // instead of fading back.
    EXPECT_FLOAT_EQ(piece.Require<MeshRenderer>().Tint().a, 1);
    EXPECT_TRUE(piece.Require<MeshRenderer>().CastsShadow());
}

} // namespace
} // namespace fennick::game
