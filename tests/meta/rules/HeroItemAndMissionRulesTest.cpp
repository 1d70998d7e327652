/*
 * Sends a player's requests through the composed game and checks what they cost, grant and show. A
 * test raises messages on the player's bus, then reads the outcome from the services, from the
 * views the probe has recorded and from the world's log. The fixture has loaded the game and
 * entered the menu before a test body begins. A test that needs a battle starts one itself and
 * steps the world until it is under way, since scene loads and result views arrive only as the
 * world runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewProbe.h"
#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/player/PlayerWorld.h"
#include "platform/input/Input.h"

namespace Game::Testing {
namespace {

using ::Game::UI::Views::MissionFinishedData;
using ::Game::UI::Views::MissionFinishView;
using ::Game::UI::Views::RarityUpgradeView;
using ::Game::UI::Views::RarityUpgradeViewData;
using LoadingState = GameStateService::GameLoadingState;

/// The composed game with the shipped data and a new player's profile, in the menu.
class PlayerRequests : public testing::Test {
protected:
    // The profile has to be loaded before a scene is asked for, and the mission's scene is
    // provided up front so that tests can start it. A constructor cannot hold a fatal assertion,
    // so a failed wait is reported and the test body still runs.
    PlayerRequests() {
        EXPECT_TRUE(_world.RunUntil([&] { return _player.Get<GameStateService>().OnGameLoaded().Value(); }));
        _world.GetAssets().Provide("scenes/Level_Outskirts_01.json", R"({"name": "Level_Outskirts_01"})");
        LoadScene(GameConstants::MenuSceneName);
    }
    // Runs while the members still exist, so the world's log can be read here.
    ~PlayerRequests() override { _world.Logs.Take("no registred holder for id:"); }

    // Waits for both the scene's name and the Playing state, so that a test does not go on with
    // the name changed and the load still under way.
    void LoadScene(std::string_view name) {
        _player.Get<SceneLoadService>().LoadScene(std::string(name));
        EXPECT_TRUE(_world.RunUntil([&] {
            return _world.SceneName() == name &&
                   _player.Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing;
        }));
    }
    int Held(CurrencyType type) { return _currencies.GetCurrency(type); }
    template <class Message>
    void Ask(Message message) {
        // Tests read balances straight after this call without running a frame, so they rely on
        // the handlers having finished when it returns.
        _player.Bus().RaiseEvent(std::move(message));
    }

    ::Testing::TestWorld _world;
    // Members are built in the order written: the player takes the world's address, and the probe
    // and the references below come from the player. Reordering them would use objects that do not
    // exist yet.
    PlayerWorld _player{nullptr, &_world};
    // Attached before the constructor's body runs, so it also records what is shown during the
    // load.
    ViewProbe _views{_player.Bus()};
    CurrencyService& _currencies = _player.Get<CurrencyService>();
    HeroService& _heroes = _player.Get<HeroService>();
    ItemsService& _items = _player.Get<ItemsService>();
};

// Three requests in turn: one refused for want of cards, one that crosses into the next rarity and
// one within that rarity.
TEST_F(PlayerRequests, AHeroClimbsForItsPriceOnceItHoldsTheCards) {
    const auto ranger = _heroes.GetHeroById("Ranger");
    // Set without paying, to the step just before the rarity changes, so the next upgrade leads to
    // Ranger_Rare_1.
    ranger->SetHeroConfigById("Ranger_Common_3");
    // More than the step's price of 350, so only the cards can be what refuses the first request.
    _currencies.AddCurrency(CurrencyType::Gold, 1000);
    Ask(UpgradeHeroRequest("Ranger"));
    EXPECT_EQ(ranger->CurrentHeroConfig->Id, "Ranger_Common_3") << "4 cards for the rare step";
    EXPECT_EQ(Held(CurrencyType::Gold), 1000);
    EXPECT_EQ(_world.Logs.Take("no registred holder for id:HeroInfoPopupView"), 1) << "the refusal's toast";

    // The hero began with 1 card, so this makes 5, which covers the 4 needed.
    ranger->AddCards(4);
    Ask(UpgradeHeroRequest("Ranger"));
    EXPECT_EQ(ranger->CurrentHeroConfig->Id, "Ranger_Rare_1");
    // 1000 held less 350 for the step.
    EXPECT_EQ(Held(CurrencyType::Gold), 650);
    EXPECT_EQ(ranger->CardsTotal, 5) << "cards are shown, never spent";
    const auto shown = _views.All<RarityUpgradeView, RarityUpgradeViewData>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::tuple(shown[0].From, shown[0].To), std::tuple(Rarity::Common, Rarity::Rare));

    // Paid from the 650 left, with no cards added. The view count stays at the 1 from the step
    // before.
    Ask(UpgradeHeroRequest("Ranger"));
    EXPECT_EQ(ranger->CurrentHeroConfig->Id, "Ranger_Rare_2");
    EXPECT_EQ(_views.Count<RarityUpgradeView>(), 1) << "a step within a rarity";
}

// Follows one weapon through a refused and a paid upgrade, then compares breaking it up with
// breaking up a spare that no hero carries.
TEST_F(PlayerRequests, ItemsUpgradeForBothPricesAndBreakUpUnlessCarriedOrDefault) {
    const auto ranger = _heroes.GetHeroById("Ranger");
    const auto carried = _items.GetItemById(ranger->CurrentWeaponItemId());
    ASSERT_TRUE(carried) << "a new player's hero carries its default weapon";
    EXPECT_EQ(carried->CurrentConfigId(), "Rifle_Common_1");
    EXPECT_TRUE(ranger->CurrentWeaponConfig);

    _currencies.AddCurrency(CurrencyType::Gold, 500);
    // There is gold enough but no scrap. The gold must stay at 500, so one price may not be taken
    // before the other is known to be covered.
    Ask(UpgradeItemRequest(carried->Id()));
    EXPECT_EQ(carried->Level.Value(), 1) << "no scrap";
    EXPECT_EQ(Held(CurrencyType::Gold), 500);
    _currencies.AddCurrency(CurrencyType::Scrap, 10);
    Ask(UpgradeItemRequest(carried->Id()));
    EXPECT_EQ(carried->Level.Value(), 2);
    // The step to level 2 costs 100 gold and 10 scrap: 500 - 100 = 400 and 10 - 10 = 0.
    EXPECT_EQ(std::tuple(Held(CurrencyType::Gold), Held(CurrencyType::Scrap)), std::tuple(400, 0));

    Ask(DisassembleItemRequest(carried->Id()));
    EXPECT_TRUE(_items.HasModel(carried->Id())) << "carried, and the hero's default";
    const auto spare = _items.AddNew(_player.Configs().Config().GetElement<ItemConfig>("SpiralGun_Common_1"), false);
    Ask(DisassembleItemRequest(spare->Id()));
    EXPECT_FALSE(_items.HasModel(spare->Id()));
    // The upgrade left scrap at 0, so the whole balance is what this break-up paid.
    EXPECT_EQ(Held(CurrencyType::Scrap), spare->DisassembleScrap().Value());
    _world.Logs.Take("no registred holder for id:ItemInfoPopupView");
}

// The first card unlocks the hero, and the weapon is looked up right after it with no frame run,
// so AddCards itself must bring about the arming.
TEST_F(PlayerRequests, AHeroIsArmedTheMomentItIsUnlocked) {
    const auto bulwark = _heroes.GetHeroById("Bulwark");
    EXPECT_TRUE(bulwark->CurrentWeaponItemId().empty());
    bulwark->AddCards(1);
    const auto weapon = _items.GetItemById(bulwark->CurrentWeaponItemId());
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->CurrentConfigId(), "Shotgun_Common_1");
    // The weapon is the default as well as the one carried, which keeps it from being broken up.
    EXPECT_EQ(bulwark->DefaultWeaponItemId, weapon->Id());
    EXPECT_FALSE(weapon->IsNew.Value());
}

// Takes three bars to a start one at a time: no scene, too little energy, no weapon. After each,
// the energy must be what it was before the request.
TEST_F(PlayerRequests, AMissionThatCannotBePlayedCostsNothing) {
    std::vector<std::string> shops;
    // The handler writes to shops by reference, so the subscription is declared after it and ends
    // first. A set Param2 is noted as an exclamation mark, which makes the expected entry
    // "Energy!".
    const Subscription listening = _player.Bus().Subscribe<ShowMiniShopRequest>(
        [&](const ShowMiniShopRequest& request) { shops.push_back(request.Param1 + (request.Param2 ? "!" : "")); });
    // Kept so that the third case can run with the starting energy again, leaving the weapon as
    // its only bar.
    const int energy = Held(CurrencyType::Energy);

    // A mission whose record names a scene that is not there.
    const_cast<Config::MissionsSettings&>(
        *_player.Configs().Config().GetElement<Config::MissionsSettings>("Level_Dunes_03"))
        .SceneName = "Level_Unbuilt";
    Ask(StartMissionRequest("Level_Dunes_03"));
    EXPECT_EQ(_world.Logs.Take("has no scene"), 1);
    // One short of the 5 with which the replay test starts this same mission.
    _currencies.SetCurrency(CurrencyType::Energy, 4);
    Ask(StartMissionRequest("Level_Outskirts_01"));
    EXPECT_THAT(shops, testing::ElementsAre("Energy!"));
    EXPECT_EQ(Held(CurrencyType::Energy), 4);
    // Removed through the service, because a request to break up a carried weapon is refused. The
    // hero's parameters are then brought up to date before the start is tried.
    _items.RemoveItem(_items.GetItemById(_heroes.GetSelectedHero()->CurrentWeaponItemId()));
    _heroes.GetSelectedHero()->UpdateParams();
    _currencies.SetCurrency(CurrencyType::Energy, energy);
    Ask(StartMissionRequest("Level_Outskirts_01"));
    EXPECT_EQ(Held(CurrencyType::Energy), energy);
    EXPECT_EQ(_world.Logs.Take("has no weapon"), 1);
    EXPECT_EQ(_world.SceneName(), "Menu");
}

// Covers a finish at two awkward moments: before the scene is playing, and in a battle whose
// mission has no record.
TEST_F(PlayerRequests, AFinishWhileLoadingOrWithoutAMissionIsHandledSafely) {
    // A finish raised during a scene's load would pause the load's own wait: it is dropped.
    _player.Get<SceneLoadService>().LoadScene("Level_Outskirts_01");
    Ask(LevelFinishedEvent(false));
    EXPECT_TRUE(_world.RunUntil([&] {
        return _world.SceneName() == "Level_Outskirts_01" &&
               _player.Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing;
    }));
    EXPECT_EQ(_views.Count<MissionFinishView>(), 0);

    // A battle entered without a mission record: it pays what was picked up and notes nothing for the map.
    auto& session = _player.Get<BattleSessionService>();
    // Matches no mission, so the battle goes on without settings to take rewards or star times
    // from.
    session.SetCurrentMission("nowhere");
    _world.Logs.Take("nowhere");
    session.AddCurrencyBuffer(CurrencyType::Gold, 12);
    const int gold = Held(CurrencyType::Gold);
    // The argument says whether it was a defeat, so this is a win. Its view comes half a second
    // later, within the second run below.
    Ask(LevelFinishedEvent(false));
    _world.RunSeconds(1);
    const auto results = _views.All<MissionFinishView, MissionFinishedData>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::tuple(results[0].MissionName, results[0].StarsCount), std::tuple("", 0));
    // Only the 12 picked up are paid, as there is no record to name a mission reward.
    EXPECT_EQ(Held(CurrencyType::Gold), gold + 12);
    EXPECT_TRUE(_player.Get<PendingEventsService>().PendingEvents.empty());
    EXPECT_EQ(_world.Logs.Take("end mission rewardSettings null"), 0);
}

// Plays one mission four times. The rows depend on their order, since each starts from the stars
// and the pass that the rows before it left.
TEST_F(PlayerRequests, ReplaysPayTheReplayRewardAndOnlyMoreStarsReachTheMap) {
    auto& missions = _player.Get<MissionService>();
    auto& pending = _player.Get<PendingEventsService>().PendingEvents;
    auto& mission = const_cast<Config::MissionsSettings&>(*missions.GetMissionSettings("Level_Outskirts_01"));
    // Fixed limits make the stars follow from the run's length: 20 s is within 30 and earns three,
    // 40 s is past 30 but within 60 and earns two.
    std::tie(mission.TimeStar3, mission.TimeStar2, mission.TimeStar1) = std::tuple(30.0f, 60.0f, 90.0f);

    struct Run {
        float Seconds;
        bool IsDefeat;
        int Stars;          // In the result.
        int Gold;           // Paid: 250 for the first pass, 40 for any other run.
        std::string Event;  // Noted for the map, then applied when the map shows.
        int SavedStars;
    };
    const Run runs[] = {
        {40, false, 2, 250, "MissionFirstPassed 2", 2},
        {20, false, 3, 40, "ChangeStarCount 3", 3},
        {50, false, 3, 40, "", 3},  // Two earned against three held.
        {10, true, 3, 40, "", 3},   // A defeat shows the stars held.
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << run.Seconds << " s, defeat " << run.IsDefeat);
        // Refilled before each start, so a run never depends on the energy spent by the one
        // before.
        _currencies.SetCurrency(CurrencyType::Energy, 5);
        Ask(StartMissionRequest("Level_Outskirts_01"));
        ASSERT_TRUE(_world.RunUntil([&] { return _player.Get<BattleSessionService>().CurrentMissionSettings(); }));
        _world.RunSeconds(run.Seconds);
        const int gold = Held(CurrencyType::Gold);
        // The probe keeps the views of earlier runs, so a new result is told by the count growing
        // by one.
        const int results = _views.Count<MissionFinishView>();
        Ask(LevelFinishedEvent(run.IsDefeat));

        // The battle runs on, on real time, for half a second after a win and two after a defeat.
        _world.RunSeconds(run.IsDefeat ? 1.8f : 0.4f);
        // A win has run on for 0.4 s of its 0.5 and a defeat for 1.8 s of its 2, so nothing may
        // show yet. The next 0.3 s brings them to 0.7 and 2.1, past both limits.
        EXPECT_EQ(_views.Count<MissionFinishView>(), results);
        _world.RunSeconds(0.3f);
        const auto shown = _views.All<MissionFinishView, MissionFinishedData>();
        ASSERT_EQ(static_cast<int>(shown.size()), results + 1);
        EXPECT_EQ(shown.back().StarsCount, run.Stars);
        EXPECT_EQ(shown.back().IsSuccess, !run.IsDefeat);
        EXPECT_EQ(Held(CurrencyType::Gold), gold + run.Gold);
        std::string noted;
        // Events that are no longer active are passed over, so one applied after an earlier run is
        // not mistaken for this run's. With no match the text stays empty, as the last two rows
        // expect.
        for (const PendingEvent& event : pending) {
            if (event.IsActive && event.Target == mission.Id)
                noted = std::string(EnumName(event.Type)) + " " + event.Data;
        }
        EXPECT_EQ(noted, run.Event);

        Ask(ShowMenuSceneRequest());
        ASSERT_TRUE(_world.RunUntil([&] { return _player.Get<GameStateService>().IsMenuLoaded(); }));
        // The saved stars are read only after this event, because showing the map is what applies
        // the noted change.
        Ask(MissionsViewShownEvent());
        EXPECT_EQ(missions.GetMissionStars(mission.Id), run.SavedStars);
        EXPECT_TRUE(missions.IsMissionPassed(mission.Id));
    }
}

// The same mission is asked about before and after a pass to see the reward line change from 250
// to 40. The hero part sets selecting apart from opening details.
TEST_F(PlayerRequests, DetailsShowWhatTheNextRunPaysAndOnlyOwnedHeroesOpen) {
    using ::Game::UI::Views::HeroInfoPopupView;
    using ::Game::UI::Views::MissionInfoView;
    using ::Game::UI::Views::MissionInfoViewData;
    auto& missions = _player.Get<MissionService>();
    const auto details = [&] {
        Ask(ShowMissionInfoRequest("Level_Outskirts_01"));
        const auto shown = _views.All<MissionInfoView, MissionInfoViewData>();
        // Without a view an empty value is returned, so the checks fail with a message instead of
        // reading the back of an empty list.
        return shown.empty() ? MissionInfoViewData{} : shown.back();
    };

    const MissionInfoViewData first = details();
    EXPECT_EQ(first.MissionId, "Level_Outskirts_01");
    EXPECT_EQ(first.IsEnabled, missions.IsMissionEnabled("Level_Outskirts_01"));
    ASSERT_FALSE(first.ItemRewardDataList.empty());
    EXPECT_EQ(first.ItemRewardDataList[0], (ItemRewardData{RewardType::Currency, "Gold", 250})) << "a first pass";
    missions.SetMissionPassed("Level_Outskirts_01", 2, false);
    const MissionInfoViewData replay = details();
    EXPECT_EQ(replay.Stars, 2);
    ASSERT_FALSE(replay.ItemRewardDataList.empty());
    EXPECT_EQ(replay.ItemRewardDataList[0], (ItemRewardData{RewardType::Currency, "Gold", 40})) << "a replay";
    missions.SetMissionsViewMode(false, true);
    // The details helper would return the earlier view here, so a refusal is told by an unchanged
    // count.
    const int shownBefore = _views.Count<MissionInfoView>();
    Ask(ShowMissionInfoRequest("Level_Outskirts_01"));
    EXPECT_EQ(_views.Count<MissionInfoView>(), shownBefore) << "not on the map the tutorial shows";

    Ask(ShowHeroInfoRequest("Bulwark"));
    EXPECT_EQ(_views.Count<HeroInfoPopupView>(), 0) << "a hero not owned has no details";
    // A hero not owned can still be selected, though its details stay closed.
    Ask(SelectHeroRequest("Bulwark"));
    EXPECT_EQ(_heroes.Selected().Value(), "Bulwark");
    Ask(ShowHeroInfoRequest("Ranger"));
    EXPECT_EQ(_views.Count<HeroInfoPopupView>(), 1);
}

// A win is followed at once by a scene change, inside the half second before the result would
// show. The reward and the pass must survive although the view never comes.
TEST_F(PlayerRequests, LeavingDuringTheRunOnSettlesTheResultWithoutPauseOrView) {
    Ask(StartMissionRequest("Level_Outskirts_01"));
    ASSERT_TRUE(_world.RunUntil([&] { return _player.Get<BattleSessionService>().CurrentMissionSettings(); }));
    _world.RunSeconds(20);
    const int gold = Held(CurrencyType::Gold);
    Ask(LevelFinishedEvent(false));
    LoadScene(GameConstants::MenuSceneName);
    // Longer than the run-on, so a late view or pause would have appeared by now.
    _world.RunSeconds(1);
    EXPECT_EQ(_views.Count<MissionFinishView>(), 0);
    EXPECT_EQ(Held(CurrencyType::Gold), gold + 250);
    EXPECT_EQ(_world.Clock().Scale(), 1) << "the menu is not left paused";
    // The pass is recorded, and the menu's map, which shows it, has taken it from the pending events.
    EXPECT_TRUE(_player.Get<MissionService>().IsMissionPassed("Level_Outskirts_01"));
    const auto& pending = _player.Get<PendingEventsService>().PendingEvents;
    // Counts entries whether active or not, so the event must be gone from the list and not merely
    // marked as applied.
    EXPECT_EQ(std::ranges::count(pending, PendingEventType::MissionFirstPassed, &PendingEvent::Type), 0);
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

// V and D with both modifiers held show a sample win and a sample defeat.
TEST_F(PlayerRequests, TheDevelopersShortcutsShowASampleResultAndGrantNothing) {
    Platform::Input& input = _world.Get<Platform::Input>();
    const int gold = Held(CurrencyType::Gold);
    input.PressKey(Platform::Key::V);  // Without Control and Shift it is only a key.
    _world.RunFrames(2);
    input.ReleaseKey(Platform::Key::V);
    input.PressKey(Platform::Key::LeftControl);
    input.PressKey(Platform::Key::LeftShift);
    // Each key is released and a frame run before the next, so the two are seen as separate
    // presses.
    for (auto key : {Platform::Key::V, Platform::Key::D}) {
        input.PressKey(key);
        _world.RunFrames(2);
        input.ReleaseKey(key);
        _world.RunFrames(1);
    }
    const auto results = _views.All<MissionFinishView, MissionFinishedData>();
    // Exactly two, which also shows that V pressed alone earlier opened nothing.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::tuple(results[0].IsSuccess, results[0].StarsCount, results[0].MissionName),
              std::tuple(true, 1, "Mission 01"));
    EXPECT_EQ(std::tuple(results[1].IsSuccess, results[1].StarsCount), std::tuple(false, 0));
    EXPECT_EQ(results[0].ItemRewardDataList.size(), 1u);
    // The sample win lists a reward, yet the balance has not moved.
    EXPECT_EQ(Held(CurrencyType::Gold), gold);
}

}  // namespace
}  // namespace Game::Testing
