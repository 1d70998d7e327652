/*
 * Plays thousands of random steps through many restarts and checks the game's balances, hero cards
 * and items against a ledger kept outside it. A session is one run over the shared data folder,
 * and its listeners book chest contents and battle results as they appear on the bus. The test's
 * loop books the rest: purchases, upgrades, level rewards, break-ups and gifts. Reconciling
 * compares the two before and after a restart and once at the end. A reward must be booked in one
 * place only, or the ledger drifts from the game.
 */
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "ViewProbe.h"
#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/UIFxService.h"
#include "meta/player/PlayerWorld.h"
#include "meta/rules/ApplyRewardsRule.h"
#include "platform/core/RandomSource.h"
#include "support/platform/TemporaryFolder.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;
using namespace ::Game::UI::Views;
using LoadingState = GameStateService::GameLoadingState;

/// What the player was shown as theirs and what they paid, kept apart from the game's own books.
struct Ledger {
    // Given and paid amounts are kept apart, and the balance expected is the starting amount plus
    // Owed less Spent. A type has an entry only once something was booked for it.
    std::map<CurrencyType, long long> Owed;
    std::map<CurrencyType, long long> Spent;
    std::map<std::string, long long> Cards;
    // Counts reward lines, not their amounts: an item line adds one whatever its Count.
    long long Items = 0;
    long long ItemsBrokenUp = 0;

    // Books a single reward line. Chests and stashes add nothing here, so a caller may pass them
    // without counting their contents twice.
    void Owe(const ItemRewardData& line) {
        switch (line.RewardType) {
            // The id has to name a currency, since the parsed value is used without a check.
            case RewardType::Currency: Owed[*ParseEnum<CurrencyType>(line.RewardId)] += line.Count; break;
            case RewardType::HeroCard: Cards[line.RewardId] += line.Count; break;
            case RewardType::Item: ++Items; break;
            // A chest's contents are owed when its view shows them; a stash's when it is opened.
            case RewardType::Chest:
            case RewardType::Stash:
            case RewardType::None: break;
        }
    }
};

/// One run of the game, from its start to its quit, over the data folder that the runs share.
struct Session {
    // The listeners are attached once the profile is loaded but before the menu is entered, so a
    // chest left waiting by the run before is booked if its view shows as the menu opens.
    Session(const std::filesystem::path& folder, Ledger& ledger, int run)
        : World(Settings(folder, run)), Books(ledger) {
        // Half the missions have a scene to play in; the others must cost nothing.
        const auto& missions = Player.Configs().Config().MissionsSettings;
        // Missions 0, 2, 4 and so on get a scene. The loop's scene change uses mission 2 and
        // depends on this.
        for (std::size_t index = 0; index < missions.size(); index += 2) {
            const std::string& scene = missions[index].SceneName;
            World.GetAssets().Provide(fmt::format("scenes/{}.json", scene), fmt::format(R"({{"name": "{}"}})", scene));
        }
        EXPECT_TRUE(World.RunUntil([&] { return Player.Get<GameStateService>().OnGameLoaded().Value(); }));
        for (int type = 0; type <= static_cast<int>(CurrencyType::LegendaryChestKey); ++type) {
            // Watches balances as they change, so a dip below zero that is made good before the
            // next reconciling is still caught. The assertion leaves only this handler; the step
            // loop then stops on the recorded failure.
            _watching += Player.Get<CurrencyService>()
                             .GetCurrencyAsObservable(static_cast<CurrencyType>(type))
                             .Subscribe([type](int amount) { ASSERT_GE(amount, 0) << EnumName(CurrencyType(type)); });
        }
        GameMessenger& bus = Player.Bus();
        _watching += bus.Subscribe<ShowView>([this](const ShowView& message) {
            // The cast gives null for views with other data, so only chests are booked.
            if (const auto* chest = dynamic_cast<const ChestOpenViewData*>(message.Data)) {
                for (const ItemRewardData& line : chest->Rewards) Books.Owe(line);
            }
        });
        // A battle's result, shown or, when the scene went during the run-on, not.
        _watching += bus.Subscribe<ApplyRewardsRequest>([this](const ApplyRewardsRequest& request) {
            // Rewards from other sources are booked by the step that caused them or by the chest's
            // view. Booking them here too would count them twice.
            if (request.RewardsSource != RewardSource::EndMission) return;
            ASSERT_EQ(++_battleResults, 1) << "a battle pays its result once";
            for (const ItemRewardData& line : request.ItemRewardsData) Books.Owe(line);
        });
        // The success callback is kept instead of run, which leaves the buying step to decide
        // whether the video was watched.
        _watching +=
            bus.Subscribe<ShowAdsRequest>([this](const ShowAdsRequest& request) { Video = request.OnSuccess; });
        // A rise in the counter tells the start step that the mission was really entered. The new
        // battle may then pay one result of its own.
        _watching += bus.Subscribe<MissionLoadedEvent>([this] {
            ++MissionsLoaded;
            _battleResults = 0;
        });
        Go(GameConstants::MenuSceneName);
    }

    // Takes the problems logged during random play, which brings about many refusals, while the
    // world still exists.
    ~Session() { World.Logs.TakeProblems(); }

    // Static because it is called to build World, before the other members exist. Run 0 gets seed
    // 1 and run 3 seed 4, so ids made after a restart do not repeat the sequence behind those
    // already saved in the folder.
    static WorldSettings Settings(const std::filesystem::path& folder, int run) {
        WorldSettings settings = ::Testing::TestSettings();
        settings.DataFolder = folder;
        settings.Seed = static_cast<std::uint64_t>(run) + 1;
        settings.IdSeed = static_cast<std::uint64_t>(run) + 1;
        return settings;
    }

    void Go(std::string_view scene) {
        Player.Get<SceneLoadService>().LoadScene(std::string(scene));
        World.RunUntil(
            [&] { return Player.Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing; });
    }

    int Held(CurrencyType type) { return Player.Get<CurrencyService>().GetCurrency(type); }

    ::Testing::TestWorld World;
    PlayerWorld Player{nullptr, &World};
    ViewProbe Views{Player.Bus()};
    // Belongs to the test and outlives the session, which is how the books carry on across
    // restarts.
    Ledger& Books;
    // Empty unless a video has been asked for and not yet dealt with.
    std::function<void()> Video;
    int MissionsLoaded = 0;

private:
    int _battleResults = 0;
    // Declared last so that it is destroyed first: the handlers use this session's other members
    // and must end before those do.
    Subscriptions _watching;
};

/// The amounts held now against the first run's, what the ledger owes and what was paid.
void Reconcile(Session& session, const std::map<CurrencyType, int>& start, const Ledger& books, int step) {
    for (int number = 0; number <= static_cast<int>(CurrencyType::LegendaryChestKey); ++number) {
        const auto type = static_cast<CurrencyType>(number);
        if (type == CurrencyType::Energy) continue;  // The clock refills it.
        const long long expected = start.at(type) + (books.Owed.contains(type) ? books.Owed.at(type) : 0) -
                                   (books.Spent.contains(type) ? books.Spent.at(type) : 0);
        ASSERT_EQ(session.Held(type), expected) << EnumName(type) << " after step " << step;
    }
    // Default weapons come with unlocking a hero and are not booked as won. Two owned heroes, 5
    // items won and 3 broken up should leave 2 + 5 - 3 = 4 items.
    int owned = 0;
    for (const auto& hero : session.Player.Get<HeroService>().HeroesList()) {
        // A new profile holds one Ranger card and none of the other heroes'.
        const long long first = hero->Id() == "Ranger" ? 1 : 0;
        // Upgrades never lower the card total, so it is compared with what was won and nothing is
        // subtracted.
        ASSERT_EQ(hero->CardsTotal, first + (books.Cards.contains(hero->Id()) ? books.Cards.at(hero->Id()) : 0))
            << hero->Id() << " after step " << step;
        owned += hero->CardsTotal > 0;
    }
    // Each owned hero's default weapon, and every item won, less those broken up.
    ASSERT_EQ(static_cast<long long>(session.Player.Get<ItemsService>().ItemsList().size()),
              owned + books.Items - books.ItemsBrokenUp)
        << "after step " << step << ": owned heroes " << owned << ", items won " << books.Items << ", broken up "
        << books.ItemsBrokenUp;
}

// Draws one of twelve steps at a time and books what it should have changed.
TEST(Ledger, RandomPlayOverManyRestartsPaysForEverythingOnceAndNeverGoesNegative) {
    constexpr int Steps = 4000;
    ::Testing::TemporaryFolder folder;
    Ledger books;
    // A fixed seed gives the same choices each time. Adding or removing a single draw shifts the
    // ones after it, and with them the figures checked at the end.
    RandomSource chance(20261229);
    // Declared after the folder and the ledger, so it is destroyed before either of them.
    auto session = std::make_unique<Session>(folder.Path(), books, 0);
    // Taken once, from the first run. It is not renewed after a restart, because the ledger covers
    // the runs together.
    std::map<CurrencyType, int> start;
    for (int type = 0; type <= static_cast<int>(CurrencyType::LegendaryChestKey); ++type)
        start[CurrencyType(type)] = session->Held(CurrencyType(type));
    // Enough to shop with from the start; the ledger counts it as given.
    session->Player.Get<CurrencyService>().AddCurrency(CurrencyType::Gems, 2000);
    books.Owed[CurrencyType::Gems] += 2000;

    int restarts = 0, purchases = 0, missions = 0, upgrades = 0, refusedStarts = 0;
    for (int step = 0; step < Steps; ++step) {
        // The references are taken afresh in each step, since a restart replaces the session they
        // point into.
        Session& game = *session;
        // Each run has a configuration of its own.
        const GameConfig& config = game.Player.Configs().Config();
        GameMessenger& bus = game.Player.Bus();
        auto& heroes = game.Player.Get<HeroService>();
        auto& items = game.Player.Get<ItemsService>();
        auto& levels = game.Player.Get<PlayerLevelService>();
        const bool inMenu = game.World.SceneName() == GameConstants::MenuSceneName;

        // Buying and closing views have two numbers each, which makes them twice as likely as the
        // other steps.
        switch (chance.Below(12)) {
            case 0:
            case 1: {  // Buy something.
                const ShopItemSettings& offer = config.ShopItemSettings[chance.Below(config.ShopItemSettings.size())];
                // A chest's view hands over what waited before it: settle that first, to see the price alone.
                game.Player.Get<ApplyRewardsRule>().GrantWaiting(true);
                const int before = game.Held(offer.PurchaseCurrency);
                bus.RaiseEvent(ShopPurchaseRequest(offer.Id));
                // Zero means a refusal or an offer that takes no payment up front. Anything else
                // has to be the exact price.
                const int paid = before - game.Held(offer.PurchaseCurrency);
                ASSERT_TRUE(paid == 0 || paid == offer.PurchasePrice) << offer.Id;
                if (paid > 0) {
                    ++purchases;
                    books.Spent[offer.PurchaseCurrency] += paid;
                    // A chest's contents are left to the listener, which books them when the view
                    // shows.
                    if (offer.Type != RewardType::Chest) books.Owe({offer.Type, offer.ItemId, offer.Count});
                }
                if (game.Video) {
                    // The callback is taken out before it runs, so it cannot be used by a later
                    // purchase. About half the videos are dropped unwatched, and then nothing is
                    // owed.
                    const auto video = std::exchange(game.Video, nullptr);
                    if (chance.Below(2) == 0) {
                        if (offer.Type != RewardType::Chest) books.Owe({offer.Type, offer.ItemId, offer.Count});
                        video();
                    }
                }
                break;
            }
            case 2:
            case 3: {  // Close what is open, as a player taps it away.
                // Closing a view can pay out a level's reward. The levels rewarded beforehand are
                // noted so that only new ones are booked below.
                std::set<int> rewardedBefore;
                for (const auto& level : config.PlayerLevelSettings) {
                    if (levels.IsLevelRewarded(level.Id)) rewardedBefore.insert(level.Id);
                }
                if (!game.Views.Views.empty()) {
                    auto view = game.Views.Views.begin() + chance.Below(game.Views.Views.size());
                    // The callback is moved out and the view erased before it is called, because
                    // it may show another view and so change the list that the iterator points
                    // into.
                    auto onClose = std::move(view->OnClose);
                    game.Views.Views.erase(view);
                    if (onClose) onClose();
                }
                for (const auto& level : config.PlayerLevelSettings) {
                    if (!levels.IsLevelRewarded(level.Id) || rewardedBefore.contains(level.Id)) continue;
                    const RewardSettings* reward = config.GetElement<RewardSettings>(level.RewardId);
                    // A reward that is a chest adds nothing here and is booked when its view
                    // shows.
                    if (reward) books.Owe({reward->Type, reward->ItemId, reward->Count});
                }
                break;
            }
            case 4: {  // Start a mission.
                if (!inMenu) break;
                const MissionsSettings& mission = config.MissionsSettings[chance.Below(config.MissionsSettings.size())];
                // Bought energy that waits for its effect comes with the scene's change: settle it first.
                game.Player.Get<ApplyRewardsRule>().GrantWaiting(true);
                // Now and then the player has spent all of its energy elsewhere, and the map must refuse the start.
                if (chance.Below(4) == 0) {
                    (void)game.Player.Get<CurrencyService>().TakeCurrency(CurrencyType::Energy,
                                                                          game.Held(CurrencyType::Energy));
                }
                // Read after the player may have been drained, so the difference below is the
                // start's own cost.
                const int energy = game.Held(CurrencyType::Energy);
                const int loaded = game.MissionsLoaded;
                bus.RaiseEvent(StartMissionRequest(mission.Id));
                // Measured before the frames run, so that energy refilled by the clock does not
                // blur it.
                const int taken = energy - game.Held(CurrencyType::Energy);
                game.World.RunFrames(20);
                if (game.MissionsLoaded > loaded) {
                    ++missions;
                    ASSERT_EQ(taken, mission.EnergyCost) << mission.Id;
                    game.Views.Close<MissionStartView>();
                } else {
                    ++refusedStarts;
                    // A refusal may leave energy the same or higher, but never lower.
                    ASSERT_LE(taken, 0) << mission.Id << " took energy and was never played";
                }
                break;
            }
            case 5: {  // Finish the battle, perhaps twice, with coins picked up.
                if (inMenu) break;
                // The coins are not booked here. They become owed when the battle's result lists
                // them.
                game.Player.Get<BattleSessionService>().AddCurrencyBuffer(CurrencyType::Gold, chance.Below(50));
                game.World.RunSeconds(chance.Between(5, 200));
                bus.RaiseEvent(LevelFinishedEvent(chance.Below(3) == 0));
                // A second finish in the same battle must not pay again; the listener's count of
                // results would fail on it.
                if (chance.Below(4) == 0) bus.RaiseEvent(LevelFinishedEvent(true));
                // Can be shorter than the run-on after a finish, so a later step may change the
                // scene before the result shows.
                game.World.RunSeconds(chance.Between(0, 3));
                break;
            }
            case 6: {  // Back to the map.
                bus.RaiseEvent(ShowMenuSceneRequest());
                game.World.RunFrames(20);
                // Tells the game that the map is showing, which applies the mission changes noted
                // for it.
                bus.RaiseEvent(MissionsViewShownEvent());
                break;
            }
            case 7: {  // Upgrade a hero or an item.
                const auto& heroList = heroes.HeroesList();
                const auto hero = heroList[chance.Below(heroList.size())];
                if (chance.Below(2) == 0 && hero->NextHeroConfig) {
                    // Copied before the request, because a successful upgrade moves the hero on
                    // and NextHeroConfig then means a later step.
                    const HeroConfig next = *hero->NextHeroConfig;
                    const int before = game.Held(next.UpgradePriceCurrency);
                    bus.RaiseEvent(UpgradeHeroRequest(hero->Id()));
                    const bool moved = hero->CurrentHeroConfig && hero->CurrentHeroConfig->Id == next.Id;
                    // The price has to go exactly when the hero moves: in full on success, nothing
                    // on a refusal.
                    ASSERT_EQ(before - game.Held(next.UpgradePriceCurrency), moved ? next.UpgradePriceAmount : 0);
                    if (moved) {
                        ++upgrades;
                        books.Spent[next.UpgradePriceCurrency] += next.UpgradePriceAmount;
                    }
                } else if (!items.ItemsList().empty()) {
                    const auto item = items.ItemsList()[chance.Below(items.ItemsList().size())];
                    // Prices and next step are read beforehand, as after an upgrade the item
                    // reports those of the following level. The item has moved if its current
                    // configuration is the one noted here.
                    const auto price = std::tuple(item->UpgradeCurrencyType(), item->UpgradeCurrencyAmount(),
                                                  item->ScrapToUpgrade(), item->NextConfig());
                    const int scrap = game.Held(CurrencyType::Scrap);
                    bus.RaiseEvent(UpgradeItemRequest(item->Id()));
                    if (std::get<3>(price) && item->CurrentConfig() == std::get<3>(price)) {
                        ++upgrades;
                        books.Spent[std::get<0>(price)] += std::get<1>(price);
                        books.Spent[CurrencyType::Scrap] += std::get<2>(price);
                    } else {
                        ASSERT_EQ(game.Held(CurrencyType::Scrap), scrap);
                    }
                }
                break;
            }
            case 8: {  // Break an item up, or give one to the hero on show.
                if (items.ItemsList().empty()) break;
                const auto item = items.ItemsList()[chance.Below(items.ItemsList().size())];
                if (chance.Below(2) == 0) {
                    // Read before the request, while the item is sure to be there.
                    const int scrap = item->DisassembleScrap().Value();
                    bus.RaiseEvent(DisassembleItemRequest(item->Id()));
                    // A carried or default weapon is refused and stays, so nothing is booked for
                    // it.
                    if (!items.HasModel(item->Id())) {
                        ++books.ItemsBrokenUp;
                        books.Owed[CurrencyType::Scrap] += scrap;
                    }
                } else {
                    const auto& heroList = heroes.HeroesList();
                    // The hero is drawn from the whole list, owned or not. Handing over an item
                    // books nothing, so a lost or doubled one shows up in the next item count.
                    heroes.SetHeroFocused(heroList[chance.Below(heroList.size())]->Id());
                    bus.RaiseEvent(AssignItemRequest(item->Id(), heroes.Focused().Value()));
                }
                break;
            }
            case 9: {  // Time passes, on the game's clock and the wall's; a developer hands out gems.
                game.World.RunSeconds(chance.Between(0, 4));
                // The wall clock moves separately from the game's, by up to 2999 seconds.
                game.Player.Wall().Advance(std::chrono::seconds(chance.Below(3000)));
                if (chance.Below(3) == 0) {
                    bus.RaiseEvent(AddDebugCurrency(150, CurrencyType::Gems));
                    books.Owed[CurrencyType::Gems] += 150;
                }
                break;
            }
            // Loads the scene directly instead of by request, so it can cut into a battle, a
            // run-on or an open view.
            case 10: {  // The scene changes under whatever is showing.
                game.Go(chance.Below(2) == 0 ? GameConstants::MenuSceneName : config.MissionsSettings[2].SceneName);
                break;
            }
            case 11: {  // The game is quit and started again.
                // One draw in four of one step in twelve gives about 4000 / 48, or 83 restarts,
                // well above the 20 required below.
                if (chance.Below(4) != 0) break;
                ++restarts;
                game.World.App().Quit();
                // Checked after the quit, when what was waiting has to be settled, and again on
                // the new run, which sees only what was saved.
                Reconcile(game, start, books, step);
                // The old session is destroyed before the new one is built. Assigning directly
                // would build the new one first, with both open on the same folder.
                session.reset();
                session = std::make_unique<Session>(folder.Path(), books, restarts);
                Reconcile(*session, start, books, step);
                break;
            }
        }
        // Assertions in the reconciling and in the listeners return only from there, so this ends
        // the test at the step that failed.
        if (testing::Test::HasFatalFailure()) return;
    }
    session->World.App().Quit();
    Reconcile(*session, start, books, Steps);
    const std::string figures =
        fmt::format("{}, {}, {}, {}, {}", restarts, purchases, missions, refusedStarts, upgrades);
    RecordProperty("restarts, purchases, missions, refused starts, upgrades", figures);
    std::cout << "restarts, purchases, missions, refused starts, upgrades: " << figures << "\n";
    // These floors keep the test from passing on play in which little was bought, started, refused
    // or upgraded.
    EXPECT_GT(restarts, 20);
    EXPECT_GT(purchases, 100);
    EXPECT_GT(missions, 50);
    EXPECT_GT(refusedStarts, 20);
    EXPECT_GT(upgrades, 10);
}

}  // namespace
}  // namespace Game::Testing
