/*
 * Drives animators frame by frame and checks their states, behaviours, events and joint positions.
 * Most tests share one controller, TestBody, whose Move state blends two looping clips by Speed
 * and whose Act state plays a two-second clip once before fading back. Spawn builds a small figure
 * around a controller, the tests set parameters and step the world, and a Reporter behaviour
 * writes what it is told into a Diary that the test reads. A transition shows only after the next
 * step, and positions include the rest pose, in which Arm stands at x = 1.
 */
#include <gmock/gmock.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> Lines;
    // Called from within a state's exit, so that a test can interfere in the middle of a
    // transition.
    std::function<void()> OnExit;

    // Leaves the diary empty, so each call gives only what was written since the last.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

class Reporter : public StateBehaviour {
public:
    // The diary arrives here and not through a constructor, because the behaviour is created from
    // its type's name in the controller. It is the one that the fixture shares in the project
    // scope.
    void Construct(Diary& diary) { _diary = &diary; }
    void OnEnter(Animator&, const StateInfo& state) override {
        // Counts before it writes, so a Reporter whose entries field starts at 10 announces its
        // first entry as #11.
        _diary->Lines.push_back(fmt::format("enter {} #{}", state.Name, ++_entries));
    }
    void OnUpdate(Animator&, const StateInfo& state) override {
        _diary->Lines.push_back(fmt::format("{} {:.2f}", state.Name, state.Progress));
    }
    void OnExit(Animator&, const StateInfo& state) override {
        _diary->Lines.push_back(fmt::format("exit {}", state.Name));
        if (_diary->OnExit) _diary->OnExit();
    }

    // Makes the counter a field that a controller's JSON can set under the name "entries".
    FIELDS(Reporter, (), _entries);

private:
    int _entries = 0;
    Diary* _diary = nullptr;
};

class Animation : public testing::Test {
protected:
    Animation() {
        // The type must be known and the diary shared before a controller that names Reporter is
        // spawned.
        world.Types().Add<Reporter>();
        world.ProjectScope().Share(diary);
        // Reach also moves Tail, a joint that the spawned figure lacks; such a channel must do no
        // harm.
        world.GetAssets().Provide("animations/TestMoves.json", R"({"clips": {
            "Stand": {"loop": true, "keys": {"Arm.x": 0}, "events": ["0.5 Step stand"]},
            "Stride": {"loop": true, "keys": {"Arm.x": 4, "Leg.y": 2}, "events": ["0.5 Step stride"]},
            "Reach": {"length": 2, "keys": {"Arm.x": "linear 0 8", "Tail.s": 2}, "events": ["0 Begin", "1 End"]}}})");
        world.GetAssets().Provide("animations/TestBody.json", R"({"clipsFrom": ["TestMoves"],
            "parameters": {"Speed": "Float", "Pace": "Float 1", "Go": "Trigger", "Dead": "Bool"},
            "any": ["Dead if Dead"],
            "states": {
                "Move": {"blendBy": "Speed", "blend": {"Stand": 0, "Stride": 1}, "to": ["Act if Go fade 0"]},
                "Act": {"clip": "Reach", "speedBy": "Pace", "behaviours": ["Reporter"], "to": ["Move at 1 fade 1"]},
                "Dead": {"behaviours": [{"type": "Reporter", "entries": 10}]}}})");
    }

    // The controller goes into the JSON as it is, so it is either a quoted name or a whole object.
    // Whatever is passed as more must begin with its own comma.
    Animator& Spawn(std::string_view controller, std::string_view more = "") {
        Object& figure = world.SpawnJson(fmt::format(R"({{"components": {{"Animator": {{"controller": {}{}}}}},
            "children": [{{"name": "Arm", "position": [1, 0, 0], "children": [{{"name": "Grip"}}]}}, {{"name": "Leg"}}]}})",
                                                     controller, more));
        arm = figure.FindNamed("Arm");
        leg = figure.FindNamed("Leg");
        world.Step(0);
        return figure.Get<Animator>();
    }

    // Declared before the world and so destroyed after it, as the behaviours in the world keep a
    // pointer to it.
    Diary diary;
    Testing::TestWorld world;
    Object* arm = nullptr;
    Object* leg = nullptr;
};

TEST(AnimationCurve, PassesThroughItsKeysWithoutOvershooting) {
    const struct {
        const char* Text;
        // Keys without a time are spread evenly. In a loop the curve returns to its first key at
        // 1, so "0 10" has its 10 at 0.5 and is back at 5 by 0.75. In "0 .2:10 6 0" the 6 lies
        // halfway between 0.2 and 1, at 0.6. Between the two equal keys of "0 10 10 0" the curve
        // stays at 10, and before a first key at .5 it holds that key's value.
        bool Loop;
        float Progress, Value;
    } cases[] = {{"7", false, 0.4f, 7},           {"0 10 4", false, 0.5f, 10},         {"0 10", true, 0.5f, 10},
                 {"0 10", true, 0.75f, 5},        {"0 .2:10 6 0", false, 0.6f, 6},     {"0 10 10 0", false, 0.5f, 10},
                 {"step 1 2 3", false, 0.49f, 1}, {"linear 0 1:360", true, 0.25f, 90}, {".5:3 9", false, 0.1f, 3}};
    for (const auto& each : cases)
        EXPECT_NEAR(Curve(each.Text, each.Loop).At(each.Progress), each.Value, 1e-4) << each.Text;
}

TEST_F(Animation, TransitionsGoInOrderAndTriggersWaitUntilUsed) {
    Animator& mind = Spawn(R"({"parameters": {"seen": "Bool", "count": "Int", "bored": "Trigger"}, "states": {
        "Wait": {"to": ["Rage if seen count>=2", "Chase if seen", "Roam if bored"]},
        "Chase": {"to": ["Wait if !seen after 1"]}, "Roam": {"to": ["Wait"]}, "Rage": {}}})");
    const auto stateAfter = [&](float seconds) {
        world.Step(seconds);
        return mind.StateName();
    };

    mind.SetBool("seen", true);
    mind.SetTrigger("bored");
    // Setting a parameter that the controller lacks is ignored.
    mind.SetBool("unknown", true);
    EXPECT_EQ(stateAfter(0.1f), "Chase");
    mind.SetBool("seen", false);
    // Chase may be left only after a second in it, so 0.9 s is still too early although seen is
    // already false.
    EXPECT_EQ(stateAfter(0.9f), "Chase");
    // One transition is taken per step. The trigger set at the start has waited through Chase and
    // now leads to Roam; that uses it up, so the second Wait lasts.
    for (const char* state : {"Wait", "Roam", "Wait", "Wait"}) EXPECT_EQ(stateAfter(0.1f), state);
    mind.SetBool("seen", true);
    mind.SetInt("count", 2);
    // Both Rage and Chase would now do, and the first in the list wins.
    EXPECT_EQ(stateAfter(0.1f), "Rage");
}

TEST_F(Animation, BehavioursSeeTheEndOfAStateButDoNotActInOneCutShort) {
    Animator& body = Spawn(R"("TestBody")");
    body.SetTrigger("Go");
    body.SetFloat("Pace", 2);
    for (int frame = 0; frame < 3; ++frame) world.Step(0.5f);
    // At a Pace of 2 the two-second clip lasts one second. The step that enters a state brings no
    // update, and the last update shows the full 1.00 before the exit.
    EXPECT_THAT(diary.Take(), ElementsAre("enter Act #1", "Act 0.50", "Act 1.00", "exit Act"));

    body.SetTrigger("Go");
    world.Step(0.5f);
    body.SetBool("Dead", true);
    for (int frame = 0; frame < 2; ++frame) world.Step(0.5f);
    // The step that cuts Act short gives it no update, only the exit. Dead has no clip and counts
    // as one second long, hence 0.50 after half a second.
    EXPECT_THAT(diary.Take(), ElementsAre("enter Act #2", "exit Act", "enter Dead #11", "Dead 0.50"));

    Spawn(R"("TestBody")").SetTrigger("Go");
    world.Step(0);
    // The new figure has a Reporter of its own, which starts again at #1. The first figure still
    // writes to the same diary, so other lines may stand beside this one.
    EXPECT_THAT(diary.Take(), testing::Contains("enter Act #1"));
}

TEST_F(Animation, DisablingFreezesAndSwitchingTheObjectOffRestartsEvenFromABehaviour) {
    Animator& body = Spawn(R"("TestBody")");
    body.SetTrigger("Go");
    world.Step(0);
    diary.Take();
    body.SetEnabled(false);
    // A parameter set while the animator is disabled is kept, and takes effect once it is enabled
    // again.
    body.SetBool("Dead", true);
    world.Step(5);
    EXPECT_EQ(body.StateName(), "Act");
    EXPECT_THAT(diary.Take(), IsEmpty());

    // The exit from Act switches the object off before Dead can be entered, so no "enter Dead" may
    // follow. Switching it on again starts from the first state with the parameters at their
    // defaults.
    diary.OnExit = [&] { body.GetObject().SetActive(false); };
    body.SetEnabled(true);
    world.Step(0.1f);
    body.GetObject().SetActive(true);
    world.Step(0.1f);
    EXPECT_THAT(diary.Take(), ElementsAre("exit Act"));
    EXPECT_EQ(body.StateName(), "Move");
    EXPECT_FALSE(body.GetBool("Dead"));
    EXPECT_EQ(body.GetFloat("Pace"), 1);
}

TEST_F(Animation, PosesAddToTheRestPoseThroughBlendsAndFades) {
    Animator& body = Spawn(R"("TestBody")");
    body.SetFloat("Speed", 0.25f);
    world.Step(0.1f);
    // A quarter of Stride: 0.25 * 4 on top of the rest position 1 gives 2, and 0.25 * 2 gives the
    // leg 0.5.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(leg->LocalPosition().y, 0.5f);

    body.SetFloat("Speed", 0);
    body.SetTrigger("Go");
    // The first step only enters Act, at the clip's start. Then the two-second line from 0 to 8
    // gives 4 and 8, each plus the rest position 1.
    for (const float x : {1, 5, 9}) {
        world.Step(1);
        EXPECT_FLOAT_EQ(arm->LocalPosition().x, x);
    }
    EXPECT_EQ(leg->LocalPosition().y, 0);
    world.Step(0.25f);
    // A quarter into the one-second fade, the held end of Reach counts for 0.75 and Stand for
    // 0.25: 0.75 * 8 + 0.25 * 0 + 1 = 7.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 7);
    // The rest of the fade and the frames after it must run without a single allocation.
    EXPECT_EQ(Testing::AllocationsIn([&] { world.RunSeconds(2); }), 0);
    EXPECT_EQ(arm->LocalPosition().x, 1);
}

TEST_F(Animation, EventsFireOnceALapWithTheirClipsWeight) {
    Animator& body = Spawn(R"("TestBody")");
    const auto listening = body.ClipEvents().Subscribe([&](const ClipEvent& event) {
        if (event.Name != "Step")
            diary.Lines.emplace_back(event.Name);
        else
            diary.Lines.push_back(fmt::format("{} {}", event.Argument, event.Weight));
    });
    body.SetFloat("Speed", 0.75f);
    for (int frame = 0; frame < 8; ++frame) world.Step(0.25f);
    // Two seconds are two laps of the one-second clips, and each event carries its clip's share of
    // the blend.
    EXPECT_THAT(diary.Take(), ElementsAre("stand 0.25", "stride 0.75", "stand 0.25", "stride 0.75"));

    body.SetTrigger("Go");
    // The steps of no length would repeat Begin if it fired merely for standing at the clip's
    // start. The last step does the same for End, as the clip is held at its end during the fade.
    for (const float seconds : {0.f, 0.f, 1.f, 1.f, 0.1f}) world.Step(seconds);
    EXPECT_EQ(std::ranges::count(diary.Lines, "Begin"), 1);
    EXPECT_EQ(std::ranges::count(diary.Lines, "End"), 1);
}

TEST_F(Animation, LayersAndVariantsChangeOnlyWhatTheyName) {
    // Limp takes the place of Stride in the inherited blend and differs from it only in Leg.y. The
    // first layer replaces what its clip names, the second adds to what lies below.
    world.GetAssets().Provide("animations/TestVariant.json", R"({"extends": "TestBody",
        "clips": {"Stride": "Limp", "Limp": {"like": "Stride", "keys": {"Leg.y": 3}}, "Aim": {"keys": {"Arm.x": 10}}},
        "layers": [{"states": {"Free": {"to": ["Aim if Speed>1 fade 0"]}, "Aim": {"clip": "Aim"}}},
                   {"additive": true, "states": {"Sway": {"clip": "Aim"}}}]})");
    Animator& body = Spawn(R"("TestVariant")");
    // At Speed 1 the arm is at 1 + 4 from Limp + 10 from the additive layer = 15. At 2 the first
    // layer enters Aim and puts 10 in place of the 4, giving 21. Aim has no key for Leg, so that
    // stays at 3.
    for (const auto& [speed, x] : {std::pair(1.f, 15.f), std::pair(2.f, 21.f)}) {
        body.SetFloat("Speed", speed);
        world.Step(0.1f);
        EXPECT_EQ(arm->LocalPosition().x, x);
        EXPECT_EQ(leg->LocalPosition().y, 3);
    }
}

TEST_F(Animation, ABlendOverTwoParametersMixesTheNearestClips) {
    Animator& body = Spawn(R"({"parameters": {"X": "Float", "Z": "Float"},
        "clips": {"Still": {}, "Right": {"keys": {"Leg.x": 1}}, "Left": {"keys": {"Leg.x": -1}}, "On": {"keys": {"Leg.z": 1}}},
        "states": {"Move": {"blendBy": "X Z", "blend": {"Still": [0, 0], "Right": [1, 0], "Left": [-1, 0], "On": [0, 1]}}}})");
    // A point beyond the outermost clip, such as -3, gives that clip alone and does not
    // extrapolate. (1, 1) is equally far from Right and On and takes half of each.
    const std::pair<Vec2, Vec3> cases[] = {{{0, 0}, {0, 0, 0}}, {{-3, 0}, {-1, 0, 0}}, {{1, 1}, {0.5f, 0, 0.5f}}};
    for (const auto& [point, pose] : cases) {
        body.SetFloat("X", point.x);
        body.SetFloat("Z", point.y);
        world.Step(0.1f);
        EXPECT_EQ(leg->LocalPosition(), pose);
    }
}

TEST_F(Animation, ALazyOneMovesOnlyVitalJointsUntilItIsSeen) {
    Spawn(R"("TestBody")", R"(, "lazy": true, "vitalJoints": ["Grip"])").SetFloat("Speed", 1);
    world.Step(0.1f);
    world.Get<AnimationSystem>().PoseSeen([](Vec3) { return false; });
    // Arm is not named as vital, but Grip hangs from it and would be misplaced if Arm did not
    // move.
    EXPECT_EQ(arm->LocalPosition().x, 5);
    EXPECT_EQ(leg->LocalPosition().y, 0);

    world.Get<AnimationSystem>().PoseSeen([](Vec3) { return true; });
    // The remaining joints catch up in this call, without another step of the world.
    EXPECT_EQ(leg->LocalPosition().y, 2);
}

TEST_F(Animation, FaultsAreReportedWithTheirPlace) {
    // Each text is a part of the message that must be found, mostly the path to the faulty value.
    // A misspelt field such as "sped" is an error and not skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"A": {"to": ["B"]}}})", "states.A.to[0]: no state \"B\""},
        {R"({"states": {"A": {"to": ["A if x>1"]}}})", "no parameter \"x\""},
        {R"({"states": {"A": {"to": ["A at"]}}})", "\"at\" needs a number"},
        {R"({"states": {"A": {"clip": "Run"}}})", "states.A.clip: no clip"},
        {R"({"states": {"A": {"sped": 2}}})", "states.A.sped: unknown field"},
        {R"({"states": {"A": {"behaviours": [{"type": "Reporter", "x": 1}]}}})", "states.A.behaviours[0].x"},
        {R"({"clips": {"A": {"keys": {"Arm.q": 1}}}})", "keys.Arm.q: the channels are"},
        {R"({"clips": {"A": {"keys": {"Arm.x": "0 .5:1 .4:2"}}}})", "times must rise"}};
    for (const auto& [controller, complaint] : cases) {
        EXPECT_THAT([&] { Spawn(controller); }, testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Platform
