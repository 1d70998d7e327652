/*
 * Plays missions through the game's own screens and records one entry of figures for each. Play
 * opens the map, makes sure of the energy, fights with a MissionRun and taps the result away,
 * again and again until a win or until the tries run out. After a win Spend opens chests and buys
 * upgrades, so the next mission starts with the better hero. Taps are followed by some seconds of
 * game time, since popups and scenes need frames to come and go before the next step looks for
 * them.
 */
#include "playthrough/CampaignPlayer.h"

#include <gmock/gmock.h>

#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "ui/chests/ChestViews.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/missions/MissionPopups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/shop/ShopViews.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;
using namespace Game::UI::Views;

namespace {

// Finding a view is not enough, as a hidden popup can still be in the world. The first whose
// object is active counts; null means that none is up.
template <class View>
View* Shown(MenuWorld& world) {
    for (View* view : world.FindAll<View>()) {
        if (view->GetObject().IsActive()) return view;
    }
    return nullptr;
}

}  // namespace

// Losing every try is a result, not a test failure: the entry is kept with Won false. An unknown
// mission, a map that does not start it, a stuck hero or a missing result fails the test and
// returns at once, without an entry.
bool CampaignPlayer::Play(const CampaignMission& mission, int tries) {
    const Config::GameConfig& config = _world.Get<Services::GameConfigService>().Config();
    const auto* settings = config.GetElement<Config::MissionsSettings>(mission.Id);
    if (!settings) {
        ADD_FAILURE() << "no mission " << mission.Id;
        return false;
    }
    CampaignEntry entry{.Id = std::string(mission.Id)};
    // A win on the second of three tries leaves Tries at 2 and Deaths at 1.
    while (!entry.Won && entry.Tries < tries) {
        _world.OpenTab("map");
        WaitForEnergy(settings->EnergyCost);
        _world.Tap("Interface/Screens/MapHolder/MapScreen/Start");
        // The button names no mission, so the scene that comes up is what tells whether the map
        // started the right one.
        if (!_world.RunUntil([&] { return _world.SceneName() == settings->SceneName; })) {
            ADD_FAILURE() << "the map did not start " << mission.Id << " but stays in " << _world.SceneName();
            return false;
        }
        MissionRun run(_world, settings->SceneName, mission.Route);
        run.useAbilities = true;
        run.Enter();
        const RunResult result = run.FightThrough();
        ++entry.Tries;
        // The sums take in lost tries as well as the won one.
        entry.Seconds += result.Seconds;
        entry.Income += result.Income;
        entry.Kills += result.Figures.Kills;
        entry.Hits += result.Figures.Hits;
        entry.Abilities += result.Abilities;
        if (result.Won) {
            entry.Won = true;
        } else if (result.Fell) {
            ++entry.Deaths;
            fmt::print("{}: fell on leg {} of {} after {:.0f} s, {} kills, {} abilities\n", mission.Id, result.Legs,
                       mission.Route.size(), result.Seconds, result.Figures.Kills, result.Abilities);
        } else {
            // Neither won nor fallen means stuck, and another try is not made. The message lists
            // the enemies still alive, with their spawner and place, to help find what held the
            // hero.
            std::string left;
            for (const auto& enemy : _world.SceneRoot().NearestScope().Get<BattleUnits>().EnemiesActive()) {
                if (!enemy || !enemy->IsAlive().Value()) continue;
                left += fmt::format("; {} of {} at {:.1f}, {:.1f}", enemy->WaveSpawnInfoId(), enemy->SpawnerId(),
                                    enemy->Position().x, enemy->Position().z);
            }
            ADD_FAILURE() << mission.Id << ": stuck short of leg " << result.Legs << " at " << run.Hero().x << ", "
                          << run.Hero().z << left;
            return false;
        }
        // The result counts its rewards up; then on to the menu.
        auto* finish = _world.Find<MissionFinishView>();
        if (!finish) {
            ADD_FAILURE() << mission.Id << ": no result";
            return false;
        }
        _world.RunSeconds(4);
        _world.Tap(*finish->GetObject().FindNamed("Panel/Continue/Button"));
        BackInTheMenu();
        // Gathered after each try, and once more after the spending, so that each problem carries
        // the id of the mission it followed.
        for (std::string& problem : _world.Logs.TakeProblems()) problems.push_back(entry.Id + ": " + problem);
    }
    if (entry.Won && _spends) {
        // Both are running totals, so the entry takes differences: a chest count that goes from 4
        // to 6 records 2.
        const int gold = _world.Held(CurrencyType::Gold), chests = _chestsOpened;
        Spend();
        entry.Spent = gold - _world.Held(CurrencyType::Gold);
        entry.Chests = _chestsOpened - chests;
    }
    // Read after the spending, so the entry shows what the hero takes into the next mission.
    const auto hero = _world.Get<Services::HeroService>().GetSelectedHero();
    entry.HeroStep = hero->CurrentHeroConfig ? hero->CurrentHeroConfig->Id : "";
    entry.Weapon = hero->CurrentWeaponConfig ? hero->CurrentWeaponConfig->Id : "";
    for (std::string& problem : _world.Logs.TakeProblems()) problems.push_back(entry.Id + ": " + problem);
    _entries.push_back(entry);
    return entry.Won;
}

void CampaignPlayer::BackInTheMenu() {
    // The scene's name alone is not enough; the game must also have finished loading before the
    // menu can be used.
    EXPECT_TRUE(_world.RunUntil([&] {
        return _world.SceneName() == "Menu" && _world.Get<GameStateService>().CurrentGameLoadingState().Value() ==
                                                   GameStateService::GameLoadingState::Playing;
    }));
    // Looked up only now, in the menu's own scene. A curtain that is absent counts as lifted, and
    // one that stays down for five seconds is not reported here.
    Platform::Object* curtain = _world.SceneRoot().FindNamed("Curtain/Cover");
    _world.RunUntil([&] { return !curtain || !curtain->IsActive(); }, 5);
    // The map plays the pass: stars, the way on, the marker flying to the next mission.
    _world.RunSeconds(3);
    CollectLevelRewards();
}

void CampaignPlayer::CollectLevelRewards() {
    // Popups can follow one another, so it looks again after each. The cap keeps one that will not
    // close from holding the test forever.
    for (int popup = 0; popup < 5; ++popup) {
        auto* rewards = Shown<CollectRewardsView>(_world);
        if (!rewards) return;
        _world.Tap(*rewards->GetObject().FindNamed("Panel/Get"));
        _world.RunSeconds(2);
    }
}

void CampaignPlayer::Spend() {
    CollectLevelRewards();
    // Chests come before the choice of weapon, so that whatever they add can be chosen and
    // upgraded.
    OpenChests();
    _world.OpenTab("hero");
    CarryTheBestWeapon();
    // The weapon first, which kills faster, then the hero, which lasts longer, for as long as the money goes.
    for (int step = 0; step < 30; ++step) {
        // Both are tried in every pass, even when the first succeeds, so the money is shared in
        // turn. The loop ends with the first pass that buys nothing, or after thirty.
        const bool weapon = UpgradeWeapon();
        const bool hero = UpgradeHero();
        if (!weapon && !hero) break;
    }
    CollectLevelRewards();
    _world.OpenTab("map");
}

void CampaignPlayer::OpenChests() {
    const Config::GameConfig& config = _world.Get<Services::GameConfigService>().Config();
    _world.OpenTab("shop");
    for (int chest = 0; chest < 10; ++chest) {
        ShopItemView* offer = nullptr;
        // Searched afresh for each chest, as a purchase changes the keys held and the number still
        // on offer.
        for (ShopItemView* cell : _world.FindAll<ShopItemView>()) {
            const auto* settings = config.GetElement<Config::ShopItemSettings>(cell->Id());
            if (!settings || settings->Type != Config::RewardType::Chest || cell->CanBuyCount() <= 0) continue;
            const CurrencyType price = settings->PurchaseCurrency;
            const bool forKey = price == CurrencyType::RareChestKey || price == CurrencyType::EpicChestKey ||
                                price == CurrencyType::LegendaryChestKey;
            // Chests sold for anything but keys are passed over. A later cell replaces an earlier
            // one, so with keys for two chests the one further on is opened first and the other in
            // the next pass.
            if (forKey && _world.Held(price) >= settings->PurchasePrice) offer = cell;
        }
        if (!offer) return;
        EXPECT_TRUE(_world.Reveal(offer->GetObject()));
        _world.Tap(offer->GetObject());
        // Counted only when the opening has really appeared.
        if (_world.Find<ChestOpenView>()) ++_chestsOpened;
        // Tapped through card by card until it has gone.
        for (int tap = 0; tap < 40 && _world.Find<ChestOpenView>(); ++tap) {
            _world.RunSeconds(0.6f);
            // Looked up again because the view may have gone during the wait.
            if (auto* open = _world.Find<ChestOpenView>())
                _world.Tap(open->GetObject().FindNamed("Next")->Get<Platform::Element>().GetObject());
        }
        _world.RunSeconds(0.5f);
    }
}

void CampaignPlayer::CarryTheBestWeapon() {
    const auto hero = _world.Get<Services::HeroService>().GetSelectedHero();
    auto& items = _world.Get<Services::ItemsService>();
    const auto carried = items.GetItemById(hero->CurrentWeaponItemId());
    auto* panel = _world.Find<ItemsViewPanel>();
    if (!carried || !panel) return;
    // The cards the screen shows are those of the weapons the hero may carry.
    HeroItemView* best = nullptr;
    // Starts from the weapon in hand, so an equal one is no reason to change: carrying 50, with
    // cards of 50, 70 and 60, it picks the 70.
    int power = carried->Power.Value();
    for (HeroItemView* card : panel->Views()) {
        const auto item = items.GetItemById(card->ItemGuid());
        if (!card->GetObject().IsActive() || !item || item->Power.Value() <= power) continue;
        best = card;
        power = item->Power.Value();
    }
    if (!best) return;
    EXPECT_TRUE(_world.Reveal(best->GetObject()));
    _world.Tap(best->GetObject());
    _world.RunSeconds(0.4f);
    auto* details = Shown<ItemInfoPopupView>(_world);
    if (!details) return;
    _world.Tap(*details->GetObject().FindNamed("Panel/Assign"));
    _world.RunSeconds(0.6f);
    // Closed by hand so that the popup does not lie over the cards tapped next.
    _world.Tap(*details->GetObject().FindNamed("Panel/Close"));
    _world.RunSeconds(0.5f);
}

bool CampaignPlayer::UpgradeWeapon() {
    const auto hero = _world.Get<Services::HeroService>().GetSelectedHero();
    const auto item = _world.Get<Services::ItemsService>().GetItemById(hero->CurrentWeaponItemId());
    // Checked before any tap, so at the top level or without the means no popup is opened.
    if (!item || item->IsAtMaxLevel() || !item->CurrencyEnoughToUpgrade().Value()) return false;
    auto* items = _world.Find<ItemsViewPanel>();
    HeroItemView* card = items ? items->ViewOf(item->Id()) : nullptr;
    if (!card) return false;
    const int level = item->Level.Value();
    _world.Tap(card->GetObject());
    _world.RunSeconds(0.4f);
    auto* details = Shown<ItemInfoPopupView>(_world);
    if (!details) return false;
    _world.Tap(*details->GetObject().FindNamed("Panel/Upgrade"));
    _world.RunSeconds(0.6f);
    _world.Tap(*details->GetObject().FindNamed("Panel/Close"));
    _world.RunSeconds(0.5f);
    // The level decides, not the tap: an upgrade that did not take effect returns false, which
    // lets the loop in Spend end.
    return item->Level.Value() > level;
}

bool CampaignPlayer::UpgradeHero() {
    const auto hero = _world.Get<Services::HeroService>().GetSelectedHero();
    if (!hero->NextHeroConfig || !hero->CurrencyEnoughToUpgrade) return false;
    auto* panel = _world.Find<HeroesViewPanel>();
    if (!panel || !panel->Card()) return false;
    // Copied as text, since the hero's current config moves on with the upgrade; a changed id at
    // the end means that it worked.
    const std::string step = hero->CurrentHeroConfig->Id;
    _world.Tap(*panel->Card()->GetObject().FindNamed("Card/Info"));
    _world.RunSeconds(0.4f);
    auto* details = Shown<HeroInfoPopupView>(_world);
    if (!details) return false;
    _world.Tap(*details->GetObject().FindNamed("Panel/Upgrade"));
    _world.RunSeconds(0.6f);
    // A new rarity is celebrated; a tap closes the celebration once it has played.
    if (auto* celebration = Shown<RarityUpgradeView>(_world)) {
        _world.RunSeconds(4.5f);
        _world.Tap(*celebration->GetObject().FindNamed("Back"));
        _world.RunSeconds(0.5f);
    }
    _world.Tap(*details->GetObject().FindNamed("Panel/Close"));
    _world.RunSeconds(0.5f);
    return hero->CurrentHeroConfig->Id != step;
}

void CampaignPlayer::WaitForEnergy(int cost) {
    const int held = _world.Held(CurrencyType::Energy);
    if (held >= cost) return;
    const Config::GeneralConfig& general = _world.Get<Services::GameConfigService>().Config().GeneralConfig;
    // Rounds up to whole steps: with 3 held, a cost of 10 and a step of 2, the missing 7 take (7 +
    // 2 - 1) / 2 = 4 steps.
    const int steps = (cost - held + general.EnergyRestoreStep - 1) / general.EnergyRestoreStep;
    // The world must run on a manual wall clock; with another kind the cast throws.
    auto& wall = dynamic_cast<ManualWallClock&>(*_world.Settings().Wall);
    // The extra second carries the clock past the end of the last period.
    wall.Advance(std::chrono::seconds(static_cast<long>(steps * general.EnergyRestorePeriod + 1)));
    // The energy is granted while frames run. If it does not come in time nothing is reported
    // here; Play notices when the mission fails to start.
    _world.RunUntil([&] { return _world.Held(CurrencyType::Energy) >= cost; }, 5);
}

}  // namespace Testing
