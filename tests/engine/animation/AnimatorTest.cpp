/*
 * Runs an Animator or a ClipPlayer on a small spawned figure and checks its pose, states and
 * events after an exact number of frames. Figure builds the object from JSON and keeps a handle to
 * it, which the other helpers read. Calls such as Play or SetTrigger set things up, and Step then
 * advances the engine. The expected numbers take one frame as a sixtieth of a second, so 15 steps
 * are 0.25 s.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class Ears final : public Component {
public:
    static void Describe(TypeBuilder<Ears>& type) {
        // Each lambda keeps only the pointer to its name, which stays good because string literals
        // live as long as the program.
        for (const char* name : {"a", "b", "c"}) {
            type.Operation(name, [name](Ears& ears) { ears.heard += name; });
        }
        // Hide switches the figure off from inside its own event and Fail throws, so the tests can
        // see what becomes of the events after them.
        type.Operation("Hide", [](Ears& ears) { ears.Owner().SetActive(false); }).Operation("Fail", [](Ears&) {
            throw std::runtime_error("Snapped");
        });
    }

    // Grows in the order the operations run, so it records order as well as count.
    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { types.Add<Ears>(); }

    template <class Driver>
    Driver& Figure(const std::string& fields) {
        // The fields go in after a comma, so they must hold at least one entry. The arms have a
        // scale and a yaw of their own, which shows whether a clip builds on the rest pose or
        // overwrites it.
        _figure = Spawn(R"({"components": [{"type": "Ears"}, {"type": ")" + TypeOf<Driver>().name + "\", " + fields +
                        R"(}], "children": [{"name": "Body", "position": [0, 5, 0], "children": [
                            {"name": "ArmL", "position": [-1, 0, 0], "scale": [2, 2, 2]},
                            {"name": "ArmR", "position": [1, 0, 0], "rotation": [0, 90, 0]}]}]})");
        return _figure->Require<Driver>();
    }

    Animator& WithGraph(const std::string& fields) { return Figure<Animator>(R"("graph": {)" + fields + "}"); }

    Transform& Part(std::string_view path) { return FindPart(*_figure, path)->GetTransform(); }
    // Body rests at height 5, so this is the y offset that the clips add.
    float Lift() { return Part("Body").LocalPosition().y - 5; }
    // Empties the record while reading it, so a check hears only what came since the previous
    // call.
    std::string Heard() { return std::exchange(_figure->Require<Ears>().heard, {}); }

    static std::string_view Name(const std::optional<PlayingState>& state) { return state ? state->name : "none"; }

    Handle<SceneObject> _figure;
};

TEST_F(AnimatorTest, KeysCountFromTheRestPoseAndWhatIsNotKeyedReturnsToIt) {
    // ArmL rests at (-1, 0, 0) with scale 2, so the keys give (-1+1, 0+2, 0) and 2 * 1.5 = 3. ArmR
    // mirrors the x offset to -1, which takes it from 1 to 0, and its roll of 30 becomes -30, or
    // 330, on top of its own yaw of 90.
    Animator& animator = WithGraph(R"("start": "Wave", "fade": 0, "states": {
        "Wave": {"clip": {"parts": {"ArmL": {"position": [1, 2, 0], "rotation": [10, 0, 30], "scale": 1.5},
                                    "Body/ArmR": {"mirrors": "ArmL"}}}},
        "Jump": {"clip": {"parts": {"Body": {"position": [0, 1, 0]}}}}})");
    Step();
    EXPECT_THAT(Part("ArmL").LocalPosition(), IsNear(Vector3(0, 2, 0)));
    EXPECT_THAT(Part("ArmL").LocalScale(), IsNear(Vector3(3)));
    EXPECT_THAT(Part("ArmR").LocalPosition(), IsNear(Vector3(0, 2, 0)));
    EXPECT_THAT(ToEuler(Part("ArmR").LocalRotation()), IsNear(Vector3(10, 90, 330), 0.01f));

    animator.Play("Jump");
    Part("Body").SetLocalScale(Vector3(7));
    Step();
    EXPECT_EQ(Lift(), 1);
    // Jump leaves ArmL out, so with a fade of 0 the arm is back at exactly its rest values within
    // one frame.
    EXPECT_EQ(Part("ArmL").LocalPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(Part("ArmL").LocalScale(), Vector3(2));
    EXPECT_EQ(Part("Body").LocalScale(), Vector3(7)) << "No clip keys it";
}

TEST_F(AnimatorTest, PlayEntersAtOnceAndRestartsWhileThePoseFollowsWithoutAJump) {
    Animator& animator = WithGraph(R"("fade": 0.2, "states": {
        "Rise": {"speed": 2, "clip": {"parts": {"Body": {"position": [[2, 0, 8, 0, "Linear"]]}}}}})");
    EXPECT_EQ(Name(animator.CurrentState()), "none");

    // Entering at 0.25 of a 2 s clip means 0.5 s in. The 15 frames at speed 2 add another 0.5 s,
    // so Body is halfway and has risen 4 of 8.
    animator.Play("Rise", 0, 0.25f);
    EXPECT_THAT(*animator.CurrentState(), FieldsAre("Rise", 2, 2, 0.25f));
    Step(15);
    EXPECT_NEAR(Lift(), 4, 1e-3f);

    animator.Play("Rise");
    EXPECT_EQ(animator.CurrentState()->progress, 0);
    // The state is back at the start, but the 0.2 s fade has barely begun, so the pose is still
    // close to the old height of 4.
    Step();
    EXPECT_NEAR(Lift(), 4, 0.1f);
    EXPECT_EQ(AllocationsDuring([&] { Step(14); }), 0u);
    // Fifteen frames after the restart the fade is over and the clip stands at 0.5 s of 2, a
    // quarter of the way to 8.
    EXPECT_NEAR(Lift(), 2, 1e-3f);

    // Drops earlier messages, so that the next check sees one message for each of the three
    // refused calls.
    TakeMessages();
    animator.Play("Fall");
    animator.Play("Rise", 1);
    animator.SetBool("Start", true);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Fall"), HasSubstr("layer 1"), HasSubstr("Start")));
    // Two seconds are more than the clip needs at speed 2. It does not loop, so it stays on its
    // last key.
    Step(120);
    EXPECT_EQ(Name(animator.CurrentState()), "Rise");
    EXPECT_EQ(Lift(), 8);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndCrossFade) {
    Animator& animator = WithGraph(R"("start": "Idle", "fade": 0,
        "parameters": {"Attack": "Trigger", "Attack mode": "Integer", "Tired": "Bool"},
        "states": {"Idle": {}, "Sleep": {"clip": {"length": 9}},
                   "Shoot": {"clip": {"length": 1, "parts": {"Body": {"position": [0, 4, 0]}}}}},
        "transitions": [{"to": "Shoot", "when": ["Attack", "Attack mode=1"], "fade": 0.5},
                        {"from": "Shoot", "to": "Idle"},
                        {"to": "Sleep", "when": ["Tired"]},
                        {"from": "Sleep", "to": "Idle", "when": ["!Tired"], "after": 0.5}])");
    animator.SetTrigger("Attack");
    // The trigger alone is not enough. It stays set while the transition waits for the mode to
    // match.
    Step(5);
    EXPECT_EQ(Name(animator.NextState()), "none");

    animator.SetInteger("Attack mode", 1);
    // 15 of the 30 fade frames have passed, so half of the 4 units show. Starting the transition
    // used up the trigger, and Idle remains the current state until the fade ends.
    Step(15);
    EXPECT_EQ(animator.ValueOf("Attack"), 0);
    EXPECT_EQ(Name(animator.CurrentState()), "Idle");
    EXPECT_EQ(Name(animator.NextState()), "Shoot");
    EXPECT_NEAR(Lift(), 2, 1e-3f);
    // Shoot has now run 60 frames, its full second. Its way back to Idle has no condition and
    // waits for the clip to end, so it is taken one frame later.
    Step(45);
    EXPECT_EQ(Name(animator.CurrentState()), "Shoot");
    Step();
    EXPECT_EQ(Name(animator.CurrentState()), "Idle");

    animator.SetBool("Tired", true);
    Step(180);
    animator.SetBool("Tired", false);
    // Half of the 9 s clip is 270 frames, here 180 with the flag set and 90 without. Had the flag
    // kept restarting Sleep, the halfway point would still be far off at this moment.
    Step(90);
    EXPECT_EQ(Name(animator.CurrentState()), "Sleep");
    Step();
    EXPECT_EQ(Name(animator.CurrentState()), "Idle") << "A flag that stays true must not keep restarting its state";
}

TEST_F(AnimatorTest, AnUpperLayerCoversOnlyWhatItKeys) {
    Animator& animator = WithGraph(R"("start": "Walk", "fade": 0,
        "states": {"Walk": {"clip": {"parts": {"Body": {"position": [0, 1, 0]}, "ArmL": {"scale": 2}}}}},
        "layers": [{"states": {"Aim": {"clip": {"parts": {"ArmL": {"scale": 3}}}}}}])");
    Step();
    EXPECT_EQ(Part("ArmL").LocalScale(), Vector3(4));

    // Called without a layer, Play finds Aim in layer 1. Its scale of 3 takes the place of Walk's
    // 2 and does not multiply it, so ArmL gets 2 * 3 = 6.
    animator.Play("Aim");
    Step();
    EXPECT_EQ(Part("ArmL").LocalScale(), Vector3(6));
    EXPECT_EQ(Lift(), 1);
    EXPECT_EQ(Name(animator.CurrentState(0)), "Walk");
    EXPECT_EQ(Name(animator.CurrentState(1)), "Aim");
}

TEST_F(AnimatorTest, EveryEventFiresOncePerLapAtAnySpeed) {
    // The events are listed out of order and no length is given, so the 1 s lap comes from the
    // last event.
    Animator& animator = WithGraph(R"("start": "Loop", "states": {"Loop": {"clip": {"loop": true, "events": [
        {"time": 1, "operation": "c"}, {"time": 0, "operation": "a"}, {"time": 0.5, "operation": "b"}]}}})");
    Step(29);
    EXPECT_EQ(Heard(), "a");
    Step();
    EXPECT_EQ(Heard(), "b");

    // One frame now covers 100/60, or about 1.67 s, from 0.5 to 2.17. That passes c and a at 1, b
    // at 1.5, then c and a at 2.
    animator.SetSpeed(100);
    Step();
    EXPECT_EQ(Heard(), "cabca");

    // An event lying exactly on the entry point fires too, hence the extra b at the front.
    animator.Play("Loop", 0, 0.5f);
    Step();
    EXPECT_EQ(Heard(), "bcabca");

    Time::Get().SetScale(0);
    Step(5);
    EXPECT_EQ(Heard(), "");
}

TEST_F(AnimatorTest, FaultsAreLoggedAndAnEventMayDeactivateTheFigure) {
    // Events without a time all fall at 0 and run in the order listed. A failing or unknown
    // operation is logged and the next one still runs, but nothing runs after Hide.
    WithGraph(R"("start": "Go", "states": {"Go": {"clip": {
        "parts": {"Tail": {"scale": 2}, "Body": {"position": [0, 1, 0]}},
        "events": [{"operation": "Fail"}, {"operation": "Roar"}, {"operation": "a"}, {"operation": "Hide"},
                   {"operation": "b"}]}}})");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail"), HasSubstr("Snapped"), HasSubstr("Roar")));
    EXPECT_EQ(Heard(), "a");
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, DisablingFreezesThePartsAndDeactivatingStartsAfresh) {
    Animator& animator = WithGraph(R"("start": "Idle", "fade": 0, "states": {"Idle": {},
        "Rise": {"clip": {"parts": {"Body": {"position": [[1, 0, 6, 0, "Linear"]]}}}}})");
    animator.Play("Rise");
    // Rise climbs 6 units a second, so 10 frames make 1 unit.
    Step(10);
    animator.SetEnabled(false);
    Step(10);
    EXPECT_NEAR(Lift(), 1, 1e-3f);
    animator.SetEnabled(true);
    Step(10);
    EXPECT_NEAR(Lift(), 2, 1e-3f);

    // Unlike disabling, this drops the progress and the offset. Ten frames of Rise then give 1
    // again, where carrying on from before would give 3.
    _figure->SetActive(false);
    _figure->SetActive(true);
    EXPECT_EQ(Name(animator.CurrentState()), "Idle");
    animator.Play("Rise");
    Step(10);
    EXPECT_NEAR(Lift(), 1, 1e-3f);

    // The frames after this only have to run through with an animated part gone.
    Destroy(Part("Body").Owner());
    Step(2);
}

TEST_F(AnimatorTest, AClipFadesAGraphicAndKeepsItsColour) {
    // The part "." is the object itself. The clip runs on unscaled time, so 15 frames take a
    // quarter off the alpha even at time scale 0.
    SceneObject& label = Spawn(R"({"components": [{"type": "Text", "color": "#ff0000"}, {"type": "ClipPlayer",
        "unscaledTime": true, "clip": {"parts": {".": {"alpha": [[1, 0, "Linear"]]}}}}]})");
    Time::Get().SetScale(0);
    Step(15);
    EXPECT_THAT(label.Require<Text>().GetColor(), FieldsAre(1, 0, 0, FloatNear(0.75f, 1e-4f)));
    // Deactivating puts back the alpha the label had before the clip.
    label.SetActive(false);
    EXPECT_EQ(label.Require<Text>().GetColor().a, 1);
}

TEST_F(AnimatorTest, AClipPlayerPlaysWhenActivatedAndThenWhatIsQueued) {
    ClipPlayer& player = Figure<ClipPlayer>(R"(
        "clip": {"parts": {"Body": {"position": [[1, 0, 6, 0, "Linear"]]}}},
        "clips": {"Hover": {"length": 1, "loop": true, "parts": {"Body": {"position": [0, 2, 0]}}},
                  "Land": {"length": 0.1}})");
    Step(70);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Lift(), 6);

    _figure->SetActive(false);
    _figure->SetActive(true);
    player.Queue("Hover");
    Step(30);
    EXPECT_NEAR(Lift(), 3, 1e-3f);
    // The first clip ended 9 frames ago, and the pose is halfway from its 6 to Hover's 2, so the
    // fade takes 18 frames.
    Step(39);
    EXPECT_NEAR(Lift(), 4, 1e-3f);

    // Hover is now 90 frames in, in the middle of its second lap. Land waits for that lap to end
    // 30 frames later, so the height is still 2.
    Step(81);
    player.Queue("Land");
    Step(30);
    EXPECT_EQ(Lift(), 2);
    // Land lasts only 6 frames, but the fade of 18 still completes and takes Body, which Land does
    // not key, to rest.
    Step(18);
    EXPECT_EQ(Lift(), 0);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace fennick
