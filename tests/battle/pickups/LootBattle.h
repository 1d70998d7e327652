#pragma once

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/hero/HeroUnit.h"
#include "battle/hero/MoveInput.h"
#include "battle/loot/DropController.h"
#include "battle/pickups/Pickups.h"
#include "battle/powerups/AirStrikeBattleRule.h"
#include "battle/powerups/PowerUps.h"
#include "battle/registries/MarkSelectedTargetsService.h"
#include "frame/effects/VfxManager.h"
#include "frame/messages/BattleMessages.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/scene/Object.h"
#include "records/PlayerData.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Game::Testing {

/// A stick held where the test puts it.
class HeldStick final : public IMoveJoystick {
public:
    const Property<Vec2>& MoveVector() const override { return Vector; }
    Property<Vec2> Vector{Vec2(0)};
};

/// What a battle scene gives the hero and its loot: the bus, the units, sound and effects, the pools of strikes,
/// markers and pickups, the coin and key factories, the meteor rule and the target marks.
class LootSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<BattleMessenger>();
        scope.Add<BattleUnits>();
        scope.Add<Sound::SfxManager>();
        scope.Add<::Common::Vfx::VfxManager>();
        scope.Add<HeldStick>().As<IMoveJoystick>();
        scope.Keep<Services::BattleRules::SplashPoolCollection>(GetWorld(), &GetObject());
        scope.Keep<Services::TargetMarkerPoolCollection>(GetWorld(), &GetObject());
        scope.Keep<Loot::CollectablePoolCollection>(GetWorld(), &GetObject());
        scope.Add<CoinFactory>(TemplateRef{"Coin"});
        scope.Add<GateKeyFactory>(TemplateRef{"GateKey"});
        scope.Add<Services::BattleRules::AirStrikeBattleRule>().Eager();
        scope.Add<Services::MarkSelectedTargetsService>().Eager();
        scope.Add<PlayerHeroSpawner>(*_spawnPoint);
    }
    FIELDS(LootSceneInstaller, (Installer), _spawnPoint);

private:
    Object* _spawnPoint = nullptr;
};

/// An enemy for the loot drop: the test unit, with the drop controller bound in its scope as an enemy's installer
/// binds it.
class DroppingUnitInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        _unit.InstallBindings(scope);
        scope.Add<Loot::DropController>().Eager();
    }
    FIELDS(DroppingUnitInstaller, (Installer));

private:
    ::Testing::TestUnitInstaller _unit;
};

/// The hero alone on a floor at the origin, in a battle scene with the shipped pickups.
class LootBattle : public testing::Test {
protected:
    /// Configuration records to add to the shipped ones, as JSON.
    explicit LootBattle(std::string records = "") {
        if (!records.empty()) world.GetAssets().Provide("config/test/LootTest.json", std::move(records));
        world.Types().Add<LootSceneInstaller, DroppingUnitInstaller>();
        Installers::ComposeProject(world, {});
        PlayerProfileData::PlayerData profile =
            *world.GetAssets().Load<PlayerProfileData::PlayerData>("DefaultProfile");
        Project<GameMessenger>().RaiseEvent(GameMessages::LoadPlayerData(&profile));
        Project<Services::PlayerProfileService>().SetPlayerDataLoaded();
        Project<GameStateService>().SetCurrentGameState(GameStateService::GameLoadingState::Playing);
        auto& inventory = Project<Services::CommonRules::AddDefaultInventoryItemsRule>();
        Services::HeroDataModel& hero = *Project<Services::HeroService>().GetSelectedHero();
        inventory.AssurePlayerHasDefaultWeaponForHero(hero);
        inventory.AssureHeroHasAssignedWeapon(hero);
    }

    template <class T>
    T& Project() {
        return world.ProjectScope().Get<T>();
    }
    const Config::GameConfig& Records() { return Project<Services::GameConfigService>().Config(); }

    /// Loads the scene and lets the spawner bring the hero in, far from anything it could shoot.
    void Enter() {
        world.LoadSceneJson(R"({
            "components": {"LootSceneInstaller": {"spawnPoint": "Spawn"}},
            "children": [{"name": "Spawn", "position": [0, 0, 0]}]})");
        world.RunFrames(3);
        ASSERT_NE(Units().PlayerHero().Value().Get(), nullptr) << "the spawner brings the hero in";
    }
    Scope& SceneScope() { return world.SceneRoot().NearestScope(); }
    template <class T>
    T& Scene() {
        return SceneScope().Get<T>();
    }
    BattleUnits& Units() { return Scene<BattleUnits>(); }
    BattleMessenger& Battle() { return Scene<BattleMessenger>(); }
    IPlayerHero& Hero() { return *Units().PlayerHero().Value(); }
    Object& HeroObject() { return *Scene<PlayerHeroSpawner>().Hero(); }
    BattleUnit::PowerUps::UnitPowerUpsController& Controller() {
        return HeroObject().NearestScope().Get<BattleUnit::PowerUps::UnitPowerUpsController>();
    }
    /// Walks the hero's body to a place, as the physics would carry it there.
    void PutHeroAt(Vec3 place) {
        HeroObject().SetPosition(place);
        world.RunFrames(2);
    }
    /// A shipped pickup template, placed in the level.
    template <class T>
    T& Place(std::string_view address, Vec3 place) {
        return world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address), {.Position = place}).Get<T>();
    }

    /// Every gold and item count the battle bus hears.
    struct Heard {
        std::vector<int> Gold;
        std::vector<std::pair<std::string, int>> Items;
        Subscriptions Listening;
    };
    std::unique_ptr<Heard> Listen() {
        auto heard = std::make_unique<Heard>();
        Heard* into = heard.get();
        heard->Listening += Battle().Subscribe<CoinCollectedEvent>(
            [into](const CoinCollectedEvent& event) { into->Gold.push_back(event.GoldAmount); });
        heard->Listening += Battle().Subscribe<ItemCollectedEvent>(
            [into](const ItemCollectedEvent& event) { into->Items.emplace_back(event.Id, event.Amount); });
        return heard;
    }

    ::Testing::UnitWorld world;
};

}  // namespace Game::Testing
