/*
 * Spawns a test hero with a range ring and stun stars, changes its weapon, life and stun state,
 * and checks how the two displays react. The hero is scaled and tilted on purpose, so a display
 * that simply inherited its parent's transform would fail. Most changes are checked without
 * running a frame in between, which requires the displays to react to the change itself and not on
 * their next update.
 */
#include <gmock/gmock.h>

#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "support/game/StandInHero.h"
#include "support/platform/TestWorld.h"
#include "ui/battle/HeroDisplays.h"
#include "ui/battle/MoveJoystick.h"
#include "units/contracts/UnitEvents.h"

namespace Game {
namespace {

// The range is the value under test; a test may still change it later through the weapon's
// Numbers.
Config::WeaponConfig Reaching(float range) {
    Config::WeaponConfig config;
    config.Id = "rifle";
    config.ClipSize = 10;
    config.MaxAttackRange = range;
    return config;
}

MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

/// A hero twice the usual size, leaning forward, with the range ring and the stun stars.
class HeroDisplays : public testing::Test {
protected:
    // Types are registered before the JSON that names them is read. The one frame lets the
    // displays settle before a test looks at them.
    Object& Spawn() {
        AddBattleUiTypes(world.Types());
        world.Types().Add<Testing::StandInHeroInstaller>();
        Object& object = world.SpawnJson(R"({"scale": 2, "rotation": [15, 40, 0],
            "components": {"StandInHeroInstaller": {"head": "Head"}},
            "children": [{"name": "Head", "position": [0, 1.6, 0]},
                         {"name": "Range", "extends": "HeroWeaponRange"},
                         {"name": "Stun", "extends": "StunEffect"}]})");
        world.RunFrames(1);
        return object;
    }
    Object& Named(std::string_view name) { return *world.SceneRoot().FindNamed(name); }

    Testing::TestWorld world;
    // Spawns the hero during field initialisation, so it must come after world and before hero and
    // ring, which are looked up in the result.
    Object& heroObject = Spawn();
    Testing::StandInHero& hero = heroObject.NearestScope().Get<Testing::StandInHero>();
    Object& ring = *heroObject.FindNamed("Range");
    Testing::StandInWeapon rifle{Reaching(3)};
};

TEST_F(HeroDisplays, TheRingSpansTwiceTheRangeLiesFlatAndShowsReloadsLifeAndWeapon) {
    EXPECT_FALSE(ring.IsActive());  // Unarmed.
    hero.Weapon.Set(&rifle);
    world.RunFrames(1);
    ASSERT_TRUE(ring.IsActive());
    // A range of 3 makes the ring 6 across. The hero's scale of 2 must not be multiplied in, which
    // would give 12.
    EXPECT_THAT(ring.Scale(), Near(Vec3(6, 0.02f, 6)));
    EXPECT_NEAR(Angle(ring.Rotation(), YawRotation(40)), 0, 0.01f);  // The hero's lean is taken out.
    // The small lift runs along the hero's own tilted up axis, although the ring's rotation
    // ignores the tilt.
    EXPECT_THAT(ring.Position(), Near(heroObject.Position() + heroObject.Rotation() * Vec3(0, 0.04f, 0)));

    rifle.Numbers.MaxAttackRange().Set(5);
    EXPECT_THAT(ring.Scale(), Near(Vec3(10, 0.02f, 10)));

    const auto& look = ring.Get<HeroWeaponRangeDisplay>();
    const Color ready = look.CurrentColor();
    rifle.Reloading.Set(true);
    EXPECT_NE(look.CurrentColor(), ready);
    rifle.Reloading.Set(false);
    EXPECT_EQ(look.CurrentColor(), ready);

    hero.Alive.Set(false);
    EXPECT_FALSE(ring.IsActive());
    hero.Alive.Set(true);
    EXPECT_TRUE(ring.IsActive());
    hero.Weapon.Set(nullptr);
    EXPECT_FALSE(ring.IsActive());
    rifle.Numbers.MaxAttackRange().Set(1);  // The old weapon's changes reach it no more.
    // Still 10 from the range of 5; following the dropped rifle's new range of 1 would give 2.
    EXPECT_THAT(ring.Scale(), Near(Vec3(10, 0.02f, 10)));
}

TEST_F(HeroDisplays, StarsCircleTheHeadWhileStunnedAndVanishAtOnceAfter) {
    // The JSON places Stun beside Head, yet it is found beneath it, so the effect has moved itself
    // under the head by now.
    Object& stars = *world.SceneRoot().FindNamed("Head/Stun");
    EXPECT_THAT(stars.Position(), Near(Named("Head").Position()));
    ParticleSystem& fx = stars.Get<ParticleSystem>();
    EXPECT_FALSE(fx.IsPlaying());

    UnitMessenger& bus = heroObject.NearestScope().Get<UnitMessenger>();
    bus.RaiseEvent(UnitStunEvent(true));
    world.RunSeconds(0.5f);
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_GT(fx.ParticleCount(), 0u);
    bus.RaiseEvent(UnitStunEvent(false));
    // No frame runs after the event, so particles already in the air have to be removed too, not
    // left to fade.
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.ParticleCount(), 0u);
}

}  // namespace
}  // namespace Game
