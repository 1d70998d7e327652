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
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

/// What the battle scene will give its overlay.
class OverlayInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<TouchUI2DRaycaster>();
        scope.Add<Game::BattleMessenger>();
        scope.Add<Game::BattleUnits>();
    }
    FIELDS(OverlayInstaller, (Installer));
};

Game::Config::WeaponConfig Rifle() {
    Game::Config::WeaponConfig config;
    config.Id = "rifle";
    config.ClipSize = 12;
    return config;
}

const Stop overlay("battle_overlay", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    world.Types().Add<OverlayInstaller>();
    Game::Installers::ComposeProject(world, {});
    world.ProjectScope().Get<Game::PlayerProfileService>().SetPlayerDataLoaded();
    world.LoadSceneNow("Showcase_Outskirts");
    world.ProjectScope().Get<Game::Services::UserControlService>().SetControlEnabled(true);
    Object& root = world.SpawnJson(R"({"components": {"OverlayInstaller": {}},
                                       "children": [{"name": "Overlay", "extends": "BattleOverlay"}]})");
    world.RunFrames(3);

    Testing::StandInHero hero;
    Testing::StandInWeapon rifle(Rifle());
    root.NearestScope().Get<Game::BattleMessenger>().RaiseEvent(Game::PlayerHeroSpawnedEvent(&hero));
    hero.Weapon.Set(&rifle);
    rifle.Numbers.ReloadingProgress().Set(1);
    rifle.Numbers.Ammo().Set(7);

    Input& input = world.Get<Input>();
    input.Press(Input::Mouse, {620, 420});
    world.RunFrames(2);
    input.Move(Input::Mouse, {700, 520});
    world.RunSeconds(0.5f);
    studio.Shoot("battle_overlay");
    hero.Weapon.Set(nullptr);
});

}  // namespace
}  // namespace Tour
