/*
 * Builds objects from JSON and checks what their references, overrides and wired events lead to,
 * and what is said when a file is refused. Gun has fields of several kinds (numbers, handles, a
 * polymorphic value, an asset and an event) and operations that write to those fields, so a test
 * can read the result of a call from the component. Tests write named assets when one file has to
 * refer to another, and pass the JSON straight to Spawn otherwise.
 */
#include "engine/data/Assets.h"
#include "engine/data/WiredEvent.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

// Abstract, so a field of this kind has to name a concrete type in the file, unless it overrides a
// value that a template already has.
struct IAim {
    virtual ~IAim() = default;
};

// Declares IAim as its base, which lets it fill a field of that kind. It is registered but is no
// component, and one of the faults below relies on that.
struct AimAt final : IAim {
    static void Describe(TypeBuilder<AimAt>& type) {
        type.Base<IAim>().Field("target", &AimAt::target).Field("lead", &AimAt::lead);
    }

    Handle<Transform> target;
    float lead = 0;
};

class Gun : public Component {
public:
    // The strings are the names that files use. Reload is there twice, once without an argument
    // and once with a number, so that a wired call has to choose between them.
    static void Describe(TypeBuilder<Gun>& type) {
        type.Field("damage", &Gun::damage)
            .Field("range", &Gun::range)
            .Field("parts", &Gun::parts)
            .Field("twin", &Gun::twin)
            .Field("aim", &Gun::aim)
            .Field("spawns", &Gun::spawns)
            .Field("Fired", &Gun::Fired)
            .Operation("Shoot", [](Gun& gun) { gun.Fired.Invoke(1); })
            .Operation("SetDamage", &Gun::SetDamage)
            .Operation("Reload", [](Gun& gun) { gun.range = 0; })
            .Operation<int>("Reload", [](Gun& gun, int rounds) { gun.range = rounds; })
            .Operation<Handle<Gun>>("SetTwin", [](Gun& gun, Handle<Gun> twin) { gun.twin = twin; });
    }

    void SetDamage(int value) { damage = value; }

    int damage = 1;
    int range = 10;
    std::vector<Handle<SceneObject>> parts;
    Handle<Gun> twin;
    std::unique_ptr<IAim> aim;
    // Refers to a template in a file, not to an object near the gun, so a copy keeps the same
    // target.
    Asset<Gun> spawns;
    WiredEvent<int> Fired;
    // Not described, so it cannot come from a file. It records where the object stood when its
    // creation hook ran.
    Vector3 bornAt;

private:
    void OnCreate() override { bornAt = GetTransform().Position(); }
};

// Has no description of its own, but takes Gun's fields and operations in files and is found where
// a Gun is asked for.
class Cannon final : public Gun {};

class TemplateTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { types.Add<Gun, Cannon, AimAt>(); }
};

TEST_F(TemplateTest, ReferencesInsideACopyLeadToTheCopy) {
    // Paths start at the object that holds the component: "." is itself, ".." its parent, and a
    // leading slash starts at the top of the file. "Arm#Gun[1]" picks the second Gun on Arm, as
    // the index counts from zero. "spawns" names the very file it stands in.
    WriteAsset("Turret", R"({
        "components": [{"type": "Cannon", "parts": [".", "Arm/Tip"], "twin": "Arm#Gun[1]", "spawns": "Turret",
                        "aim": {"type": "AimAt", "target": "/Arm"}}],
        "children": [{"name": "Arm", "components": [{"type": "Gun", "twin": ".."}, {"type": "Gun"}],
                      "children": [{"name": "Tip"}]}]})");
    Gun& original = Assets::Get().Load<Gun>("Turret");
    SceneObject& parent = Spawn(R"({"position": [5, 0, 0]})");
    // The position is meant in the world: under a parent at x = 5 the copy is still born at (1, 2,
    // 3), not at (6, 2, 3). It is also in place before the creation hook runs, or bornAt would
    // differ.
    Gun& copy = Instantiate(original, {.parent = parent, .position = Vector3(1, 2, 3)});
    SceneObject& arm = copy.Owner().Child(0);

    EXPECT_FALSE(original.IsLive());
    EXPECT_EQ(copy.Type().name, "Cannon");
    EXPECT_EQ(copy.bornAt, Vector3(1, 2, 3));
    EXPECT_THAT(copy.parts, ElementsAre(Handle(copy.Owner()), Handle(arm.Child(0))));
    EXPECT_EQ(copy.twin, arm.FindAll<Gun>()[1]);
    // The path names an object but the field wants a Gun, so it leads to the one on that object,
    // here the Cannon.
    EXPECT_EQ(arm.Require<Gun>().twin, Handle(copy));
    EXPECT_EQ(dynamic_cast<AimAt&>(*copy.aim).target, Handle(arm.GetTransform()));
    EXPECT_EQ(copy.spawns.Get(), &original);

    // In a copy of part of a live object, what points out of that part stays as it is.
    EXPECT_EQ(Instantiate(arm).Require<Gun>().twin, Handle(copy));
    // The original belongs to the loaded asset and is not live, so it cannot be destroyed like an
    // object of the world.
    EXPECT_THROW(Destroy(original.Owner()), InvalidOperationError);
}

TEST_F(TemplateTest, ANestedTemplateTakesOverridesAndKeepsItsOwnReferences) {
    WriteAsset("Parts/Turret", R"({"tag": "Inner", "scale": [2, 2, 2],
        "components": [{"type": "Gun", "damage": 5, "range": 50, "parts": ["/Barrel"],
                        "aim": {"type": "AimAt", "target": "Barrel"}}],
        "children": [{"name": "Barrel", "position": [0, 1, 0]}]})");
    // Entries are merged into what the template has: components are matched by type and children
    // by name, and those without a match are added. So Gun and Barrel are changed, while Cannon
    // and Flag are new.
    SceneObject& tank = Spawn(R"({"components": [{"type": "Gun"}], "children": [
        {"template": "Parts/Turret"},
        {"name": "Rear", "template": "Parts/Turret", "tag": "Outer",
         "components": [{"type": "Gun", "damage": 9, "twin": "/", "aim": {"lead": 2}}, {"type": "Cannon"}],
         "children": [{"name": "Barrel", "active": false}, {"name": "Flag"}]}]})");

    // Given no name, the object takes the last part of the template's path.
    EXPECT_EQ(tank.FindChild("Turret")->Require<Gun>().damage, 5);
    SceneObject& rear = *tank.FindChild("Rear");
    const Gun& gun = rear.Require<Gun>();
    EXPECT_EQ(rear.Tag(), "Outer");
    EXPECT_THAT(rear.FindAll<Gun>(), SizeIs(2));
    // The damage is overridden, and the range stays at the template's 50 instead of going back to
    // the class's 10.
    EXPECT_EQ(std::pair(gun.damage, gun.range), std::pair(9, 50));
    // "/" was written in the outer file and means the tank. "/Barrel" in the template's own file
    // still starts at the template's top, which is Rear here.
    EXPECT_EQ(gun.twin, tank.Find<Gun>());
    EXPECT_THAT(gun.parts, ElementsAre(rear.FindChild("Barrel")));
    // The override gave a lead but no type, so it changed the existing AimAt and left its target
    // alone.
    EXPECT_EQ(dynamic_cast<AimAt&>(*gun.aim).lead, 2);
    // The barrel sits 1 above a parent scaled by 2, so its height in the world is 2.
    EXPECT_EQ(dynamic_cast<AimAt&>(*gun.aim).target->Position(), Vector3(0, 2, 0));
    EXPECT_EQ(rear.ChildCount(), 2);
    EXPECT_FALSE(rear.Child(0).IsActive());
}

TEST_F(TemplateTest, WiredEventsCallOperationsOfTheCopy) {
    SceneObject& root = Spawn(R"({
        "components": [{"type": "Gun", "Fired": [
            {"target": "A", "operation": "SetDamage"},
            {"target": "A", "operation": "Reload", "argument": 3},
            {"target": "A", "operation": "SetTwin", "argument": "B"},
            {"target": "B", "operation": "Reload"},
            {"target": "B", "operation": "SetActive", "argument": false}]}],
        "children": [{"name": "A", "components": [{"type": "Gun"}]}, {"name": "B", "components": [{"type": "Cannon"}]}]})");
    const auto guns = root.FindAllInChildren<Gun>();
    int heard = 0;
    // Hears the new damage of 42 and not the initial 1, so listeners added in code run after the
    // wired calls.
    guns[0]->Fired.Add([&](int) { heard = guns[1]->damage; });
    guns[0]->Fired.Invoke(42);
    EXPECT_EQ(heard, 42);
    // A written argument wins over the value of the event. Without one the event's own value is
    // passed on, which is why B's range becomes 42 below.
    EXPECT_EQ(guns[1]->range, 3);
    EXPECT_EQ(guns[1]->twin, guns[2]);
    EXPECT_EQ(guns[2]->range, 42);
    EXPECT_FALSE(guns[2]->Owner().IsActive());

    Destroy(guns[2]->Owner());
    Step();
    // Three of the wired calls now have a target that is gone or an argument that leads to it. The
    // invocation still goes through, and A gets the 7.
    guns[0]->Fired.Invoke(7);
    EXPECT_EQ(heard, 7);
}

TEST_F(TemplateTest, EventsWiredInACircleThrow) {
    const Gun& gun =
        Spawn(R"({"components": [{"type": "Gun", "Fired": [{"target": ".", "operation": "Shoot"}]}]})").Require<Gun>();
    // Shoot invokes the event that called it. The circle ends in an exception that can be caught,
    // not in a stack overflow.
    EXPECT_THAT([&] { gun.Fired.Invoke(1); }, ThrowsWith<InvalidOperationError>("without end"));
}

TEST_F(TemplateTest, AFaultNamesTheFileThePlaceAndWhatWasExpected) {
    // Contains itself, for the case that expects such a template to be refused. Plain exists but
    // has no Gun, which a field of type Asset<Gun> requires.
    WriteAsset("Loop", R"({"children": [{"template": "Loop"}]})");
    WriteAsset("Plain", "{}");
    const auto gun = [](std::string fields) { return R"({"components": [{"type": "Gun", )" + fields + "}]}"; };
    // Closes the Gun early and opens a Cannon, whose end comes from the braces that gun() adds.
    // The object then has two components with a Reload, so the target "." is ambiguous for that
    // operation.
    const auto wired = [&](std::string call) { return gun(R"("Fired": [)" + call + R"(]}, {"type": "Cannon")"); };
    // Pairs a file with a part of the message it must cause. Where the place is part of the text,
    // it is the path of members and indices down to the fault, such as children[1].position.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", ".json: parse error at line 2, column 9"},
        {"[]", ".json: at the top: expected a record, found a list of 0"},
        {R"({"colour": 1})", "at colour: unknown member; expected one of name, template"},
        {R"({"layer": "Sky"})", "at layer: expected one of the layers Default"},
        {R"({"children": [{}, {"position": [1, 2]}]})", "at children[1].position: expected a list of 3 numbers"},
        {R"({"rotation": [0, "Infinity", 0]})", "at rotation: expected finite numbers"},
        {R"({"components": [{}]})", R"(at components[0]: expected a member "type")"},
        {R"({"components": [{"type": "Gnu"}]})", R"(expected the name of a registered type, found "Gnu")"},
        {R"({"components": [{"type": "AimAt"}]})", "expected a concrete kind of Component"},
        {R"({"components": [{"type": "Transform"}]})", "expected a concrete kind of Component"},
        {R"({"template": "Nowhere"})", "at template: expected the path of a template that exists"},
        {R"({"template": "Loop"})", "Loop.json: at children[0].template: expected a template that does not contain"},
        {gun(R"("damgae": 1)"), "at components[0].damgae: Gun has no such field; expected one of enabled, damage"},
        {gun(R"("damage": 1.5)"), "at components[0].damage: expected a whole number, found 1.5"},
        {gun(R"("damage": 3000000000)"), "expected a whole number from -2147483648 to 2147483647"},
        {gun(R"("parts": ["Wheel"])"), R"(parts[0]: expected the path of an object in this file, found "Wheel")"},
        {gun(R"("twin": "..")"), "expected the path of an object in this file"},
        {gun(R"("twin": "#Gun[1]")"), "expected a component that"},
        {gun(R"("spawns": "Plain")"), "at components[0].spawns: expected a Gun, but Template Plain is none"},
        {gun(R"("spawns": "../assets/Plain")"), "expected the path of an asset that exists"},
        {gun(R"("aim": {"type": "Gun"})"), "at components[0].aim.type: expected a concrete kind of IAim"},
        {wired(R"({"target": ".", "operation": "Fire"})"), "Fired[0].operation: expected an operation of"},
        {wired(R"({"target": ".", "operation": "SetActive"})"), R"(that needs no "argument")"},
        {wired(R"({"target": ".", "operation": "Reload"})"), "both Gun and Cannon have Reload"},
        {wired(R"({"target": "#Gun", "operation": "Reload", "argument": "x"})"), "argument: expected a whole number"},
        {std::string(1'000'000, '['), "at line 1: expected at most 100 levels of nesting"},
    };
    for (const auto& [json, message] : cases) {
        // The text is cut for the failure message, since one case is a million brackets long.
        EXPECT_THAT([&] { Spawn(json); }, ThrowsWith<DataError>(message)) << json.substr(0, 200);
    }
    // Checked after the whole table: a refused file leaves no half-built object in the scene.
    EXPECT_THAT(World::Get().ActiveScene().Roots(), IsEmpty());
}

TEST_F(TemplateTest, FilesThatNestOrReferWithoutEndAreRefused) {
    // Three ways to grow: Deep nests templates, Chain links assets through a field, and Wide uses
    // the next file twice. Wide is just 31 levels deep but doubles at each, so Wide0 would hold
    // 2^31 copies of Wide31, which no limit on depth alone need catch.
    for (int i = 0; i < 200; ++i) {
        WriteAsset(fmt::format("Deep{}", i), fmt::format(R"({{"template": "Deep{}"}})", i + 1));
        WriteAsset(fmt::format("Chain{}", i),
                   fmt::format(R"({{"components": [{{"type": "Gun", "spawns": "Chain{}"}}]}})", i + 1));
        WriteAsset(
            fmt::format("Wide{}", i),
            i > 30 ? "{}"
                   : fmt::format(R"({{"children": [{{"template": "Wide{0}"}}, {{"template": "Wide{0}"}}]}})", i + 1));
    }
    for (const char* path : {"Deep0", "Chain0", "Wide0"}) {
        // "at most" is the wording of a limit. Deep199 and Chain199 name files that do not exist,
        // so a loader that went to the end would complain of something else.
        EXPECT_THAT([&] { Assets::Get().Find(path); }, ThrowsWith<DataError>("at most")) << path;
    }
}

} // namespace
} // namespace fennick
