// Every shipped weapon in a hero's hands, composed as in a battle: the hero's own template, the weapon's record and
// view, facing one walker on an open floor. What the record promises is what the shots do.

#include <numbers>

#include <gmock/gmock.h>

#include "battle/hero/HeroMovement.h"
#include "battle/hero/HeroUnit.h"
#include "frame/messages/BattleMessages.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "meta/config/GameConfigService.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game {
namespace {

/// How a weapon's shots travel.
enum class Path { Straight, Fan, Arc, Weave, Return };

// One case of the suite. The weapon is the id of its config record, the path picks which spread
// and flight checks apply, and the sound is the prefix of its clips' addresses.
struct Arm {
    const char* hero;
    const char* weapon;
    Path path;
    /// What its sounds are called.
    const char* sound;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, where it would
// otherwise print the struct's raw bytes.
void PrintTo(const Arm& arm, std::ostream* out) {
    *out << arm.hero << " with " << arm.weapon;
}

// GoogleTest wants names that are unique and made of letters, digits and underscores, such as
// Quorvel_Rifle_Common_1. The hero can be left out while no weapon appears twice in the list.
std::string CaseName(const testing::TestParamInfo<std::tuple<Config::HeroAttackControlType, Arm>>& info) {
    return fmt::format("{}_{}", EnumName(std::get<0>(info.param)), std::get<1>(info.param).weapon);
}

/// One shot in flight, followed frame by frame.
struct Flight {
    Handle<ProjectileBase> shot;
    Vec3 start{0}, along{0}, end{0};
    /// Where the muzzle was when the shot went back.
    Vec3 muzzleAtEnd{0};
    // All are measured from the start. The highest is the rise, the widest the flat distance
    // sideways from the launch line, the last the flat distance when last seen in flight, and the
    // farthest the greatest of those. They begin at 0, so a dip below the start leaves the highest
    // at 0.
    float highest = 0, widest = 0, farthest = 0, last = 0;
    bool ended = false;
};

constexpr float Frame = Testing::TestWorld::FrameTime;
constexpr float Degrees = 180 / std::numbers::pi_v<float>;

class Arsenal : public testing::TestWithParam<std::tuple<Config::HeroAttackControlType, Arm>> {
protected:
    Arsenal() {
        // Attack style, hero and weapon are all set before LoadBattle, since the battle is
        // composed from them.
        world.Project<Services::GameConfigService>().EditGeneralConfig().AttackControlType = std::get<0>(GetParam());
        world.SelectHero(arm.hero);
        world.ArmWith(arm.weapon);
        record = world.Project<Services::GameConfigService>().Config().GetElement<Config::WeaponConfig>(arm.weapon);
        world.LoadBattle();
    }

    Scope& SceneScope() { return world.SceneRoot().NearestScope(); }
    // Dereferences the spawner's hero, so it may be called only once the hero has been spawned.
    // The test runs three frames before its first use.
    Object& HeroObject() { return *SceneScope().Get<PlayerHeroSpawner>().Hero(); }
    UnitMessenger& HeroBus() { return HeroObject().NearestScope().Get<UnitMessenger>(); }

    /// Follows every shot launched until it has gone back.
    void Follow() {
        // Meant to be called once a frame, as each call takes one sample of the sounds and of each
        // flight. It needs the muzzle to be set, because a shot that ends is noted together with
        // the muzzle's place.
        Listen();
        for (Flight& flight : flights) {
            ProjectileBase* shot = flight.shot.Get();
            // A shot whose handle has gone empty is passed over without being marked as ended, so
            // the final check that each flight has ended would report it.
            if (flight.ended || !shot) continue;
            // Ending is noted before the position is read, so the flight's end stays the last
            // place seen in the air and not wherever the shot is kept afterwards. The muzzle is
            // noted in the same step because a running hero carries it along.
            if (!shot->IsFlying() || !shot->GetObject().IsActive()) {
                flight.ended = true;
                flight.muzzleAtEnd = muzzle->Position();
                continue;
            }
            const Vec3 at = shot->GetObject().Position();
            const Vec3 offset = at - flight.start;
            flight.highest = std::max(flight.highest, offset.y);
            const Vec3 flat(offset.x, 0, offset.z);
            // Takes away the part along the launch line and measures what is left. With a launch
            // along +z and a flat offset of (1, 0, 5), the part along is 5 and the width 1.
            flight.widest = std::max(flight.widest, Length(flat - flight.along * glm::dot(flat, flight.along)));
            flight.last = Length(flat);
            flight.end = at;
            flight.farthest = std::max(flight.farthest, flight.last);
        }
    }

    /// Notes the weapon's own sounds that are playing: its shots, and its reload while it reloads.
    void Listen() {
        const IUnitWeaponModel* weapon = HeroObject().NearestScope().Get<IPlayerHero>().CurrentWeapon().Value().Get();
        // Filled at the first call and kept. Addresses are matched by prefix, "weapons/rifle_" for
        // the rifle, so other weapons' sounds do not count.
        if (ownSounds.empty()) {
            for (const std::string& address : world.GetAssets().List("sounds/weapons")) {
                if (address.starts_with(fmt::format("weapons/{}_", arm.sound))) {
                    ownSounds.emplace(world.GetAssets().Load<SoundClip>(address).get(), address);
                }
            }
        }
        for (const AudioSource* source : world.FindAll<AudioSource>()) {
            // Clips are matched by pointer, so this relies on the asset store giving the audio
            // sources the same clip object that it gave this map.
            const auto own = ownSounds.find(source->Clip().get());
            if (!source->IsPlaying() || own == ownSounds.end()) continue;
            if (own->second.find("_reload") != std::string::npos) {
                // A reload sound counts only while the weapon model itself is reloading. Both
                // flags stay set once raised, so one sample at the right moment is enough.
                heardReload = heardReload || (weapon && weapon->ReloadingInProgress().Value());
            } else if (own->second.find("_shot") != std::string::npos) {
                heardShot = true;
            }
        }
    }

    /// In the style that fires on the move, the hero runs from side to side by the keys as it fires.
    void Strafe() {
        if (std::get<0>(GetParam()) != Config::HeroAttackControlType::Brimwade) return;
        Input& input = world.Get<Input>();
        // The side changes every 0.4 seconds: at 0.5 the quotient is 1, odd, so the hero runs
        // left, and at 0.9 it is 2, even, so right again. The other key is released first, so the
        // two are not held together.
        const bool right = static_cast<int>(world.Clock().Time() / StrafeSeconds) % 2 == 0;
        input.ReleaseKey(right ? Key::A : Key::D);
        input.PressKey(right ? Key::D : Key::A);
        strafed = strafed || HeroObject().NearestScope().Get<IHeroMovement>().IsMoving().Value();
    }
    static constexpr float StrafeSeconds = 0.4f;

    Arm arm = std::get<1>(GetParam());
    Object* muzzle = nullptr;
    bool strafed = false;
    std::map<const SoundClip*, std::string> ownSounds;
    bool heardShot = false, heardReload = false;
    // Members are destroyed in reverse order, so the shot handles and the record pointer declared
    // below are gone before the world they refer to.
    Testing::BattleWorld world;
    const Config::WeaponConfig* record = nullptr;
    std::vector<Flight> flights;
    std::vector<float> shotTimes, launchYaws;
    std::vector<ShotKind> kinds;
    std::vector<float> reloads;
};

TEST_P(Arsenal, FiresAsItsRecordSays) {
    ASSERT_NE(record, nullptr);
    world.RunFrames(3);
    ASSERT_NE(SceneScope().Get<BattleUnits>().PlayerHero().Value().Get(), nullptr);
    ASSERT_EQ(HeroObject().Name(), std::string("Hero") + arm.hero) << "each hero comes in its own template";
    ASSERT_TRUE(
        world.RunUntil([&] { return HeroObject().FindBelow<::Game::Weapons::RangedWeaponView>() != nullptr; }, 1))
        << "the weapon's view is put into the hero's hands";
    auto& view = *HeroObject().FindBelow<::Game::Weapons::RangedWeaponView>();
    // Set before any shot can be launched, since Follow dereferences it when a flight ends.
    muzzle = view.GetObject().FindNamed("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const IUnitWeaponModel& weapon = *HeroObject().NearestScope().Get<IPlayerHero>().CurrentWeapon().Value();
    ASSERT_EQ(weapon.Id(), record->Id);

    const float range = record->MaxAttackRange;
    // Near enough to be well within reach, while leaving the last three tenths of the range free
    // for a returning blade to fly on past the walker.
    const float distance = range * 0.7f;
    const Vec3 walkerAt(0, 0, distance);
    // The callbacks capture this fixture and local variables by reference, so the subscriptions
    // must not outlast the test body.
    Subscriptions heard;
    heard += weapon.AttackObservable().Subscribe([&](ShotKind kind) {
        kinds.push_back(kind);
        shotTimes.push_back(static_cast<float>(world.Clock().Time()));
    });
    heard += HeroBus().Subscribe<WeaponReloadingEvent>(
        [&](const WeaponReloadingEvent& reload) { reloads.push_back(reload.ReloadingDelay); });
    heard +=
        view.GetObject()
            .NearestScope()
            .Get<Battle::Weapons::WeaponViewMessenger>()
            .Subscribe<Battle::Weapons::ProjectileLaunchedEvent>(
                [&](const Battle::Weapons::ProjectileLaunchedEvent& launched) {
                    auto* shot = dynamic_cast<ProjectileBase*>(launched.Projectile);
                    // Inside a lambda a failed ASSERT leaves only the lambda. The test goes on,
                    // and the missing launch then shows up in the count of launch yaws.
                    ASSERT_NE(shot, nullptr);
                    const Vec3 forward = shot->GetObject().Forward();
                    const Vec3 aim = walkerAt - shot->GetObject().Position();
                    // The angle between where the shot points and where the walker stands as seen
                    // from the shot, positive to the right. The remainder folds it into -180 to
                    // 180, so a difference of 358 degrees reads as -2.
                    launchYaws.push_back(std::remainder(std::atan2(forward.x, forward.z) - std::atan2(aim.x, aim.z),
                                                        2 * std::numbers::pi_v<float>) *
                                         Degrees);
                    // The direction is flattened before it is normalized, so a shell launched
                    // upward still gets a full-length line along the floor.
                    flights.push_back({.shot = shot,
                                       .start = shot->GetObject().Position(),
                                       .along = Normalized(Vec3(forward.x, 0, forward.z))});
                });

    // Spawned after the subscriptions are in place. Nothing in the test tells the hero to fire, so
    // the walker's arrival sets off the shooting, and the first shot has to be counted too.
    Testing::TestUnit& walker = world.SpawnWalker(walkerAt);
    const int clip = record->ClipSize;
    ASSERT_GT(clip, 1) << "every hero weapon reloads";
    // A clip of 6 gives 8 shots: the full clip, one reload and two shots from the new clip, so the
    // gap across the reload and one after it are both measured.
    const size_t wanted = static_cast<size_t>(clip + 2);
    // The condition also does the work of the run: it steers the hero and samples shots and sounds
    // before it counts.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            Strafe();
            Follow();
            return shotTimes.size() >= wanted;
        },
        20))
        << "fires a clip, reloads and fires again; " << shotTimes.size() << " shots";
    // Out of the fight, the walker still stands where the last shots come down.
    SceneScope().Get<BattleMessenger>().RaiseEvent(EnemyDestroyedEvent(&walker));
    world.Get<Input>().CancelAll();
    EXPECT_EQ(strafed, std::get<0>(GetParam()) == Config::HeroAttackControlType::Brimwade)
        << "the style that fires on the move fired while running";
    // Gives the shots still in the air time to land or come home, as every flight must have ended
    // before its path is judged.
    for (int frame = 0; frame < 200; ++frame) {
        world.RunFrames(1);
        Follow();
    }

    // Timing, clip and bursts: within a burst a shot every AttackDelay, a pause of BurstDelay after each burst, and
    // a reload of ClipDelay after the clip; each to within the frames that re-arming takes.
    const int burst = record->BurstSize > 0 ? std::min(record->BurstSize, clip) : clip;
    ASSERT_EQ(shotTimes.size(), wanted);
    // Looks at the gap after each shot, so the last shot has none. With a clip of 6, shots 0 to 5
    // are numbers 1 to 6 in the clip, and shot 6 is number 1 again.
    for (size_t shot = 0; shot + 1 < wanted; ++shot) {
        const int inClip = static_cast<int>(shot % static_cast<size_t>(clip)) + 1;
        float expected = record->AttackDelay;
        float slack = Frame;
        const char* after = "a shot";
        // Asked before the burst, since the clip's last shot may close a burst as well, and then
        // the reload decides the gap.
        if (inClip == clip) {
            // The delay between shots still holds at a reload or a burst's end, so the longer of
            // the two counts.
            expected = std::max(record->ClipDelay, record->AttackDelay);
            slack = 3.5f * Frame;
            after = "the clip";
        } else if (inClip % burst == 0) {
            expected = std::max(record->BurstDelay, record->AttackDelay);
            slack = 3.5f * Frame;
            after = "a burst";
        }
        const float gap = shotTimes[shot + 1] - shotTimes[shot];
        EXPECT_GE(gap, expected - 1e-3f) << "after " << after << ", shot " << shot + 1;
        EXPECT_LE(gap, expected + slack + 1e-3f) << "after " << after << ", shot " << shot + 1;
        const ShotKind kind = kinds[shot];
        // The last shot of a burst or of a clip is a tail. With a clip of 7 and bursts of 3, these
        // are numbers 3, 6 and 7.
        EXPECT_EQ(kind == ShotKind::Tail, inClip % burst == 0 || inClip == clip) << "shot " << shot + 1;
    }
    EXPECT_THAT(reloads, testing::ElementsAre(record->ClipDelay)) << "one reload, of the clip's delay";
    EXPECT_TRUE(heardShot) << "its own shot sounds";
    EXPECT_TRUE(heardReload) << "its own reload, while it reloads";
    EXPECT_EQ(weapon.Parameters().Ammo().Value(), clip - 2) << "the clip was refilled, and two shots taken from it";

    // Spread: one bullet scatters within half its angle (and the facing's correction of 1°); a fan spreads evenly.
    const int bullets = record->BulletCount;
    // The yaws come in launch order, so each run of as many yaws as there are bullets belongs to
    // one shot. The fan check below steps through them that way.
    ASSERT_EQ(launchYaws.size(), wanted * static_cast<size_t>(bullets)) << "every shot launches its bullets";
    const float dispersion = record->ShotAngleDispersion;
    if (arm.path == Path::Fan) {
        ASSERT_GE(bullets, 2);
        for (size_t first = 0; first < launchYaws.size(); first += static_cast<size_t>(bullets)) {
            for (int pellet = 1; pellet < bullets; ++pellet) {
                // An angle of 20 degrees over 5 pellets makes 4 gaps of 5 degrees. The difference
                // is signed, so the pellets must also leave in order from left to right.
                EXPECT_NEAR(launchYaws[first + pellet] - launchYaws[first + pellet - 1], dispersion / (bullets - 1),
                            0.05f);
            }
            // A running hero's facing may trail its aim by a few degrees.
            EXPECT_NEAR(launchYaws[first + bullets / 2], 0, 4) << "the fan is centred on the walker";
        }
    } else {
        ASSERT_EQ(bullets, 1);
        float widest = 0, narrowest = 180;
        for (float yaw : launchYaws) {
            widest = std::max(widest, yaw);
            narrowest = std::min(narrowest, yaw);
        }
        // A thrown shot aims at a point scattered round the walker.
        const float scatter = std::atan(record->TargetNormalDispersionRadius / (distance - 0.5f)) * Degrees;
        // The negated narrowest yaw is how far the leftmost shot strayed, so one bound covers both
        // sides. A dispersion of 10 with no scatter allows 5 + 1.2 = 6.2 degrees.
        EXPECT_LE(std::max(widest, -narrowest), dispersion / 2 + scatter + 1.2f);
        // Guards against a dispersion that is never applied: shots that all flew alike would pass
        // the bound above.
        if (dispersion > 0) {
            EXPECT_GT(widest - narrowest, dispersion / 8) << "scattered, not all alike";
        } else if (scatter == 0) {
            EXPECT_LT(widest - narrowest, 1.5f) << "exact, but for the facing's correction";
        }
    }

    // Arc and path.
    for (const Flight& flight : flights) {
        ASSERT_TRUE(flight.ended) << "every shot has landed, or flown its reach and gone back";
        switch (arm.path) {
            // A quarter of a way of 10 is 2.5, and the bound asks for 1.8, leaving room for a
            // muzzle above the floor and a scattered aim.
            case Path::Arc:
                // At 45° a shell rises a quarter of its way.
                EXPECT_GT(flight.highest, 0.18f * distance);
                EXPECT_LT(Distance(Vec3(flight.end.x, 0, flight.end.z), walker.Place), record->SplashRadius)
                    << "comes down on the walker, or near enough for the blast to reach it";
                break;
            case Path::Straight:
            case Path::Fan:
                EXPECT_LT(flight.highest, 0.05f);
                EXPECT_LT(flight.widest, 0.05f);
                break;
            case Path::Weave:
                // The swing has to be sideways only, for the next check holds the rise to the same
                // limit as a straight shot.
                EXPECT_GT(flight.widest, 0.2f) << "corkscrews down a wide lane";
                EXPECT_LT(flight.highest, 0.05f);
                break;
            case Path::Return:
                // The walker stands at 0.7 of the range, so a blade that stopped or turned at its
                // first hit would fall short.
                EXPECT_GT(flight.farthest, 0.9f * range) << "cuts through to the end of its reach";
                EXPECT_LT(Distance(flight.end, flight.muzzleAtEnd), 1.2f) << "and flies home to the muzzle";
                break;
        }
    }

    // Damage: each hit, direct or in a blast, is the record's.
    ASSERT_FALSE(walker.Hits.empty());
    for (int hit : walker.Hits) EXPECT_EQ(hit, record->Damage);
    if (arm.path == Path::Return) {
        // A clip of 3 launches 5 blades, which could make 10 cuts, and 6 are asked for. That
        // leaves the cuts of two blades as slack.
        EXPECT_GE(walker.Hits.size(), 2 * static_cast<size_t>(clip)) << "each blade cuts on its way out and home";
    }
}

TEST(ShippedArms, EveryHeroAndWeaponRecordNamesATemplateThatExists) {
    Testing::BattleWorld world;
    const Config::GameConfig& config = world.Project<Services::GameConfigService>().Config();
    for (const Config::HeroConfig& hero : config.HeroConfigs) {
        EXPECT_TRUE(world.HasTemplate(hero.VisualAddress)) << hero.Id << ": " << hero.VisualAddress;
    }
    // A shot is named by its id in the reference registry; an id it lacks would leave the view's own shot.
    const auto& references = world.Project<Settings::AssetReferenceRegistry>();
    int views = 0;
    for (const Config::WeaponConfig& weapon : config.WeaponConfigs) {
        if (!weapon.ProjectileId.empty()) {
            // A missing id gives a null entry, and the check stops there before it reads the
            // address.
            const auto* entry = Settings::AssetReferenceRegistry::Find(references.Projectiles, weapon.ProjectileId);
            EXPECT_TRUE(entry && world.HasTemplate(entry->AssetReference.Address))
                << weapon.Id << ": " << weapon.ProjectileId;
        }
        if (weapon.VisualAddress.empty()) continue;
        ++views;
        EXPECT_TRUE(world.HasTemplate(weapon.VisualAddress)) << weapon.Id << ": " << weapon.VisualAddress;
    }
    // A config that lost its weapons or their addresses would pass the loop above unnoticed, so at
    // least 96 views must have been seen.
    EXPECT_GE(views, 6 * 16) << "every level of the six weapons has its view";
}

// Two attack styles times six arms make twelve cases, so each weapon is fired standing and on the
// run.
INSTANTIATE_TEST_SUITE_P(
    ShippedWeapons, Arsenal,
    testing::Combine(testing::Values(Config::HeroAttackControlType::Quorvel, Config::HeroAttackControlType::Brimwade),
                     testing::Values(Arm{"Ranger", "Rifle_Common_1", Path::Straight, "rifle"},
                                     Arm{"Ranger", "SpiralGun_Common_1", Path::Weave, "spiral"},
                                     Arm{"Bulwark", "Shotgun_Common_1", Path::Fan, "shotgun"},
                                     Arm{"Bulwark", "GrenadeLauncher_Common_1", Path::Arc, "grenade"},
                                     Arm{"Wisp", "Pistol_Common_1", Path::Straight, "pistol"},
                                     Arm{"Wisp", "SawLauncher_Common_1", Path::Return, "saw"})),
    CaseName);

}  // namespace
}  // namespace Game
