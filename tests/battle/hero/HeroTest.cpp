/*
 * Exercises the player's hero in a small street: movement, damage and revive, body animation,
 * spawning and both attack styles. HeroBattle loads the scene, waits for the spawner, then drives
 * the hero by stick, messages, enemies and clock, and reads the result from the body, the buses
 * and the session. HeroAttack repeats its tests for each control type and records shots and
 * targets. Configuration changes and the choice of hero come before Enter, so that the hero is
 * built with them.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "app/SceneInstallers.h"
#include "battle/hero/HeroAttackControl.h"
#include "battle/hero/HeroMovement.h"
#include "battle/hero/HeroUnit.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/scene/Object.h"
#include "records/PlayerData.h"
#include "support/game/HeroStage.h"
#include "units/effects/UnitEffects.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::ElementsAre;
using namespace PlayerAttackerStates;

using Testing::TestStick;

/// A street with a long wall 6 to the hero's north, the hero spawned at the origin.
class HeroBattle : public testing::Test {
protected:
    template <class T>
    T& Project() {
        return world.Project<T>();
    }
    // Hands out the project's own configuration for editing, which outlives a scene, so set it
    // before Enter.
    Config::GeneralConfig& General() { return Project<Services::GameConfigService>().EditGeneralConfig(); }

    /// Loads the street and lets the spawner bring the hero in.
    void Enter() {
        // Tests call this themselves instead of having it in SetUp, which leaves them room to
        // change the configuration or the hero first. Calling it again replaces the street with a
        // new one.
        world.LoadSceneJson(R"({
            "components": {"HeroStageInstaller": {"spawnPoint": "Spawn"}},
            "children": [
              {"name": "Spawn", "position": [0, 0, 0]},
              {"name": "Wall", "layer": "Default", "position": [0, 1.5, 6],
               "components": {"BoxCollider": {"size": [12, 3, 0.5]}}}]})");
        world.RunFrames(3);
        ASSERT_NE(Units().PlayerHero().Value().Get(), nullptr) << "the spawner brings the hero in";
    }
    Scope& SceneScope() { return world.SceneRoot().NearestScope(); }
    BattleUnits& Units() { return SceneScope().Get<BattleUnits>(); }
    BattleMessenger& Battle() { return SceneScope().Get<BattleMessenger>(); }
    TestStick& Stick() { return SceneScope().Get<TestStick>(); }
    IPlayerHero& HeroUnit() { return *Units().PlayerHero().Value(); }
    // The scene object the spawner made, whereas HeroUnit() is the battle unit from the register.
    // The hero's own services are found from this object's scope and not from the scene's.
    Object& HeroObject() { return *SceneScope().Get<PlayerHeroSpawner>().Hero(); }
    Scope& HeroScope() { return HeroObject().NearestScope(); }
    Body& HeroBody() { return HeroObject().Get<Body>(); }
    HeroMovement& Movement() { return HeroScope().Get<HeroMovement>(); }
    ::Game::Hero::AttackControl::HeroAttackControl& Control() {
        // The configuration decides which of the two controls is bound, so a missing Quorvel
        // control is a normal case and means that the other one is there.
        if (auto* quorvel = HeroScope().Find<::Game::Hero::AttackControl::HeroAttackControlQuorvel>()) return *quorvel;
        return HeroScope().Get<::Game::Hero::AttackControl::HeroAttackControlBrimwade>();
    }
    UnitMessenger& HeroBus() { return HeroScope().Get<UnitMessenger>(); }

    /// An enemy that has appeared at this place.
    Testing::TestUnit& Enemy(Vec3 place, int health = 100000) {
        // The place is set before the two messages, so listeners never see the enemy at its
        // default position. The large default health keeps it alive through a test's shooting.
        Testing::TestUnit& enemy = world.SpawnUnit(fmt::format(R"("health": {})", health));
        enemy.Place = place;
        Battle().RaiseEvent(EnemySpawnStartedEvent(&enemy));
        Battle().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
        return enemy;
    }

    /// The hit as a fighter deals it.
    static DamageInfo Hit(int damage) {
        DamageInfo hit;
        hit.Damage = damage;
        return hit;
    }

    Testing::HeroWorld world;
};

// Movement

TEST_F(HeroBattle, TheStickDrivesTheBodyFlatAndSaysWhenItAsksToMove) {
    Enter();
    const float speed = HeroUnit().UnitParameters().Speed().Value();
    ASSERT_GT(speed, 0);
    struct Case {
        Vec2 stick;
        Vec3 velocity;
        bool moving;
    };
    // 0.22² = 0.0484 is not above the threshold of 0.05, yet the body moves; 0.224² = 0.050176 is.
    for (const Case& each :
         {Case{{0.22f, 0}, {0.22f * speed, 0, 0}, false}, Case{{0.224f, 0}, {0.224f * speed, 0, 0}, true},
          Case{{0, 1}, {0, 0, speed}, true}, Case{{0, 0}, {0, 0, 0}, false}}) {
        // Stick x becomes world x and stick y becomes world z, with nothing vertical. The last
        // case returns the stick to zero and expects a full stop.
        Stick().Vector.Set(each.stick);
        world.RunFrames(2);
        EXPECT_NEAR(Distance(HeroBody().Velocity(), each.velocity), 0, 1e-4f) << each.stick.x << "," << each.stick.y;
        EXPECT_EQ(Movement().IsMoving().Value(), each.moving) << each.stick.x << "," << each.stick.y;
    }
}

TEST_F(HeroBattle, RunsIntoAWallAndSlidesAlongItWithoutPassing) {
    Enter();
    Stick().Vector.Set(Normalized(Vec2(0.3f, 1)));
    world.RunSeconds(3);
    const Vec3 at = HeroObject().Position();
    // The wall is centred at 6 and 0.5 deep, so its near face is at 5.75, and the hero's centre
    // has to stay short of 5.4.
    EXPECT_LT(at.z, 6 - 0.25f - 0.35f) << "the capsule stops in front of the wall's face";
    EXPECT_GT(at.x, 2.5f) << "and slides along it to the east";
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
}

TEST_F(HeroBattle, TurnsAlongItsWayOnceTheShootModeIsOverAndAZeroRampJumpsStraightToSpeed) {
    // A ramp of no time must not divide by zero: the turn speed jumps to the walking speed, and a paused frame leaves
    // it a number.
    General().ExitShootModeDelay = 0;
    General().ExitShootModeTime = 0.2f;
    Enter();
    Stick().Vector.Set(Vec2(1, 0));
    world.RunSeconds(0.1f);
    // The 0.1 seconds, with Enter's few frames, are still less than the ExitShootModeTime of 0.2,
    // so turning has not begun.
    EXPECT_EQ(Movement().CurrentAngularSpeed(), 0) << "no turning in the first moment";
    // A scale of zero gives frames without elapsed time, where a ramp of zero length could become
    // 0 / 0. The float comparison below would fail on a NaN.
    world.Clock().SetScale(0);
    world.RunFrames(2);
    world.Clock().SetScale(1);
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Movement().CurrentAngularSpeed(), HeroUnit().UnitParameters().AngularSpeedMove().Value());
    EXPECT_NEAR(glm::dot(HeroUnit().Forward(), Vec3(1, 0, 0)), 1, 1e-3f) << "faces its way east";
}

TEST_F(HeroBattle, RampsItsTurnSpeedAtTheConfiguredRate) {
    // ExitShootModeTime is the wait before turning begins and ExitShootModeDelay is the length of
    // the ramp. After 0.2 + 0.5 seconds, half of the one-second ramp has passed, hence half the
    // walking turn speed. The tolerance leaves room for a few whole frames.
    General().ExitShootModeDelay = 1;
    General().ExitShootModeTime = 0.2f;
    Enter();
    const float walking = HeroUnit().UnitParameters().AngularSpeedMove().Value();
    world.RunSeconds(0.2f + 0.5f);
    EXPECT_NEAR(Movement().CurrentAngularSpeed(), walking * 0.5f, walking * 0.05f);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(Movement().CurrentAngularSpeed(), walking);
}

TEST_F(HeroBattle, AStunStopsTheBodyAndTheStickUntilItEnds) {
    Enter();
    std::vector<std::string> notices;
    // Declared after the list its handlers write to, so it is destroyed first. Keep this order
    // wherever handlers capture locals.
    Subscriptions heard;
    heard += Project<GameMessenger>().Subscribe<GameMessages::HeroStunned>([&] { notices.push_back("stunned"); });
    heard += Project<GameMessenger>().Subscribe<GameMessages::HeroNotStunned>([&] { notices.push_back("free"); });
    Stick().Vector.Set(Vec2(0, 1));
    world.RunFrames(3);
    ASSERT_GT(HeroBody().Velocity().z, 0);
    ASSERT_TRUE(HeroUnit().AddEffect(std::make_unique<BattleUnit::Effects::StunEffect>("stun", 0.5f, 0)));
    // Checked without a frame in between: adding the stun itself stops the body.
    EXPECT_EQ(HeroBody().Velocity(), Vec3(0));
    world.RunSeconds(0.3f);
    EXPECT_EQ(HeroBody().Velocity(), Vec3(0)) << "the stick writes nothing while stunned";
    // 0.3 + 0.4 seconds go past the stun's 0.5. The stick has been held throughout, so the hero
    // starts again without new input.
    world.RunSeconds(0.4f);
    EXPECT_GT(HeroBody().Velocity().z, 0);
    EXPECT_THAT(notices, ElementsAre("stunned", "free"));
}

// Life

TEST_F(HeroBattle, AHitThatTakesNothingTellsNoOne) {
    Enter();
    int unitHits = 0, battleHits = 0;
    Subscriptions heard;
    heard += HeroBus().Subscribe<BattleUnit::OwnerTakesDamageEvent>([&] { ++unitHits; });
    heard += Battle().Subscribe<UnitTakesDamageEvent>([&](const UnitTakesDamageEvent& hit) {
        EXPECT_EQ(hit.Victim, &HeroUnit());
        ++battleHits;
    });
    Animator& body = HeroObject().FindNamed("Visual")->Get<Animator>();
    // Lets the animator settle in "Move", so that a later state can only come from the hit.
    world.RunFrames(2);
    HeroUnit().TakeDamage(Hit(0), Vec3(0), nullptr);
    world.RunFrames(2);
    // Both counters only grow, so a sum of zero means that neither bus heard anything.
    EXPECT_EQ(unitHits + battleHits, 0);
    EXPECT_EQ(body.StateName(), "Move") << "no flash";
    HeroUnit().TakeDamage(Hit(10), Vec3(0), nullptr);
    world.RunFrames(2);
    EXPECT_EQ(body.StateName(), "Hurt") << "the hero flashes";
    EXPECT_EQ(unitHits, 1);
    EXPECT_EQ(battleHits, 1);
    EXPECT_EQ(HeroUnit().Health().Value(), HeroUnit().MaxHealth().Value() - 10);
    HeroUnit().Heal();
    EXPECT_EQ(HeroUnit().Health().Value(), HeroUnit().MaxHealth().Value());
}

TEST_F(HeroBattle, NearDeathWaitsForTheReviveAndOnlyTheFirstAnswerCounts) {
    Enter();
    auto& session = Project<Services::Common::BattleSessionService>();
    int nearDeaths = 0;
    Subscription heard =
        Project<GameMessenger>().Subscribe<Battle::Messages::MainHeroIsNearDeathEvent>([&] { ++nearDeaths; });
    HeroUnit().TakeDamage(Hit(100000), Vec3(0), nullptr);
    // The message comes from inside TakeDamage, with no frame needed.
    EXPECT_EQ(nearDeaths, 1);
    EXPECT_EQ(HeroUnit().Health().Value(), 0);
    // Health of zero and being alive go together here, so code must ask IsAlive and not compare
    // health to tell whether the hero is dead.
    EXPECT_TRUE(HeroUnit().IsAlive().Value()) << "near death still counts as alive";
    session.ProceedRevive(true);
    // The refusal comes after the answer has been taken, so it must not undo the revive: the hero
    // stays alive at full health.
    session.ProceedRevive(false);
    EXPECT_TRUE(HeroUnit().IsAlive().Value());
    EXPECT_EQ(HeroUnit().Health().Value(), HeroUnit().MaxHealth().Value());
}

TEST_F(HeroBattle, ARefusedReviveIsTheFinalDeathInOrderAndNothingHealsItAfter) {
    Enter();
    auto& session = Project<Services::Common::BattleSessionService>();
    std::vector<std::string> order;
    Subscriptions heard;
    // Refuses from within the near-death message, so the whole final death runs nested inside the
    // TakeDamage call below, and the order can be checked right after it.
    heard += Project<GameMessenger>().Subscribe<Battle::Messages::MainHeroIsNearDeathEvent>(
        [&] { session.ProceedRevive(false); });
    heard += HeroBus().Subscribe<BattleUnit::UnitIsDeadEvent>([&] {
        order.push_back("unit dead");
        // The hero still counts as alive while the unit's death handlers run and stops doing so by
        // the time TakeDamage returns.
        EXPECT_TRUE(HeroUnit().IsAlive().Value());
    });
    heard += Battle().Subscribe<MainHeroIsDeadEvent>([&] { order.push_back("hero dead"); });
    heard += Project<GameMessenger>().Subscribe<GameMessages::LevelFinishedEvent>(
        [&](const GameMessages::LevelFinishedEvent& finished) {
            order.push_back(finished.IsDefeat ? "defeat" : "won");
        });
    HeroUnit().TakeDamage(Hit(100000), Vec3(0), nullptr);
    EXPECT_THAT(order, ElementsAre("unit dead", "hero dead", "defeat"));
    EXPECT_FALSE(HeroUnit().IsAlive().Value());
    EXPECT_TRUE(HeroBody().IsKinematic());

    // A pickup during the defeat's delay: no heal, no second near death, no second defeat.
    HeroUnit().Heal();
    HeroUnit().Heal(0.5f);
    EXPECT_EQ(HeroUnit().Health().Value(), 0);
    HeroUnit().TakeDamage(Hit(100000), Vec3(0), nullptr);
    // Still the three entries from before: the second blow sent no further message.
    EXPECT_EQ(order.size(), 3u);
    Stick().Vector.Set(Vec2(1, 0));
    world.RunFrames(3);
    EXPECT_EQ(HeroBody().Velocity(), Vec3(0)) << "a dead hero moves no more";
}

TEST_F(HeroBattle, ABattleLeftNearDeathNoLongerWaitsForTheAnswer) {
    Enter();
    auto& session = Project<Services::Common::BattleSessionService>();
    // Near death adds one listener for the player's answer, and leaving the scene has to remove
    // it, because the session lives longer than the battle.
    const int listeners = session.OnHeroReviveTry().SubscriberCount();
    HeroUnit().TakeDamage(Hit(100000), Vec3(0), nullptr);
    EXPECT_EQ(session.OnHeroReviveTry().SubscriberCount(), listeners + 1);
    world.LoadSceneJson(R"({"name": "Elsewhere"})");
    world.RunFrames(2);
    EXPECT_EQ(session.OnHeroReviveTry().SubscriberCount(), listeners);
    // Nothing is expected afterwards. The answer simply must not reach a hero that is gone.
    session.ProceedRevive(true);
}

TEST_F(HeroBattle, APushStunsHurtsAndShovesUnlessTheHeroIsProtected) {
    Enter();
    const int full = HeroUnit().Health().Value();
    // The arguments are the force, the hit, a stun of 0.5 seconds and protection from stuns for 2.
    // One second later the stun has run out but the protection has not, so the second push does
    // nothing at all, not even damage.
    HeroUnit().Push(Vec3(6, 0, 0), Hit(20), 0.5f, 2, nullptr);
    EXPECT_TRUE(HeroUnit().HasEffect("stun"));
    EXPECT_EQ(HeroUnit().Health().Value(), full - 20);
    EXPECT_NEAR(Distance(HeroBody().Velocity(), Vec3(6, 0, 0)), 0, 1e-4f) << "stopped by the stun, then the force";
    EXPECT_FLOAT_EQ(HeroBody().Drag(), HeroPhysics::StunnedDrag);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(HeroBody().Drag(), 0);
    // Clears what is left of the first shove, so that any velocity seen after the second push
    // would be its own.
    HeroBody().SetVelocity(Vec3(0));
    HeroUnit().Push(Vec3(6, 0, 0), Hit(20), 0.5f, 2, nullptr);
    EXPECT_EQ(HeroUnit().Health().Value(), full - 20) << "still protected from stuns";
    EXPECT_EQ(HeroBody().Velocity(), Vec3(0));
}

// Body

TEST_F(HeroBattle, EveryHerosBodyAnswersShotsReloadsStepsAndTheFinalDeath) {
    const Asset<SoundClip> grab = world.GetAssets().Load<SoundClip>("hero/reload_grab");
    for (const char* hero : {"Bulwark", "Ranger", "Wisp"}) {
        SCOPED_TRACE(hero);
        // The selection must precede Enter, as the spawner builds whichever hero is selected. All
        // three run in the same world, each in a freshly loaded street.
        world.SelectHero(hero);
        Enter();
        Animator& body = HeroObject().FindNamed("Visual")->Get<Animator>();
        std::vector<std::string> heard;
        Subscriptions listening;
        listening += HeroBus().Subscribe<BattleUnit::UnitAnimationPointEvent>(
            [&](const BattleUnit::UnitAnimationPointEvent& point) { heard.push_back(EnumName(point.Point)); });
        listening += HeroBus().Subscribe<BattleUnit::FootstepEvent>([&] { heard.push_back("step"); });
        listening += Project<GameMessenger>().Subscribe<GameMessages::PlayerWeaponReloadingGameEvent>(
            [&] { heard.push_back("reloading"); });

        HeroBus().RaiseEvent(BattleUnit::UnitShotStartEvent());
        world.RunFrames(2);
        // Recoil and Reload are read from index 1, while Move, Hurt and Death come from the
        // default one.
        EXPECT_EQ(body.StateName(1), "Recoil");
        EXPECT_THAT(heard, ElementsAre("FirearmAttack")) << "the moment the muzzle fires";

        heard.clear();
        HeroBus().RaiseEvent(BattleUnit::WeaponReloadingEvent(1));
        world.RunFrames(1);
        EXPECT_EQ(body.StateName(1), "Reload");
        EXPECT_THAT(heard, ElementsAre("reloading"));
        // The sound comes some way into the reload animation, so the test polls for up to half a
        // second instead of naming a frame.
        EXPECT_TRUE(world.RunUntil(
            [&] {
                return std::ranges::any_of(world.FindAll<AudioSource>(), [&](AudioSource* source) {
                    return source->IsPlaying() && source->Clip() == grab;
                });
            },
            0.5f))
            << "the hand on the magazine is heard";

        heard.clear();
        Stick().Vector.Set(Vec2(0, -1));
        world.RunSeconds(1);
        // Counted rather than matched exactly, as the number of steps in a second depends on the
        // hero's walk.
        EXPECT_GE(std::ranges::count(heard, "step"), 2);

        HeroBus().RaiseEvent(BattleUnit::UnitIsDeadEvent());  // As the refused revive raises it.
        world.RunFrames(2);
        EXPECT_EQ(body.StateName(), "Death");
    }
}

// Spawn

TEST_F(HeroBattle, SpawnsTwoFramesAfterTheSceneAsHeroThenAlly) {
    // Loads the scene without Enter, because the handlers have to be subscribed before the spawner
    // acts.
    world.LoadSceneJson(R"({"components": {"HeroStageInstaller": {"spawnPoint": "Spawn"}},
                            "children": [{"name": "Spawn", "position": [3, 0, -2], "rotation": 90}]})");
    std::vector<std::string> order;
    Subscriptions heard;
    heard += Battle().Subscribe<PlayerHeroSpawnedEvent>(
        [&](const PlayerHeroSpawnedEvent& spawned) { order.push_back("hero " + spawned.Hero->Uid()); });
    heard += Battle().Subscribe<PlayerAllySpawnedEvent>(
        [&](const PlayerAllySpawnedEvent& spawned) { order.push_back("ally " + spawned.Ally->Uid()); });
    world.RunFrames(1);
    EXPECT_TRUE(order.empty());
    world.RunFrames(2);
    ASSERT_EQ(order.size(), 2u);
    const std::string uid = HeroUnit().Uid();
    EXPECT_EQ(uid.size(), 36u);
    // Both messages carry the same uid: the hero is announced once as hero and once as ally, and
    // the register therefore counts two.
    EXPECT_THAT(order, ElementsAre("hero " + uid, "ally " + uid));
    EXPECT_EQ(Units().PlayerAllies().Count(), 2) << "the hero stands twice among the player's side";
    // The hero takes over the spawn point's place and heading. A yaw of 90 turns it from +z to +x.
    EXPECT_NEAR(Distance(HeroUnit().Position(), Vec3(3, 0, -2)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(HeroUnit().Forward(), Vec3(1, 0, 0)), 1, 1e-3f);
    ASSERT_NE(HeroUnit().CurrentWeapon().Value().Get(), nullptr) << "armed with the hero's weapon";
    EXPECT_EQ(HeroObject().Get<PlayerHeroMono>().Owner(), &HeroUnit());
}

TEST_F(HeroBattle, AHeroWithoutATemplateIsReportedAndNeverComes) {
    auto& heroes = Project<Services::HeroService>();
    // The cast opens a configuration that is otherwise read-only. It happens before the load, so
    // the spawner already looks for an address with no template.
    const_cast<Config::HeroConfig*>(heroes.GetSelectedHero()->CurrentHeroConfig)->VisualAddress = "battle/Nobody";
    world.LoadSceneJson(R"({"components": {"HeroStageInstaller": {"spawnPoint": "Spawn"}},
                            "children": [{"name": "Spawn"}]})");
    // One frame more than Enter allows, so the hero is not merely late. The single log entry shows
    // that the attempt is not repeated each frame.
    world.RunFrames(4);
    EXPECT_EQ(Units().PlayerHero().Value().Get(), nullptr);
    EXPECT_EQ(world.Logs.Take("Cannot instantiate main hero by address: battle/Nobody"), 1);
}

// Attack

/// Both styles, as the configuration chooses them.
class HeroAttack : public HeroBattle, public testing::WithParamInterface<Config::HeroAttackControlType> {
protected:
    // GoogleTest calls this before each test, so the attack tests start with an armed hero already
    // in the street. The configuration is set first because it decides which control the hero
    // gets.
    void SetUp() override {
        General().AttackControlType = GetParam();
        General().AttackNearest = true;
        Enter();
        weapon = HeroUnit().CurrentWeapon().Value();
        range = weapon->Parameters().MaxAttackRange().Value();
        shots = weapon->AttackObservable().Subscribe([this] { ++fired; });
        heard += HeroBus().Subscribe<BattleUnit::TargetSelectedEvent>(
            [this](const BattleUnit::TargetSelectedEvent& selected) { picks.push_back(selected.Target); });
        // A null entry marks a lost target, so picks reads as a history such as far, nullptr,
        // near.
        heard += HeroBus().Subscribe<BattleUnit::TargetLostEvent>([this] { picks.push_back(nullptr); });
    }
    bool Quorvel() const { return GetParam() == Config::HeroAttackControlType::Quorvel; }

    Handle<IUnitWeaponModel> weapon;
    float range = 0;
    int fired = 0;
    std::vector<IDamageable*> picks;
    // The subscriptions come after the counter and the list that their handlers write to, so they
    // go first on destruction.
    Subscription shots;
    Subscriptions heard;
};

TEST_P(HeroAttack, PicksTheNearestEnemyInSightTurnsToItAndFires) {
    // Ensures that the visible enemy really is within reach despite its sideways offset: at a
    // range of 2 it would stand about 1.87 away.
    ASSERT_GT(range, 2);
    Testing::TestUnit& behindWall = Enemy(Vec3(0, 0, 7));
    Testing::TestUnit& outOfReach = Enemy(Vec3(-range - 1, 0, 0));
    Testing::TestUnit& visible = Enemy(Vec3(-range * 0.9f, 0, -0.5f));
    world.RunFrames(1);
    EXPECT_EQ(Control().Target(), &visible) << "the wall hides the nearer one, the third is out of reach";
    world.RunSeconds(2);
    EXPECT_GT(fired, 0);
    EXPECT_EQ(weapon->Target().Value().Get(), &visible) << "the weapon fires at it, not at the others";
    EXPECT_NE(Control().Target(), &behindWall);
    EXPECT_NE(Control().Target(), &outOfReach);
    // Facing is compared as the dot product of two unit vectors, so a larger value means a smaller
    // angle.
    EXPECT_GT(glm::dot(HeroUnit().Forward(), Normalized(visible.Place - HeroUnit().Position())),
              TargetAttackState::FacingToFire);
}

TEST_P(HeroAttack, AnEnemyAtTheEdgeOfReachIsTakenAndTiesGoToTheEarlier) {
    // Both stand exactly at the range. The reach check must include equality, and a later enemy
    // must be strictly nearer to replace an earlier one.
    Testing::TestUnit& first = Enemy(Vec3(range, 0, 0));
    Enemy(Vec3(0, 0, -range));
    world.RunFrames(1);
    EXPECT_EQ(Control().Target(), &first);
}

TEST_P(HeroAttack, ADestroyedTargetSendsTheHeroSearchingAtOnceAndANearerOneTakesOver) {
    Testing::TestUnit& far = Enemy(Vec3(range * 0.8f, 0, 0));
    world.RunFrames(1);
    ASSERT_EQ(Control().Target(), &far);
    Testing::TestUnit& near = Enemy(Vec3(-2, 0, 0));
    world.RunFrames(1);
    EXPECT_EQ(Control().Target(), &near) << "nearest-targeting switches within a frame";
    // A switch passes through losing the old target, so listeners get a lost message before the
    // new selection.
    EXPECT_THAT(picks, ElementsAre(&far, nullptr, &near));
    Battle().RaiseEvent(EnemyDestroyedEvent(&near));
    // No frame is run after the message: the control reacts inside RaiseEvent and falls back to
    // the enemy that remains.
    EXPECT_EQ(Control().Target(), &far) << "searching again before the next frame";
}

TEST_P(HeroAttack, MovingDropsTheTargetOnlyInTheStandingStyle) {
    Testing::TestUnit& enemy = Enemy(Vec3(0, 0, -range * 0.5f));
    world.RunSeconds(1);
    ASSERT_EQ(Control().Target(), &enemy);
    Stick().Vector.Set(Vec2(1, 0));
    world.RunFrames(2);
    // Taken after two frames of walking, so a shot from before the change of state is not held
    // against the standing style.
    const int before = fired;
    world.RunSeconds(1);
    if (Quorvel()) {
        EXPECT_TRUE(Control().IsIn<DontShootState>());
        EXPECT_EQ(picks.back(), nullptr);
        EXPECT_EQ(fired, before) << "no shots on the move";
        Stick().Vector.Set(Vec2(0));
        world.RunFrames(2);
        EXPECT_EQ(Control().Target(), &enemy) << "standing still searches at once";
    } else {
        EXPECT_EQ(Control().Target(), &enemy);
        EXPECT_GT(fired, before) << "fires on the move";
    }
}

TEST_P(HeroAttack, AStunnedHeroKeepsItsTargetButHoldsFire) {
    Testing::TestUnit& enemy = Enemy(Vec3(0, 0, -range * 0.5f));
    world.RunSeconds(1);
    ASSERT_TRUE(HeroUnit().AddEffect(std::make_unique<BattleUnit::Effects::StunEffect>("stun", 1, 0)));
    const int before = fired;
    // 0.8 seconds stay within the one-second stun, and the next full second goes beyond it. The
    // target was never dropped, so firing resumes without a new search.
    world.RunSeconds(0.8f);
    EXPECT_EQ(Control().Target(), &enemy);
    EXPECT_EQ(fired, before);
    world.RunSeconds(1);
    EXPECT_GT(fired, before);
}

TEST_P(HeroAttack, AFinishedBattleLeavesTheProjectsValuesAsItFoundThem) {
    auto& debug = Project<Services::DebugValuesService>();
    // Counted with the hero in the street but no enemy, so the extra listener below belongs to
    // having a target. It must also go when the scene is left in the middle of the fight.
    const int before = debug.UseNearestTarget().Changed().SubscriberCount();
    Enemy(Vec3(0, 0, -range * 0.5f));
    world.RunSeconds(0.5f);
    ASSERT_NE(Control().Target(), nullptr);
    EXPECT_EQ(debug.UseNearestTarget().Changed().SubscriberCount(), before + 1);
    world.LoadSceneJson(R"({"name": "Elsewhere"})");
    world.RunFrames(2);
    EXPECT_EQ(debug.UseNearestTarget().Changed().SubscriberCount(), before) << "left in mid-fight";
}

TEST_P(HeroAttack, AnEnemyPressedAgainstTheHeroIsHitAsWell) {
    // So close that it stands over the hero's muzzle: the shots start inside it.
    Testing::TestUnit& enemy = world.SpawnWalker(HeroUnit().Position() + Vec3(0.1f, 0, 0.05f));
    const int health = enemy.Health().Value();
    world.RunSeconds(2);
    EXPECT_GT(fired, 0);
    // Shots fired would not prove a hit, so the loss of health is what counts here.
    EXPECT_LT(enemy.Health().Value(), health);
}

TEST_P(HeroAttack, FiresOnlyWhenTheTargetIsWithinAboutEighteenDegreesOfItsFacing) {
    // With no turn speed the hero cannot correct its aim, so the yaw set below stays. Yaw 180
    // looks straight at the enemy, and 20 and 17 degrees off lie on either side of the limit, with
    // cosines of about 0.940 and 0.956.
    HeroScope().Get<BattleUnit::UnitParameters>().AngularSpeedShoot().Set(0);
    Testing::TestUnit& enemy = Enemy(Vec3(0, 0, -range * 0.5f));
    Object& body = *HeroObject().FindNamed("Visual");
    for (const auto& [degrees, fires] : {std::pair{20.f, false}, std::pair{17.f, true}}) {
        body.SetRotation(YawRotation(180 + degrees));
        // Starts the count anew, so that each angle is judged by its own second.
        fired = 0;
        world.RunSeconds(1);
        EXPECT_EQ(Control().Target(), &enemy);
        EXPECT_EQ(fired > 0, fires) << degrees << " degrees off";
    }
}

TEST_P(HeroAttack, AnEnemyHiddenFirstInTheListIsTakenAndDroppedEveryFrameWithoutAShot) {
    Enemy(Vec3(0, 0, 7));
    world.RunFrames(4);
    ASSERT_GE(picks.size(), 4u);
    // With no one else to choose, the control selects the hidden enemy, finds no line of sight and
    // lets go again. Even entries are therefore the enemy and odd ones null, and no state lasts
    // long enough to fire.
    for (size_t index = 0; index < picks.size(); ++index) {
        EXPECT_EQ(picks[index] == nullptr, index % 2 == 1) << "selected, then lost, at " << index;
    }
    EXPECT_EQ(fired, 0);
}

TEST_P(HeroAttack, ThreeBattlesInARowLeaveTheProjectAsTheyFoundIt) {
    auto& debug = Project<Services::DebugValuesService>();
    auto& session = Project<Services::Common::BattleSessionService>();
    auto& game = Project<GameMessenger>();
    // Values and buses that belong to the project and outlive each battle. A listener left behind
    // here would add up from battle to battle.
    const auto listeners = [&] {
        return std::vector<int>{debug.UseNearestTarget().Changed().SubscriberCount(),
                                debug.UseAlternativeAngularSpeed().Changed().SubscriberCount(),
                                session.OnHeroReviveTry().SubscriberCount(),
                                game.SubscriberCount<GameMessages::LevelFinishedEvent>()};
    };
    // SetUp has already entered a battle, so the baseline is taken only after leaving it for an
    // empty scene.
    world.LoadSceneJson(R"({"name": "Menu"})");
    world.RunFrames(2);
    const std::vector<int> before = listeners();
    for (int battle = 0; battle < 3; ++battle) {
        Enter();
        Enemy(Vec3(0, 0, -range * 0.5f));
        world.RunSeconds(1);
        if (battle == 1) HeroUnit().TakeDamage(Hit(100000), Vec3(0), nullptr);  // Left waiting for the revive.
        world.LoadSceneJson(R"({"name": "Menu"})");
        world.RunFrames(2);
        // Compared after each round, so a failure names the battle that left something behind.
        // Rounds one and three are left in mid-fight, the second near death.
        EXPECT_EQ(listeners(), before) << "after battle " << battle + 1;
    }
}

// The last argument names each instance after its enum value, so a failing test shows its style
// instead of an index. GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Styles, HeroAttack,
                         testing::Values(Config::HeroAttackControlType::Quorvel,
                                         Config::HeroAttackControlType::Brimwade),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace Game
