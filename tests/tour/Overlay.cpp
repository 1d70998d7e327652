// The battle's controls over the street corner: the stick pushed up and to the right under the thumb, and the clip
// half spent.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/messages/BattleMessages.h"
#include "frame/touch/TouchUI2DRaycaster.h"
#include "frame/views/InterfaceServices.h"
#include "meta/profile/PlayerProfileService.h"
#include "platform/input/Input.h"
#include "platform/scene/Installer.h"
#include "support/game/StandInHero.h"
#include "units/contracts/UnitEvents.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

Game::Config::WeaponConfig Rifle() {
    Game::Config::WeaponConfig config;
    config.Id = "rifle";
    config.ClipSize = 12;
    config.MaxAttackRange = 2.6f;
    return config;
}

const Stop overlay("battle_overlay", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    // The scene text below names these installers as components, so their types have to be
    // registered before it is spawned.
    world.Types().Add<Testing::OverlayInstaller, Testing::StandInHeroInstaller>();
    Game::Installers::ComposeProject(world, {});
    world.ProjectScope().Get<Game::PlayerProfileService>().SetPlayerDataLoaded();
    world.LoadSceneNow("Showcase_Outskirts");
    // The stick answers touches only while control is enabled, so this precedes the press further
    // down.
    world.ProjectScope().Get<Game::Services::UserControlService>().SetControlEnabled(true);
    Object& root = world.SpawnJson(R"({"components": {"OverlayInstaller": {}},
                                       "children": [{"name": "Overlay", "extends": "BattleOverlay"}]})");
    // The hero of the corner, stunned and reloading, with its ring and stars.
    const Vec3 heroAt = world.SceneRoot().FindNamed("Hero")->Position();
    // The scene's hero has a ring of its own; it is hidden so that only the weapon range spawned
    // below is seen.
    world.SceneRoot().FindNamed("Hero/Ring")->SetActive(false);
    Object& displays = world.SpawnJson(R"({"components": {"StandInHeroInstaller": {"head": "Head"}},
        "children": [{"name": "Head", "position": [0, 2.1, 0]},
                     {"name": "Range", "extends": "HeroWeaponRange"},
                     {"name": "Stun", "extends": "StunEffect"}]})",
                                       {.Position = heroAt});
    world.RunFrames(3);
    Testing::StandInWeapon gun(Rifle());
    auto& stunned = displays.NearestScope().Get<Testing::StandInHero>();
    stunned.Weapon.Set(&gun);
    gun.Reloading.Set(true);
    displays.NearestScope().Get<Game::UnitMessenger>().RaiseEvent(Game::UnitStunEvent(true));

    Testing::StandInHero hero;
    Testing::StandInWeapon rifle(Rifle());
    // The overlay learns of the hero first and receives the weapon afterwards through the
    // observable `Weapon`, as a change.
    root.NearestScope().Get<Game::BattleMessenger>().RaiseEvent(Game::PlayerHeroSpawnedEvent(&hero));
    hero.Weapon.Set(&rifle);
    rifle.Numbers.ReloadingProgress().Set(1);
    // 7 of 12 rounds left, with the reload progress at 1, so the clip shows as partly spent and
    // not as reloading.
    rifle.Numbers.Ammo().Set(7);

    Input& input = world.Get<Input>();
    // Pressed at one point and moved 80 right and 100 up, which gives the stick its direction. The
    // two frames between let the press register as the stick's origin before the move.
    input.Press(Input::Mouse, {620, 420});
    world.RunFrames(2);
    input.Move(Input::Mouse, {700, 520});
    // The pointer is never released, so the stick is still held over when the picture is taken.
    world.RunSeconds(0.5f);
    studio.Shoot("battle_overlay");
    // Both weapons are locals of this lambda, while the world lives on in the studio. Clearing the
    // pointers makes the observers let go before the weapons are destroyed.
    hero.Weapon.Set(nullptr);
    stunned.Weapon.Set(nullptr);
});

}  // namespace
}  // namespace Tour
