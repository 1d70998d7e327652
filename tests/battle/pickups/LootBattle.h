#pragma once

#include <filesystem>
#include <fstream>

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
#include "frame/pools/BattleObjectInjector.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/scene/Object.h"
#include "records/PlayerData.h"
#include "support/game/BattleWorld.h"
#include "support/game/TestUnit.h"
#include "support/platform/TemporaryFolder.h"
#include "units/registry/BattleUnits.h"

namespace Game::Testing {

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

/// A battle scene as missions compose it, with the hero at the origin and the shipped pickups, and the records of
/// the test beside the shipped ones.
class LootBattle : public testing::Test {
protected:
    /// Configuration records to add to the shipped ones, as JSON.
    explicit LootBattle(const std::string& records = "")
        : world(records.empty() ? std::vector<std::pair<std::string, std::string>>{}
                                : std::vector<std::pair<std::string, std::string>>{{"config/LootTest.json", records}}) {
        world.Types().Add<DroppingUnitInstaller>();
    }

    template <class T>
    T& Project() {
        return world.ProjectScope().Get<T>();
    }
    const Config::GameConfig& Records() { return Project<Services::GameConfigService>().Config(); }

    /// Loads the battle and lets the spawner bring the hero in.
    void Enter() {
        world.LoadBattle();
        ASSERT_NE(world.WaitForHero(), nullptr) << "the spawner brings the hero in";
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
    Scope& HeroScope() { return HeroObject().NearestScope(); }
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

    ::Testing::BattleWorld world;
};

}  // namespace Game::Testing
