/*
 * Drives the battle overlay with simulated touches, keys and model changes, then reads back what a
 * player or the game would get: screen positions, the move vector, label text and bar fill. The
 * fixture composes the project and loads the scene while its own fields are being initialised, so
 * a test body starts with control switched on and three frames already run. Stick tests send
 * input, run frames and then check, whereas most indicator checks follow a model change directly.
 * One test leaves the fixture and uses a full battle, because it needs a hero with a body that
 * walks and stops.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/hero/HeroUnit.h"
#include "frame/messages/GameMessages.h"
#include "frame/time/TimeScaleService.h"
#include "frame/touch/TouchUI2DRaycaster.h"
#include "frame/views/InterfaceServices.h"
#include "meta/config/GameConfigService.h"
#include "meta/profile/PlayerProfileService.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "support/game/BattleWorld.h"
#include "support/game/StandInHero.h"
#include "support/platform/TestWorld.h"
#include "ui/battle/MoveJoystick.h"
#include "ui/battle/WeaponDisplays.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Passes when the two points lie less than 0.001 apart, so the rounding in a normalised vector
// does not fail a test. With an empty description gmock builds the failure text from the matcher's
// name and argument.
MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

/// The composed project with a battle scene that holds only the overlay.
class BattleOverlay : public testing::Test {
protected:
    // The order matters: the installer type and the scene asset have to be in place before the
    // scene is loaded by name, and the services are fetched from the project scope after
    // ComposeProject. The constant true exists so that a field initialiser can call this.
    bool Compose() {
        world.Types().Add<Testing::OverlayInstaller>();
        world.GetAssets().Provide("scenes/OverlayBattle.json", R"({
            "components": {"OverlayInstaller": {}, "ControlInstaller": {"uiJoystick": "Overlay/MoveJoystick"}},
            "children": [{"name": "Overlay", "extends": "BattleOverlay"}]})");
        Installers::ComposeProject(world, {});
        world.ProjectScope().Get<PlayerProfileService>().SetPlayerDataLoaded();
        world.LoadSceneNow("OverlayBattle");
        world.ProjectScope().Get<Services::UserControlService>().SetControlEnabled(true);
        world.RunFrames(3);
        return true;
    }

    // The result of the search is dereferenced unchecked, so the name must exist in the loaded
    // scene.
    Object& Named(std::string_view name) { return *world.SceneRoot().FindNamed(name); }
    MoveJoystickUI& Stick() { return Named("MoveJoystick").Get<MoveJoystickUI>(); }
    Vec2 Picture() { return Named("JoystickVisual").Get<Element>().ScreenRect().Center(); }
    Vec2 Knob() { return Named("Knob").Get<Element>().ScreenRect().Center(); }
    // Read through the interface in the scene's scope rather than from the widget, so the checks
    // cover the value that other code is given.
    Vec2 Move() { return world.SceneRoot().NearestScope().Get<IMoveJoystick>().MoveVector().Value(); }
    void Frames(int frames = 1) { world.RunFrames(frames); }

    Testing::TestWorld world;
    // Fields are initialised in the order they are declared. This one must stay after world and
    // before the references below, which look up services in the project scope that Compose sets
    // up.
    bool composed = Compose();
    Input& input = world.Get<Input>();
    Services::UserControlService& control = world.ProjectScope().Get<Services::UserControlService>();
    Services::TimeScaleService& time = world.ProjectScope().Get<Services::TimeScaleService>();
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
    int taps = 0, keyNotices = 0;
    // The lambda runs at once and its result is kept for the life of the fixture. As it is
    // declared after the counters, the bus and the world, it is destroyed before them, so no
    // handler is left holding a dead counter.
    Subscriptions heard = [this] {
        Subscriptions all;
        all += bus.Subscribe<JoystickTaped>([this] { ++taps; });
        all += bus.Subscribe<KeyboardJoystickMoved>([this] { ++keyNotices; });
        return all;
    }();
    // Centre of both picture and knob while nobody touches the stick.
    const Vec2 rest{540, 384};
};

TEST_F(BattleOverlay, TheStickComesToTheFingerFollowsItWithinItsRimAndGoesBackToRest) {
    ASSERT_TRUE(Stick().IsMeasured());
    EXPECT_FLOAT_EQ(Stick().Radius(), 132);
    EXPECT_THAT(Picture(), Near(rest));

    // Well away from rest, so the check tells a stick that jumps to the finger from one that stays
    // put. Knob and picture coincide, as the finger has not moved yet.
    const Vec2 down{300, 600};
    input.Press(Input::Mouse, down);
    Frames(2);
    EXPECT_THAT(Picture(), Near(down));
    EXPECT_THAT(Knob(), Near(down));
    EXPECT_EQ(taps, 1);

    // Dragged far away, the knob keeps to the rim and the stick points at the finger with full length.
    input.Move(Input::Mouse, down + Vec2(600, 800));
    Frames(2);
    // The drag (600, 800) is 1000 long, so its direction is (0.6, 0.8). Times the radius of 132
    // that is (79.2, 105.6), which puts the knob at (379.2, 705.6).
    EXPECT_THAT(Knob(), Near(down + Vec2(0.6f, 0.8f) * 132.f));
    EXPECT_THAT(Move(), Near(Vec2(0.6f, 0.8f)));

    input.Release(Input::Mouse, down + Vec2(600, 800));
    Frames(3);
    EXPECT_THAT(Picture(), Near(rest));
    EXPECT_THAT(Knob(), Near(rest));
    EXPECT_THAT(Move(), Near(Vec2(0)));
}

TEST_F(BattleOverlay, InsideTheDeadZoneTheStickIsStillAndOutsideItNormalisedToFullSpeed) {
    // The shipped dead zone is a tenth of the 132-unit radius.
    const struct {
        float offset;
        Vec2 expected;
    } cases[] = {{12, Vec2(0)}, {13.5f, Vec2(1, 0)}, {60, Vec2(1, 0)}, {-131, Vec2(-1, 0)}};
    // The edge lies at 13.2. An offset of 12 gives no move, while 13.5 already gives length 1 and
    // not 13.5/132, about 0.1. The case of -131 stays just inside the rim on the other side.
    for (const auto& [offset, expected] : cases) {
        SCOPED_TRACE(offset);
        input.Press(Input::Mouse, {400, 500});
        Frames(2);
        input.Move(Input::Mouse, {400 + offset, 500});
        Frames(2);
        EXPECT_THAT(Move(), Near(expected));
        // Each case ends its own touch, so the next press starts a fresh drag centred on (400,
        // 500).
        input.Release(Input::Mouse, {400 + offset, 500});
        Frames(3);
    }
}

TEST_F(BattleOverlay, APausedTouchOnlyTellsTheTutorialAndWithoutControlNothingHappens) {
    time.Pause();
    input.Press(Input::Mouse, {300, 600});
    Frames(2);
    input.Move(Input::Mouse, {400, 600});
    Frames(2);
    // The press is still announced as a tap while paused, though neither the picture nor the knob
    // leaves its place.
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(Picture(), Near(rest));
    EXPECT_THAT(Knob(), Near(rest));
    input.Release(Input::Mouse, {400, 600});
    Frames(3);
    time.Unpause();

    // Time runs again by now, so the missing control is the one thing holding the stick back. The
    // count of 1 is left over from the paused touch; a second tap would make it 2.
    control.SetControlEnabled(false);
    input.Press(Input::Mouse, {300, 600});
    Frames(2);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(Picture(), Near(rest));
    input.Release(Input::Mouse, {300, 600});
    Frames(3);
}

TEST_F(BattleOverlay, LosingControlInMidDragLetsGoAndAHiddenStickStillSteers) {
    bus.RaiseEvent(GameMessages::EventsToUiFromTutor::HideJoystick());
    // Hiding is done through the group's alpha and the object stays in use, which is why the drag
    // below still yields (0, 1).
    EXPECT_EQ(Named("MoveJoystick").Get<Group>().Alpha(), 0);
    input.Press(Input::Mouse, {300, 600});
    Frames(2);
    input.Move(Input::Mouse, {300, 700});
    Frames(2);
    EXPECT_THAT(Move(), Near(Vec2(0, 1)));

    // The finger is still down here and is not lifted afterwards. Losing control must by itself
    // clear the move and send picture and knob home within a single frame.
    control.SetControlEnabled(false);
    Frames(1);
    EXPECT_THAT(Move(), Near(Vec2(0)));
    EXPECT_THAT(Picture(), Near(rest));
    EXPECT_THAT(Knob(), Near(rest));
    bus.RaiseEvent(GameMessages::EventsToUiFromTutor::StopHidingJoystick());
    EXPECT_EQ(Named("MoveJoystick").Get<Group>().Alpha(), 1);
}

TEST_F(BattleOverlay, KeysSteerBesideTheStickWhileControlIsOn) {
    input.PressKey(Key::D);
    input.PressKey(Key::W);
    Frames(1);
    // Two keys give a diagonal scaled to length 1, about (0.707, 0.707), so walking diagonally is
    // no faster than walking straight.
    EXPECT_THAT(Move(), Near(Vec2(1, 1) / std::sqrt(2.f)));
    EXPECT_EQ(keyNotices, 1);
    Frames(2);
    EXPECT_EQ(keyNotices, 3);  // Once a frame while held.

    // The stick, when touched, takes over from the keys.
    input.Press(Input::Mouse, {300, 600});
    Frames(2);
    input.Move(Input::Mouse, {200, 600});
    Frames(2);
    EXPECT_THAT(Move(), Near(Vec2(-1, 0)));
    // D and W have been held throughout the touch, so the diagonal comes back without a new key
    // press.
    input.Release(Input::Mouse, {200, 600});
    Frames(3);
    EXPECT_THAT(Move(), Near(Vec2(1, 1) / std::sqrt(2.f)));

    control.SetControlEnabled(false);
    Frames(1);
    EXPECT_THAT(Move(), Near(Vec2(0)));
    // The keys go up while control is off. The last check then shows that switching control on
    // does not revive a move from before.
    input.ReleaseKey(Key::D);
    input.ReleaseKey(Key::W);
    control.SetControlEnabled(true);
    Frames(1);
    EXPECT_THAT(Move(), Near(Vec2(0)));
}

TEST(BattleStick, TheHeroStopsAtTheLiftOfTheThumbAndTheStickHearsNoMoreOfIt) {
    Testing::BattleWorld world;
    world.LoadBattle(false, R"("UiInstaller": {})");  // The stick's touches, as a mission's level has them.
    ASSERT_NE(world.WaitForHero(), nullptr);
    world.Project<Services::UserControlService>().SetControlEnabled(true);
    Object& hero = *world.Battle().Get<PlayerHeroSpawner>().Hero();
    const Property<Vec2>& move = world.Battle().Get<IMoveJoystick>().MoveVector();
    int holds = 0, releases = 0;
    Subscriptions heard;
    // Counts the events of the touch area itself, so the test can tell a late hold from a stick
    // that merely keeps its old value.
    auto& area = world.SceneRoot().FindNamed("Overlay/MoveJoystick")->Get<Touch2dCollider>();
    heard += area.OnHold().Subscribe([&] { ++holds; });
    heard += area.OnRelease().Subscribe([&] { ++releases; });

    Input& input = world.Get<Input>();
    const Vec3 start = hero.Position();
    input.Press(Input::Mouse, {540, 520});
    world.RunFrames(2);
    // Dragging 200 along screen y steers the hero along world z, the axis checked below.
    input.Move(Input::Mouse, {540, 720});
    world.RunSeconds(0.5f);
    ASSERT_GT(hero.Position().z - start.z, 1) << "the thumb walks the hero up the screen";
    ASSERT_GT(hero.Get<Body>().Velocity().z, 0);

    // Holds from the drag are dropped here, so a count above zero later on means a hold arrived
    // with the lift or after it.
    holds = 0;
    input.Release(Input::Mouse, {540, 720});
    world.RunFrames(1);
    EXPECT_EQ(releases, 1) << "released in the frame of the lift";
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(move.Value(), Vec2(0)) << "the hero's next step has no move left";
    world.RunFrames(2);  // At least one fixed step.
    EXPECT_EQ(hero.Get<Body>().Velocity(), Vec3(0));
    // A velocity of zero at one moment would not rule out a later slide, so the position is
    // compared again after half a second.
    const Vec3 stopped = hero.Position();
    world.RunSeconds(0.5f);
    EXPECT_LT(Distance(hero.Position(), stopped), 1e-3f);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(releases, 1);
}

/// A hero in the battle's register, with weapons of these clip sizes.
class WeaponIndicator : public BattleOverlay {
protected:
    // A clip size of 0 makes the weapon one with endless ammunition, as the knife below. The id
    // follows the size, for example clip_10.
    static Config::WeaponConfig Clip(int clipSize) {
        Config::WeaponConfig config;
        config.Id = fmt::format("clip_{}", clipSize);
        config.ClipSize = clipSize;
        return config;
    }
    // Announces the hero on the battle bus of the loaded scene, which is how the display learns of
    // it. Returns true so that a field initialiser can call it.
    bool Spawn() {
        world.SceneRoot().NearestScope().Get<BattleMessenger>().RaiseEvent(PlayerHeroSpawnedEvent(&hero));
        return true;
    }
    WeaponReloadingDisplay& Display() { return Named("WeaponReloading").Get<WeaponReloadingDisplay>(); }
    bool Shown() { return Named("Indicator").IsActive(); }
    std::string Text() { return Named("Ammo").Get<Label>().Text(); }
    float Fill() { return Named("Fill").Get<Image>().FillAmount(); }

    Testing::StandInHero hero;
    Testing::StandInWeapon rifle{Clip(10)}, knife{Clip(0)}, pistol{Clip(8)};
    // Has to follow hero, whose address the event carries, and relies on the base fixture having
    // loaded the scene.
    bool spawned = Spawn();
};

TEST_F(WeaponIndicator, ShotsEmptyTheBarAReloadFillsItAndASwitchLeavesTheOldWeaponBehind) {
    EXPECT_FALSE(Shown());
    hero.Weapon.Set(&rifle);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "10");

    rifle.Numbers.Ammo().Set(4);
    EXPECT_EQ(Text(), "4");
    // 4 of 10 rounds is 0.4. BarValue holds the target at once, while Fill is what is drawn and
    // trails behind it.
    EXPECT_FLOAT_EQ(Display().BarValue(), 0.4f);
    Frames(1);  // The bar eases to its value rather than jumping.
    EXPECT_GT(Fill(), 0.4f);
    Frames(30);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);

    // During a reload the bar takes the progress itself, whatever the ammunition count says.
    for (const float progress : {0.1f, 0.5f, 1.f}) {
        rifle.Numbers.ReloadingProgress().Set(progress);
        EXPECT_FLOAT_EQ(Display().BarValue(), progress);
    }

    // Endless ammunition hides the indicator; the rifle's shots no longer reach it.
    hero.Weapon.Set(&knife);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Text(), "∞");
    // Kept to show that neither the rifle's 3 nor the knife's -1 moves the bar while an endless
    // weapon is held.
    const float bar = Display().BarValue();
    rifle.Numbers.Ammo().Set(3);
    knife.Numbers.Ammo().Set(-1);
    EXPECT_EQ(Text(), "∞");
    EXPECT_FLOAT_EQ(Display().BarValue(), bar);

    // The next weapon's share is taken of its own clip, not of the one before.
    hero.Weapon.Set(&pistol);
    pistol.Numbers.Ammo().Set(6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "6");
    // 6 of 8 is 0.75; measured against the rifle's clip of 10 it would be 0.6.
    EXPECT_FLOAT_EQ(Display().BarValue(), 0.75f);

    hero.Weapon.Set(nullptr);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Game
