/*
 * Plays a small animator controller and checks the glue around it: points reported at set times
 * within a state, entries and exits passed on by state id, and walk parameters worked out from a
 * body's velocity. The fixture registers the component types and provides the controller; a test
 * then spawns an object from JSON, sets triggers or a velocity, and runs frames. Fired points go
 * to a receiver shared in the project scope, where a diary collects them by name.
 */
#include <gmock/gmock.h>

#include "frame/animation/AnimationPointCatcher.h"
#include "frame/animation/PhysCollisionDetector.h"
#include "frame/animation/StateCatcher.h"
#include "frame/animation/WalkAnimator.h"
#include "platform/animation/Animator.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PointDiary final : IAnimationEventReceiver {
    void FireAnimationEvent(AnimationPoint point) override { Points.push_back(EnumName(point)); }
    void OnIdleStateEnter() override {}
    void OnIdleStateExit() override {}
    // Empties the diary as it reads it, so a check sees just the points fired since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(Points, {}); }

    std::vector<std::string> Points;
};

class Runner final : public Component, public IMoveSpeedInfo {
public:
    float MaxSpeed() const override { return 4; }
    FIELDS(Runner, (Component));
};

class AnimationGlue : public testing::Test {
protected:
    AnimationGlue() {
        // The controller and the spawned JSON refer to these types by name, so they are registered
        // before either is used.
        world.Types().Add<AnimationPointCatcher, StateSenderBehaviour, StateCatcher, WalkAnimator, Runner>();
        world.GetAssets().Provide("animations/TestSwing.json", R"({
            "parameters": {"Leave": "Trigger", "Again": "Trigger", "X": "Float", "Z": "Float", "Walk": "Bool"},
            "states": {
                "Idle": {"length": 1, "to": ["Swing if Again", "Spin if Leave"]},
                "Swing": {"length": 1, "to": ["Idle if Leave"], "behaviours": [
                    {"type": "StateSenderBehaviour", "id": "swing"},
                    {"type": "AnimationPointCatcher", "points": [
                        {"PointType": "IdleEnter", "NormalizedTime": 0}, {"PointType": "MeleeAttack", "NormalizedTime": 0.5},
                        {"PointType": "Special1", "NormalizedTime": 0.7}, {"PointType": "Hidden", "NormalizedTime": 1}]}]},
                "Spin": {"length": 0.5, "behaviours": [
                    {"type": "AnimationPointCatcher", "points": [{"PointType": "Shown", "NormalizedTime": 0.5}]}]}}})");
    }

    Animator& Spawn(PointDiary* diary) {
        // Shared before the spawn, so the receiver is already there when the components are
        // created. A null diary leaves the scope without one.
        if (diary) world.ProjectScope().Share(*diary).As<IAnimationEventReceiver>();
        Object& object =
            world.SpawnJson(R"({"components": {"Animator": {"controller": "TestSwing"}, "StateCatcher": {}}})");
        return object.Get<Animator>();
    }

    Testing::TestWorld world;
};

TEST_F(AnimationGlue, PointsFireOncePerEntryAtTheirTimeOrOnExitWhenAtTheEnd) {
    PointDiary diary;
    Animator& animator = Spawn(&diary);
    std::vector<std::string> states;
    StateCatcher& catcher = animator.GetObject().Get<StateCatcher>();
    auto entered = catcher.OnEnter().Subscribe([&](const std::string& id) { states.push_back("+" + id); });
    auto left = catcher.OnExit().Subscribe([&](const std::string& id) { states.push_back("-" + id); });
    world.RunFrames(2);

    animator.SetTrigger("Again");
    world.RunFrames(2);
    EXPECT_THAT(diary.Take(), ElementsAre("IdleEnter"));
    world.RunSeconds(0.4f);
    EXPECT_THAT(diary.Take(), IsEmpty());
    // Swing lasts 1 second, so normalized times read as seconds. The two runs stop on either side
    // of MeleeAttack at 0.5, and the second still falls short of Special1 at 0.7.
    world.RunSeconds(0.15f);
    EXPECT_THAT(diary.Take(), ElementsAre("MeleeAttack"));
    animator.SetTrigger("Leave");  // Before 0.7: that point never comes, the one at the end does.
    world.RunFrames(2);
    EXPECT_THAT(diary.Take(), ElementsAre("Hidden"));
    EXPECT_THAT(states, ElementsAre("+swing", "-swing"));

    animator.SetTrigger("Leave");  // Spin loops: its point comes once however often it runs round.
    // From Idle the same trigger leads to Spin. Two seconds make four rounds of 0.5, yet Shown may
    // come just once.
    world.RunSeconds(2);
    EXPECT_THAT(diary.Take(), ElementsAre("Shown"));
}

TEST_F(AnimationGlue, PointsWithoutAReceiverAreSilent) {
    Animator& animator = Spawn(nullptr);
    animator.SetTrigger("Again");
    world.RunSeconds(1);
    // Swing is left on the Leave trigger alone, so the state holds although its length has run
    // out.
    EXPECT_EQ(animator.StateName(), "Swing");
}

class WalkBlend : public AnimationGlue {
protected:
    // The walk text becomes the whole value of WalkAnimator, so it must be a complete JSON object.
    // Runner is the speed source and Body supplies the velocity.
    Object& Walker(std::string walk) {
        return world.SpawnJson(R"({"components": {"Animator": {"controller": "TestSwing"}, "Runner": {}, "Body": {},
            "WalkAnimator": )" +
                               walk + "}}");
    }
};

TEST_F(WalkBlend, TwoDirectionsFollowTheVelocityInTheUnitsOwnFrame) {
    Object& walker = Walker(R"({"moveBlendParameterName": "X", "moveBlendParameter2Name": "Z", "walkParamName": "Walk",
                                "runSpeedValue": 2})");
    walker.SetRotation(YawRotation(90));  // Facing +x: moving along -z is moving to its right.
    Animator& animator = walker.Get<Animator>();
    world.RunFrames(3);
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_EQ(animator.GetFloat("X"), 0);

    walker.Get<Body>().SetVelocity({0, 0, -2});
    world.RunSeconds(0.1f);
    EXPECT_TRUE(animator.GetBool("Walk"));
    // A speed of 2 against a runSpeedValue of 2 gives 1; measured against Runner's MaxSpeed of 4
    // it would be 0.5.
    EXPECT_NEAR(animator.GetFloat("X"), 1, 1e-4);
    EXPECT_NEAR(animator.GetFloat("Z"), 0, 1e-4);
}

TEST_F(WalkBlend, AnUnsetRunSpeedGivesNoBlendAndAMissingSpeedSourceRemovesIt) {
    Object& walker = Walker(R"({"moveBlendParameterName": "X"})");
    walker.Get<Body>().SetVelocity({3, 0, 0});
    // runSpeedValue is left out, so a speed of 3 has nothing to be measured against, and X must
    // stay exactly 0.
    world.RunSeconds(0.1f);
    EXPECT_EQ(walker.Get<Animator>().GetFloat("X"), 0);

    Object& lost = world.SpawnJson(R"({"components": {"WalkAnimator": {"runSpeedValue": 1}}})");
    world.RunFrames(2);
    // Without a Runner there is no speed source: the component logs this once and is removed,
    // while its object stays.
    EXPECT_EQ(world.Logs.Take("There is no speed information source on game object"), 1);
    EXPECT_EQ(lost.Find<WalkAnimator>(), nullptr);
}

}  // namespace
}  // namespace Game
