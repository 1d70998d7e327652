/*
 * Spawns bare unit bodies in a test world and checks how events on a unit's bus become animator
 * parameters, and how the animator's states and clips become sounds, effects and action points on
 * the same bus. Controllers are mostly small JSON assets, each provided before a body that names
 * it is spawned. A test raises an event, runs the world for some frames or seconds, then reads the
 * animator, the collected events or the playing audio sources. The fixture shares one sound
 * manager through the project scope and has it ticked there.
 */
#include <gmock/gmock.h>

#include "enemies/EnemyTypes.h"
#include "frame/registries/SoundVolumeService.h"
#include "frame/sound/SfxManager.h"
#include "frame/views/FrameViewTypes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Installer.h"
#include "platform/storage/KeyValueStore.h"
#include "support/platform/TestWorld.h"
#include "units/UnitTypes.h"
#include "units/animation/UnitAnimator.h"
#include "units/contracts/UnitEvents.h"
#include "units/sound/UnitSoundEvents.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A unit's body and nothing else: its bus, the animator on its object, the unit animator and its named sounds.
class BodyInstaller final : public Installer, public IRootPointData {
public:
    // The animator is searched for from this object downwards, so it may sit on the body itself
    // or, as in the walk test, on a child. The unit animator and the sound player are eager, so
    // they react to the bus without anyone asking for them first.
    void InstallBindings(Scope& scope) override {
        scope.Add<UnitMessenger>();
        scope.Share(*GetObject().FindBelow<Animator>());
        scope.Add<BattleUnit::UnitAnimator>().As<IAnimationEventReceiver>().Eager();
        scope.Share(_sounds).As<ISoundEventsData>();
        scope.Share(*this).As<IRootPointData>();
        scope.Add<UnitSoundEventPlayer>().Eager();
    }
    Object* VisualRoot() const override { return &GetObject(); }

    // Lets the spawn JSON fill the named sounds under the key "sounds"; a body that leaves it out
    // has none.
    FIELDS(BodyInstaller, (Installer), _sounds);

private:
    SoundEventsData _sounds;
};

class UnitBody : public testing::Test {
protected:
    // The members below are built before this body runs, so the world, the types and the sound
    // manager are ready here. The project scope has to offer the manager before a body is spawned.
    UnitBody() {
        world.Types().Add<BodyInstaller>();
        world.ProjectScope().Share(sfx);
        // Stand has no way out, so no transition uses up a trigger: what an event sets stays set
        // and can be read later.
        world.GetAssets().Provide("animations/TestBody.json", R"({
            "parameters": {"Idle": "Trigger", "Melee": "Trigger", "Shot": "Trigger", "Special1": "Trigger",
                           "Special2": "Trigger", "Show": "Trigger", "Hide": "Trigger", "Restore": "Trigger",
                           "Reloading": "Trigger", "IsDead": "Bool", "Pace": "Float 1", "Walk": "Float"},
            "states": {"Stand": {"length": 1}}})");
        world.GetAssets().Provide("animations/TestBodyAppearing.json",
                                  R"({"extends": "TestBody", "parameters": {"Appear": "Trigger"}})");
    }

    /// A body with this controller and these named sounds.
    Object& Body(std::string_view controller, std::string_view soundEvents = "[]") {
        Object& body = world.SpawnJson(fmt::format(
            R"({{"components": {{"Animator": {{"controller": "{}"}}, "BodyInstaller": {{"sounds": {{"soundEvents": {}}}}}}}}})",
            controller, soundEvents));
        world.RunFrames(1);
        return body;
    }
    static UnitMessenger& Bus(Object& body) { return body.NearestScope().Get<UnitMessenger>(); }
    static BattleUnit::UnitAnimator& UnitAnimator(Object& body) {
        return body.NearestScope().Get<BattleUnit::UnitAnimator>();
    }

    /// The triggers and flags that stand set.
    static std::string SetParameters(const Animator& animator) {
        std::string set;
        // The result follows the order of this list, not the order in which parameters were set.
        // Appear is asked for even where the controller does not declare it, and then counts as
        // not set.
        for (const char* name : {"Idle", "Melee", "Shot", "Special1", "Special2", "Appear", "Show", "Hide", "Restore",
                                 "Reloading", "IsDead"}) {
            if (animator.GetBool(name)) set += set.empty() ? name : std::string(" ") + name;
        }
        return set;
    }

    // Counts the sources in the whole world that are playing this clip right now; a source that
    // has stopped or holds another clip is left out.
    int Playing(std::string_view clip) {
        const Asset<SoundClip> sound = world.GetAssets().Load<SoundClip>(clip);
        int count = 0;
        for (AudioSource* source : world.FindAll<AudioSource>())
            count += source->IsPlaying() && source->Clip() == sound;
        return count;
    }

    Testing::TestWorld world;
    // The comma expression registers the types while the members are being built, ahead of the
    // sound settings loaded two members further down.
    const bool typed = (AddFrameViewTypes(world.Types()), AddUnitTypes(world.Types()), true);
    Services::SoundVolumeService volumes{world.Get<AudioMixer>(), world.Get<KeyValueStore>(), world.GetScheduler()};
    Sound::SfxManager sfx{*world.GetAssets().Load<Sound::SfxSettings>("SfxSettings"), volumes, world};
    // Declared last and so destroyed first, before the manager it ticks.
    Subscription ticking = world.ProjectScope().AddTicker(sfx);
};

TEST_F(UnitBody, EachUnitEventSetsItsTriggerAndANewActionClearsTheOthersPending) {
    Object& body = Body("TestBody");
    UnitMessenger& bus = Bus(body);
    const Animator& animator = *body.FindBelow<Animator>();
    struct Step {
        std::function<void()> raise;
        // The whole set expected after the step, in the order SetParameters lists it.
        const char* set;
    };
    // The steps share one animator, so each expected set builds on the one before. Idle, Melee,
    // Shot and the two specials push each other out, while Show, Hide and Reloading stay pending:
    // a melee start after the hide request gives "Melee Show Hide Reloading". Death drops the
    // pending action and sets IsDead; the disappearance event clears that flag and sets Restore.
    const std::vector<Step> steps = {
        {[&] { bus.RaiseEvent(UnitShowRequest()); }, "Show"},
        {[&] { bus.RaiseEvent(UnitMeleeAttackStartEvent()); }, "Melee Show"},
        {[&] { bus.RaiseEvent(UnitShotStartEvent()); }, "Shot Show"},
        {[&] { bus.RaiseEvent(RushPreparingEvent()); }, "Special1 Show"},
        {[&] { bus.RaiseEvent(SpecialActionStartEvent(SpecialActionType::FireTrail)); }, "Special1 Show"},
        {[&] { bus.RaiseEvent(SpecialActionStartEvent(SpecialActionType::Anger)); }, "Special2 Show"},
        {[&] { bus.RaiseEvent(SpecialActionStopEvent(SpecialActionType::FireTrail)); }, "Idle Show"},
        {[&] { bus.RaiseEvent(WeaponReloadingEvent(1)); }, "Show Reloading"},
        {[&] { bus.RaiseEvent(UnitHideRequest()); }, "Show Hide Reloading"},
        {[&] { bus.RaiseEvent(UnitMeleeAttackStartEvent()); }, "Melee Show Hide Reloading"},
        {[&] { bus.RaiseEvent(UnitIsDeadEvent()); }, "Show Hide Reloading IsDead"},
        {[&] { bus.RaiseEvent(BeforeEnemyDisappearedEvent()); }, "Show Hide Restore Reloading"},
        {[&] { UnitAnimator(body).ShowSpecial1(); }, "Special1 Show Hide Restore Reloading"},
        {[&] { UnitAnimator(body).ResetAllTriggers(); }, "Show Hide Restore Reloading"},
    };
    for (size_t index = 0; index < steps.size(); ++index) {
        steps[index].raise();
        EXPECT_EQ(SetParameters(animator), steps[index].set) << "step " << index;
    }
}

TEST_F(UnitBody, OnlyAControllerWithAnAppearTriggerAppearsButEveryOneLivesAgain) {
    for (const char* controller : {"TestBody", "TestBodyAppearing"}) {
        SCOPED_TRACE(controller);
        Object& body = Body(controller);
        UnitMessenger& bus = Bus(body);
        // Dying first makes IsDead stand, so the sets expected below also show that initialising
        // clears it.
        bus.RaiseEvent(UnitIsDeadEvent());
        bus.RaiseEvent(UnitInitializedEvent());
        const bool appears = std::string_view(controller) == "TestBodyAppearing";
        EXPECT_EQ(SetParameters((*body.FindBelow<Animator>())), appears ? "Appear" : "");
        bus.RaiseEvent(UnitShotStartEvent());
        EXPECT_EQ(SetParameters((*body.FindBelow<Animator>())), "Shot") << "a shot clears a pending appearance";
    }
}

TEST_F(UnitBody, AStateStretchedToTheAskedTimeTellsItsEdgesAndPointsOnTheUnitsBus) {
    // Swing lasts 1 s at the speed held in Pace, which becomes the state's length over the asked
    // time: 1 / 2 = 0.5. The point at half of the state then comes 0.5 / 0.5 = 1 s after the
    // entry, and the end after 2 s.
    world.GetAssets().Provide("animations/TestSwing.json", R"({"extends": "TestBody", "states": {
        "Stand": {"length": 1, "to": ["Swing if Melee"]},
        "Swing": {"length": 1, "speedBy": "Pace", "to": ["Stand at 1"], "behaviours": [
            {"type": "TimingTuner", "timeRatioParameter": "Pace"},
            {"type": "AnimationPointCatcher", "points": [{"PointType": "MeleeAttack", "NormalizedTime": 0.5}]},
            {"type": "AnimationEdgePointsConverter", "enterSoundEventIds": ["swish"], "enterVfxEventIds": ["dust"],
             "exitSoundEventIds": ["swish_stop"]}]}}})");
    Object& body = Body("TestSwing");
    UnitMessenger& bus = Bus(body);
    std::vector<std::string> heard;
    Subscriptions listening;
    // All three kinds of event go into one list, so the order between them is checked as well.
    listening += bus.Subscribe<SoundEvent>([&](const SoundEvent& sound) { heard.push_back("sound " + sound.SoundId); });
    listening += bus.Subscribe<VfxEvent>([&](const VfxEvent& vfx) { heard.push_back("vfx " + vfx.VfxId); });
    listening += bus.Subscribe<UnitAnimationPointEvent>(
        [&](const UnitAnimationPointEvent& point) { heard.push_back(std::string(EnumName(point.Point))); });
    const Animator& animator = *body.FindBelow<Animator>();

    // Asked for before the trigger, so that the time is known when Swing is entered.
    UnitAnimator(body).SetTimingRequest(2);
    bus.RaiseEvent(UnitMeleeAttackStartEvent());
    world.RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("sound swish", "vfx dust"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 0.5f) << "a 1 s state asked to last 2 s";
    world.RunSeconds(0.8f);
    EXPECT_EQ(heard.size(), 2u) << "half of the stretched state is a second away";
    // With the 0.8 s above this makes 1.1 s, just past the point at 1 s.
    world.RunSeconds(0.3f);
    EXPECT_EQ(heard.back(), "MeleeAttack");
    // Now 2.1 s have gone by: Swing has ended, its exit sound is told and Pace is back to 1.
    world.RunSeconds(1);
    EXPECT_EQ(heard.back(), "sound swish_stop");
    EXPECT_EQ(animator.StateName(), "Stand");
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 1);

    UnitAnimator(body).SetTimingRequest(0);  // Nothing asked: the state keeps its own length.
    bus.RaiseEvent(UnitMeleeAttackStartEvent());
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 1);
    // At normal speed the point comes after 0.5 s.
    world.RunSeconds(0.55f);
    EXPECT_EQ(heard.back(), "MeleeAttack");
}

TEST_F(UnitBody, AClipEventNamedAfterAPointTellsThatPoint) {
    // Event times are fractions of the clip: 0.5 of 0.4 s is 0.2 s, so the check after 0.15 s
    // still finds nothing. Landed and None fall at 0.24 s and 0.28 s, well inside the next half
    // second, yet tell no point.
    world.GetAssets().Provide("animations/TestStrike.json", R"({"extends": "TestBody",
        "clips": {"Strike": {"length": 0.4, "events": ["0.5 MeleeAttack", "0.6 Landed", "0.7 None"]}},
        "states": {"Stand": {"length": 1, "to": ["Strike if Melee"]}, "Strike": {"clip": "Strike", "to": ["Stand at 1"]}}})");
    Object& body = Body("TestStrike");
    std::vector<std::string> points;
    Subscription listening = Bus(body).Subscribe<UnitAnimationPointEvent>(
        [&](const UnitAnimationPointEvent& point) { points.push_back(std::string(EnumName(point.Point))); });
    Bus(body).RaiseEvent(UnitMeleeAttackStartEvent());
    world.RunSeconds(0.15f);
    EXPECT_THAT(points, IsEmpty());
    world.RunSeconds(0.5f);
    EXPECT_THAT(points, ElementsAre("MeleeAttack")) << "other names are no points";
}

TEST_F(UnitBody, AShippedZombiesStrikeTellsItsBlowOnce) {
    Enemies::AddEnemyTypes(world.Types());  // The zombie watches its idle state.
    Object& body = Body("ZombieEnemy");
    int blows = 0;
    Subscription listening = Bus(body).Subscribe<UnitAnimationPointEvent>(
        [&](const UnitAnimationPointEvent& point) { blows += point.Point == AnimationPoint::MeleeAttack; });
    Bus(body).RaiseEvent(UnitInitializedEvent());
    world.RunSeconds(1.5f);
    // Stops the test if the zombie is not moving yet, since the blow counted below is meant to
    // come from a strike begun in Move.
    ASSERT_EQ(body.FindBelow<Animator>()->StateName(), "Move");
    Bus(body).RaiseEvent(UnitMeleeAttackStartEvent());
    world.RunSeconds(1.5f);
    // Compared with exactly 1, so a strike that told its blow twice would fail as well as one that
    // told none.
    EXPECT_EQ(blows, 1);
}

TEST_F(UnitBody, IsActionFreeFollowsTheIdleStateFromFalse) {
    Object& body = Body("TestBody");
    BattleUnit::UnitAnimator& animator = UnitAnimator(body);
    std::vector<bool> free;
    // Subscribing reports the current value at once, which gives the first false; entering idle
    // then adds true, and leaving it adds false.
    Subscription watching = animator.IsActionFree().Subscribe([&](bool value) { free.push_back(value); });
    animator.OnIdleStateEnter();
    animator.OnIdleStateExit();
    EXPECT_THAT(free, ElementsAre(false, true, false));
}

TEST_F(UnitBody, StepsSoundOnlyFromTheLeadingWalkCycleWhileNamedSoundsComeFromEveryClip) {
    // Walk shares the blend between the two clips: at 0.4 Still weighs 0.6 and leads, so the steps
    // of Stride are dropped. At 0.5 the tie already counts as walking, and at 1 Still is out of
    // the blend and its creak falls silent.
    world.GetAssets().Provide("animations/TestWalk.json", R"({"extends": "TestBody",
        "clips": {"Still": {"length": 0.5, "loop": true, "events": ["0.5 SoundEvent creak"]},
                  "Stride": {"length": 0.5, "loop": true, "events": ["0.25 FootStep", "0.75 FootStep"]}},
        "states": {"Stand": {"blendBy": "Walk", "blend": {"Still": 0, "Stride": 1}}}})");
    // The catchers sit on the body while the animator is on its child, so clip events have to
    // reach them from below.
    Object& body = world.SpawnJson(R"({"components": {"BodyInstaller": {}, "FootStepCatcher": {},
        "AnimationEventCatcher": {}}, "children": [{"name": "Look", "components": {"Animator": {"controller": "TestWalk"}}}]})");
    int steps = 0, creaks = 0;
    Subscriptions listening;
    listening += Bus(body).Subscribe<FootstepEvent>([&] { ++steps; });
    listening += Bus(body).Subscribe<SoundEvent>([&](const SoundEvent& sound) { creaks += sound.SoundId == "creak"; });
    for (const auto& [walk, stepping] : {std::pair{0.4f, false}, std::pair{0.5f, true}, std::pair{1.0f, true}}) {
        (*body.FindBelow<Animator>()).SetFloat("Walk", walk);
        // Counting starts afresh at each weight. One second covers two rounds of the 0.5 s clips,
        // so an event missing from the counts was held back, not still to come.
        steps = creaks = 0;
        world.RunSeconds(1);
        EXPECT_EQ(steps > 0, stepping) << "at a weight of " << walk;
        EXPECT_EQ(creaks > 0, walk < 1) << "a clip out of the blend says nothing, at a weight of " << walk;
    }
}

class UnitSounds : public UnitBody {
protected:
    void SetUp() override {
        // One loop, one single shot, and one loop that has no clip to play.
        body = &Body("TestBody", R"([
            {"Id": "hum", "IsLoop": true, "ClipVariant": ["outskirts"]},
            {"Id": "cry", "ClipVariant": ["hero/death"]},
            {"Id": "mute", "IsLoop": true}])");
    }
    // Takes a sound's id, or a loop's id with "_stop" added to end that loop.
    void Raise(const std::string& id) {
        Bus(*body).RaiseEvent(SoundEvent(id));
        // The same clip does not start twice within a tenth of a second.
        world.RunSeconds(0.12f);
    }

    // Null until SetUp has spawned the body.
    Object* body = nullptr;
};

TEST_F(UnitSounds, ALoopPlaysUntilItsStopEventAndAStopWithoutALoopDoesNothing) {
    Raise("hum");
    EXPECT_EQ(Playing("outskirts"), 1);
    Raise("hum_stop");
    EXPECT_EQ(Playing("outskirts"), 0);
    Raise("hum_stop");
    // Neither a loop without a clip nor an id that no sound has may start anything.
    Raise("mute");
    Raise("nothing");
    EXPECT_EQ(Playing("outskirts") + Playing("hero/death"), 0);
}

TEST_F(UnitSounds, ALoopStartedAgainStopsTheOneBeforeWhileOneShotsOverlap) {
    Raise("hum");
    // Both loops would answer to one and the same stop event, so the new one replaces the old.
    Raise("hum");
    EXPECT_EQ(Playing("outskirts"), 1) << "the earlier loop would never hear its stop";
    Raise("cry");
    Raise("cry");
    // The first cry is still sounding 0.12 s later, when the second starts beside it.
    EXPECT_EQ(Playing("hero/death"), 2);
    Raise("hum_stop");
    EXPECT_EQ(Playing("outskirts"), 0);
}

TEST_F(UnitSounds, TheUnitsDeathOrItsEndStopsEveryLoop) {
    Raise("hum");
    Bus(*body).RaiseEvent(UnitIsDeadEvent());
    // No frame has run since the death, so the loop is stopped within the event itself.
    EXPECT_EQ(Playing("outskirts"), 0);
    // A loop can start again after a death, which gives the destruction below something to stop.
    Raise("hum");
    body->Destroy();
    world.RunFrames(1);
    EXPECT_EQ(Playing("outskirts"), 0);
}

}  // namespace
}  // namespace Game
