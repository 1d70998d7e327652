// What interrupts a battle: the revive offer counting down over the fallen hero, and the pause with the loot so far.

#include "Tour.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/CurrencyService.h"
#include "ui/battle/Abilities.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

/// Main Street as the map opens it, the hero come in.
Testing::BattleWorld& MainStreet(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission("Level_Outskirts_01");
    world.LoadSceneNow("Level_Outskirts_01");
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

const Stop revive("battle_revive", [](Studio& studio) {
    Testing::BattleWorld& world = MainStreet(studio);
    world.Project<Game::CurrencyService>().AddCurrency(Game::CurrencyType::Gems, 40);
    Game::IPlayerHero* hero = world.WaitForHero();
    hero->TakeDamage(Game::DamageInfo{.Damage = 1'000'000}, Vec3(0), nullptr);
    world.RunSeconds(1.8f);
    studio.Shoot("battle_revive");
    auto& currencies = world.Project<Game::CurrencyService>();
    currencies.TakeCurrency(Game::CurrencyType::Gems, currencies.GetCurrency(Game::CurrencyType::Gems));
    world.RunFrames(2);
    studio.Shoot("battle_revive_short");
});

const Stop pause("battle_pause", [](Studio& studio) {
    Testing::BattleWorld& world = MainStreet(studio);
    for (int gold : {5, 12, 8}) world.BattleBus().RaiseEvent(Game::CoinCollectedEvent(gold));
    world.Tap("Overlay/PauseButton");
    world.RunSeconds(0.8f);
    studio.Shoot("battle_pause");
});

// The air strike just paid for: the ability button drained, the first shells coming down.
const Stop airStrike("battle_airstrike", [](Studio& studio) {
    Testing::BattleWorld& world = MainStreet(studio);
    world.Project<Game::GameMessenger>().RaiseEvent(Game::PlayerAddAngerGameEventRequest{.Anger = 400});
    world.RunSeconds(1.2f);
    studio.Shoot("battle_ability_ready");
    world.Tap(world.SceneRoot().FindBelow<Game::HeroAbilities::UI::AbilityButtonView>()->GetObject());
    world.RunSeconds(1.1f);
    studio.Shoot("battle_airstrike");
});

}  // namespace
}  // namespace Tour
