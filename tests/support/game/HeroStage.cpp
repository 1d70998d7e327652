/*
 * Builds a composed game outside the menu, with a playing profile and an armed hero, and supplies
 * the bindings a battle scene needs around that hero. The HeroWorld constructor registers the
 * installer and test assets, composes the project, loads the profile and then selects the hero,
 * each step resting on the one before. Arming goes through the project's own services, and a
 * request that did not take effect throws.
 */
#include "support/game/HeroStage.h"

#include "app/ProjectInstaller.h"
#include "battle/hero/HeroUnit.h"
#include "frame/effects/VfxManager.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/assets/Assets.h"
#include "records/PlayerData.h"
#include "support/game/PassedTutorial.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/RangedWeaponView.h"

namespace Testing {

using namespace Game;

void HeroStageInstaller::InstallBindings(Platform::Scope& scope) {
    scope.Add<BattleMessenger>();
    scope.Add<BattleUnits>();
    scope.Add<Sound::SfxManager>();
    scope.Add<::Common::Vfx::VfxManager>();
    scope.Keep<::Game::Weapons::ProjectilePools>(GetWorld(), &GetObject());
    scope.Keep<::Game::Weapons::SplashPools>(GetWorld(), &GetObject());
    scope.Keep<::Game::Weapons::MarkerPools>(GetWorld(), &GetObject());
    scope.Add<TestStick>().As<IMoveJoystick>();
    // Without a spawn point the stage binds no spawner, and the rest of the bindings stay the
    // same.
    if (_spawnPoint) scope.Add<PlayerHeroSpawner>(*_spawnPoint);
}

HeroWorld::HeroWorld(Platform::WorldSettings settings, const std::vector<std::pair<std::string, std::string>>& assets,
                     const std::function<void(Platform::Scope&)>& bindSystems)
    : UnitWorld(std::move(settings)) {
    Types().Add<HeroStageInstaller>();
    // Assets and the test's systems go in before ComposeProject, so that composing already finds
    // them.
    for (const auto& [path, json] : assets) GetAssets().Provide(path, json);
    if (bindSystems) bindSystems(Systems());
    Installers::ComposeProject(*this, {});
    // This is a copy, so whatever handles the event through the pointer works on the copy and not
    // on the loaded asset. It lives until the constructor ends.
    PlayerProfileData::PlayerData profile = *GetAssets().Load<PlayerProfileData::PlayerData>("DefaultProfile");
    Project<GameMessenger>().RaiseEvent(GameMessages::LoadPlayerData(&profile));
    Project<Services::PlayerProfileService>().SetPlayerDataLoaded();
    PassTutorial(ProjectScope());
    Project<Services::GameStateService>().SetCurrentGameState(Services::GameStateService::GameLoadingState::Playing);
    // Selecting the hero that is already selected is not idle: it runs the weapon steps in
    // SelectHero.
    SelectHero(SelectedHero().Id());
}

Services::HeroDataModel& HeroWorld::SelectedHero() {
    return *Project<Services::HeroService>().GetSelectedHero();
}

void HeroWorld::SelectHero(std::string_view classId) {
    auto& heroes = Project<Services::HeroService>();
    heroes.SetHeroSelected(std::string(classId));
    Services::HeroDataModel& hero = SelectedHero();
    // The selection is read back from the service, so an id that was not taken shows up as a
    // different hero here.
    if (hero.Id() != classId) throw std::logic_error(fmt::format("No hero {}", classId));
    auto& inventory = Project<Services::CommonRules::AddDefaultInventoryItemsRule>();
    // The weapon has to be owned before it can be assigned, hence this order.
    inventory.AssurePlayerHasDefaultWeaponForHero(hero);
    inventory.AssureHeroHasAssignedWeapon(hero);
    if (!hero.CurrentWeaponConfig) throw std::logic_error(fmt::format("{} has no weapon", classId));
}

void HeroWorld::ArmWith(std::string_view weaponId) {
    const Config::GameConfig& config = Project<Services::GameConfigService>().Config();
    // The id given names the weapon record, not the item, so the search goes through the
    // parameters the item points to. Where several items share a weapon, the first one is taken.
    const auto item = std::ranges::find_if(config.ItemConfigs, [&](const Config::ItemConfig& record) {
        return record.ItemType == Settings::ItemType::Weapon && record.ParametersConfigId == weaponId;
    });
    if (item == config.ItemConfigs.end()) throw std::logic_error(fmt::format("No item fires {}", weaponId));
    const auto owned = Project<Services::ItemsService>().AddNew(&*item, false);
    // Assignment goes by the id of the newly owned item, not by the config's id.
    SelectedHero().AssignItem(owned->Id(), Settings::ItemType::Weapon);
    if (!SelectedHero().CurrentWeaponConfig || SelectedHero().CurrentWeaponConfig->Id != weaponId) {
        throw std::logic_error(fmt::format("{} did not take {}", SelectedHero().Id(), weaponId));
    }
}

}  // namespace Testing
