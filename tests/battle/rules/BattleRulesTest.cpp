/*
 * Fells the hero in a loaded battle and follows what comes next: the revive offer, its countdown,
 * payment in gems or by video, and defeat when neither happens. The fixture counts the messages
 * that tell of these outcomes, so a test taps, deals damage, runs time and then compares the
 * counters. Time run by the world still moves popups and countdowns while the battle itself is
 * paused. VideoRevive puts in an advertising service that the test ends by hand, so that a video
 * can outlast the whole offer. The last tests cover the pause window and the hints at gates.
 */
#include <gmock/gmock.h>

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/time/TimeScaleService.h"
#include "frame/views/ViewService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/CurrencyService.h"
#include "platform/services/AdMediation.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/BattlePopups.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

using ::Game::UI::Views::ArrowDirectionHintView;
using ::Game::UI::Views::PauseView;
using ::Game::UI::Views::ReviveView;

constexpr int RevivePrice = 20;  // Gems, as the general configuration has it.

/// A battle with a hero who can be felled, and a count of how it ends.
class BattleRules : public testing::Test {
protected:
    // The function reaches the world before the battle loads, so a derived fixture can put in a
    // service of its own in time.
    explicit BattleRules(const std::function<void(Scope&)>& bindSystems = {}) : world(bindSystems) {
        world.LoadBattle();
        hero = world.WaitForHero();
        heard += world.BattleBus().Subscribe<MainHeroIsDeadEvent>([this] { ++deaths; });
        heard += world.BattleBus().Subscribe<MainHeroRevivedEvent>([this] { ++paidRevives; });
        heard += world.BattleBus().Subscribe<MainHeroRevivedAdsEvent>([this] { ++videoRevives; });
        // IsDefeat adds 0 or 1, so a mission that ends in victory leaves the count unchanged.
        heard += world.Project<GameMessenger>().Subscribe<LevelFinishedEvent>(
            [this](const LevelFinishedEvent& finish) { defeats += finish.IsDefeat; });
        heard += world.Project<GameMessenger>().Subscribe<ShowMenuSceneRequest>([this] { ++exits; });
    }

    // Far more damage than the hero can take. What follows depends on the mission: an offer at the
    // first fall, death at once when the revive has been used.
    void Fell() { hero->TakeDamage(DamageInfo{.Damage = 1'000'000}, Vec3(0), nullptr); }
    void SetGems(int gems) {
        auto& currencies = world.Project<CurrencyService>();
        // Works by the difference: with 30 gems and 25 wanted it takes 5. When the number is
        // already right, neither call is made.
        const int change = gems - currencies.GetCurrency(CurrencyType::Gems);
        if (change > 0) currencies.AddCurrency(CurrencyType::Gems, change);
        if (change < 0) currencies.TakeCurrency(CurrencyType::Gems, -change);
    }
    int Gems() { return world.Project<CurrencyService>().GetCurrency(CurrencyType::Gems); }
    bool Paused() { return world.Project<TimeScaleService>().IsPaused(); }
    // The search includes inactive objects, because a test also has to ask a hidden offer whether
    // it is shown.
    ReviveView& Offer() { return *world.SceneRoot().FindBelow<ReviveView>(Search::InactiveToo); }
    PauseView& Pause() { return *world.SceneRoot().FindBelow<PauseView>(Search::InactiveToo); }
    /// Long enough for a popup to roll in or out.
    void Settle() { world.RunSeconds(0.6f); }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    int deaths = 0, paidRevives = 0, videoRevives = 0, defeats = 0, exits = 0;
    // Declared last and so destroyed first: the subscriptions end while the world and the counters
    // they use still exist.
    Subscriptions heard;
};

TEST_F(BattleRules, APaidReviveBringsTheHeroBackImmuneForASecondAndTheSecondFallIsFinal) {
    ASSERT_NE(hero, nullptr);
    SetGems(RevivePrice + 5);
    world.Tap("Overlay/Revive/Panel/Pay");
    EXPECT_EQ(Gems(), RevivePrice + 5) << "the hidden offer takes no taps";

    Fell();
    EXPECT_TRUE(Offer().IsShown());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(hero->IsAlive().Value()) << "near death, waiting for the answer";
    Settle();
    world.Tap("Overlay/Revive/Panel/Pay");
    // The second tap lands on an offer that has already been answered. It must neither take gems
    // nor raise the revive message again.
    world.Tap("Overlay/Revive/Panel/Pay");
    Settle();
    EXPECT_EQ(Gems(), 5) << "paid once";
    EXPECT_EQ(paidRevives, 1);
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(hero->Health().Value(), hero->MaxHealth().Value());

    // With the 0.6 s of settling this makes about 0.8 s since the payment, still inside the immune
    // second.
    world.RunSeconds(0.2f);
    hero->TakeDamage(DamageInfo{.Damage = 10}, Vec3(0), nullptr);
    EXPECT_EQ(hero->Health().Value(), hero->MaxHealth().Value()) << "immune just after the revive";
    // Long enough for both the immunity and the rest of the old countdown to run out before the
    // next fall.
    world.RunSeconds(5);
    EXPECT_FALSE(Offer().IsShown()) << "the countdown of the answered offer does not show it again";

    Fell();
    EXPECT_FALSE(Offer().IsShown()) << "one revive a mission";
    // No time has run since the fall, so death and defeat follow at once when there is no offer to
    // wait for.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(BattleRules, WithTooFewGemsTheOfferRunsOutAndTheHeroFalls) {
    // One gem short of the price, so the tap below has to leave both the offer and the gems as
    // they are.
    SetGems(RevivePrice - 1);
    Fell();
    Settle();
    world.Tap("Overlay/Revive/Panel/Pay");
    EXPECT_TRUE(Offer().IsShown());
    EXPECT_EQ(Gems(), RevivePrice - 1);
    // This makes 4.6 s since the fall. The offer rolls in for 0.3 s and counts for 5, so it ends
    // at about 5.3 s, between this check and the next one at 6.1 s.
    world.RunSeconds(4);
    EXPECT_EQ(deaths, 0) << "still counting down";
    world.RunSeconds(1.5f);
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(paidRevives, 0);
    EXPECT_EQ(Gems(), RevivePrice - 1);
}

TEST_F(BattleRules, TheCountdownStartsWhenTheOfferHasRolledInAndDrainsTheRingWithIt) {
    // The offer rolls in for 0.3 s; a second later the counter reads 4, and it closes at 0.
    const struct {
        float at;
        const char* counter;
        bool shown;
    } moments[] = {{0.2f, "5", true}, {1.2f, "5", true}, {1.4f, "4", true}, {3.4f, "2", true}, {5.4f, "0", false}};
    Fell();
    float now = 0;
    for (const auto& [at, counter, shown] : moments) {
        SCOPED_TRACE(at);
        // The exchange hands back the previous moment and stores the new one, so only the
        // difference is run: 1.2 - 0.2 = 1 s for the second row.
        world.RunSeconds(at - std::exchange(now, at));
        EXPECT_EQ(world.SceneRoot().FindNamed("Overlay/Revive/Panel/Timer/Count")->Get<Label>().Text(), counter);
        EXPECT_EQ(Offer().IsShown(), shown);
    }
    // The offer is closed by now, but its ring can still be found and read.
    EXPECT_NEAR(world.SceneRoot().FindNamed("Overlay/Revive/Panel/Timer/Fill")->Get<Image>().FillAmount(), 0, 1e-3f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BattleRules, AVideoStartedLateHoldsTheCountdownAndItsRewardRevives) {
    SetGems(RevivePrice + 5);
    Fell();
    Settle();
    // The video is asked for about 4.1 s after the fall, with little more than a second left to
    // count.
    world.RunSeconds(3.5f);
    world.Tap("Overlay/Revive/Panel/Watch");
    // Without the hold the countdown would have ended within this time, at about 5.3 s of the 6.6
    // s now passed.
    world.RunSeconds(2.5f);
    EXPECT_EQ(deaths, 0) << "the countdown waits for the video";
    EXPECT_TRUE(world.RunUntil([this] { return videoRevives == 1; }, 5));
    Settle();
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(hero->IsAlive().Value());
    EXPECT_EQ(hero->Health().Value(), hero->MaxHealth().Value());
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(defeats, 0) << "the mission goes on";
    EXPECT_EQ(Gems(), RevivePrice + 5) << "the video costs nothing";
    EXPECT_EQ(paidRevives, 0);

    // Waits out the immunity after the revive, or the next blow would do nothing.
    world.RunSeconds(1.5f);
    Fell();
    EXPECT_FALSE(Offer().IsShown()) << "one revive a mission, by either way";
    EXPECT_EQ(defeats, 1);
}

/// An advertising service whose videos play on while the game runs, until the test ends them.
class LateVideos final : public IAdMediation {
public:
    void Start(const std::string&, const std::string&) override {}
    void ValidateIntegration() override {}
    void SetApplicationPaused(bool) override {}
    std::string AdvertiserId() const override { return "late"; }
    const Property<bool>& RewardedVideoAvailable() const override { return _available; }
    // Only notes the request. No event comes from here, so a video plays until End() is called.
    void ShowRewardedVideo(const std::string& placement) override { Playing.push_back(placement); }
    const Stream<AdEvent, std::string>& Events() const override { return _events; }

    // Ends the oldest video; at(0) throws if none is playing. The placement is copied first,
    // because erasing destroys the stored string, and the entry is gone before listeners hear of
    // it. A watched video reports its reward before it closes, one given up reports only that it
    // closed.
    void End(bool watched) {
        const std::string placement = Playing.at(0);
        Playing.erase(Playing.begin());
        if (watched) _events.Emit(AdEvent::Rewarded, placement);
        _events.Emit(AdEvent::Closed, placement);
    }

    std::vector<std::string> Playing;

private:
    Property<bool> _available{true};
    Stream<AdEvent, std::string> _events;
};

struct VideoCase {
    const char* name;
    // Seconds from the fall to the tap: below 0.3 the offer is still rolling in, later it is
    // counting down.
    float askedAfter;
    bool watched;
};

/// The same battle, with videos that end when the test says and never hold the game's clock.
class VideoRevive : public BattleRules, public testing::WithParamInterface<VideoCase> {
protected:
    // Bound under the interface, so the game's own request for a video ends up at LateVideos.
    VideoRevive() : BattleRules([](Scope& systems) { systems.Keep<LateVideos>().As<IAdMediation>(); }) {}
    // The cast holds only because the constructor above bound a LateVideos under this interface.
    LateVideos& Videos() { return static_cast<LateVideos&>(world.Systems().Get<IAdMediation>()); }
};

TEST_P(VideoRevive, AVideoAskedForAtAnyMomentOfTheOfferHoldsItOpenUntilItsOutcome) {
    const auto& [name, askedAfter, watched] = GetParam();
    Fell();
    world.RunSeconds(askedAfter);
    world.Tap("Overlay/Revive/Panel/Watch");
    ASSERT_EQ(Videos().Playing, std::vector<std::string>{"heroRevive"});
    // Makes sure that each case hits the phase it is meant for. At 0.15 s the offer is still
    // partly transparent and both sides are true; at 3.5 s it is opaque and both are false.
    EXPECT_EQ(world.SceneRoot().FindNamed("Overlay/Revive")->Get<Group>().Alpha() < 1, askedAfter < 1)
        << "asked while the offer rolls in, or once it counts";
    // More than twice the life of an offer without a video, so a countdown that was not held would
    // show here.
    world.RunSeconds(12);
    EXPECT_TRUE(Offer().IsShown()) << "open for as long as the video plays";
    EXPECT_TRUE(hero->IsAlive().Value());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(deaths, 0);

    Videos().End(watched);
    // From here the outcome alone decides: a reward revives, while closing without one refuses the
    // offer at once and does not resume the countdown.
    Settle();
    EXPECT_FALSE(Offer().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(videoRevives, watched ? 1 : 0);
    EXPECT_EQ(hero->IsAlive().Value(), watched);
    EXPECT_EQ(deaths, watched ? 0 : 1);
    EXPECT_EQ(defeats, watched ? 0 : 1);
    world.RunSeconds(6);
    EXPECT_EQ(deaths, watched ? 0 : 1) << "no countdown is left to refuse later";
}

// The last argument turns the name of each case into part of the test's name, so the names have to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(RollInOrCountdown, VideoRevive,
                         testing::Values(VideoCase{"RollingInWatched", 0.15f, true},
                                         VideoCase{"RollingInGivenUp", 0.15f, false},
                                         VideoCase{"CountingDownWatched", 3.5f, true},
                                         VideoCase{"CountingDownGivenUp", 3.5f, false}),
                         [](const testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

TEST_F(BattleRules, ThePauseListsTheGoldPickedUpAndResumesOrLeaves) {
    // Three pickups are added up in one entry: 1 + 1 + 5 = 7.
    for (int gold : {1, 1, 5}) world.BattleBus().RaiseEvent(CoinCollectedEvent(gold));
    EXPECT_THAT(world.Project<BattleSessionService>().CurrencyRewardsBuffer().Find(CurrencyType::Gold),
                testing::Pointee(7));

    // Goes round twice, because rows kept from the first showing would make two in the second.
    for (int time = 0; time < 2; ++time) {
        world.Tap("Overlay/PauseButton");
        Settle();
        EXPECT_TRUE(Paused());
        // This is the battle's clock. The world goes on running for a second, but this time must
        // not move at all, so it is compared exactly.
        const double pausedAt = world.Clock().Time();
        world.RunSeconds(1);
        EXPECT_EQ(world.Clock().Time(), pausedAt) << "the battle stands still";
        ASSERT_EQ(Pause().Rows().size(), 1u) << "only this showing's loot";
        world.Tap("Overlay/Pause/Content/Panel/Resume");
        Settle();
        EXPECT_FALSE(Paused());
        EXPECT_GT(world.Clock().Time(), pausedAt);
    }

    world.Tap("Overlay/PauseButton");
    Settle();
    world.Tap("Overlay/Pause/Content/Panel/Exit");
    Settle();
    // The exit button first brings up a question, and the request for the menu is checked after
    // its Yes.
    auto* prompt = world.SceneRoot().FindBelow<::Game::UI::Views::PromptPopupView>();
    ASSERT_NE(prompt, nullptr);
    world.Tap(*prompt->GetObject().FindNamed("Panel/Yes"));
    EXPECT_EQ(exits, 1);
}

TEST_F(BattleRules, AnOpenGateShowsOneHintAndAClosedOneNone) {
    world.SpawnJson(
        R"({"name": "Gate", "components": {"ZoneGateController": {"id": "g1", "initialState": "LockedBarrier"}}})");
    auto hints = [this] {
        int shown = 0;
        // Looks through hints that are switched off too, but adds 1 only for those switched on.
        for (auto* hint : world.SceneRoot().FindAllBelow<ArrowDirectionHintView>(Search::InactiveToo)) {
            shown += hint->GetObject().IsSwitchedOn();
        }
        return shown;
    };
    auto ask = [this](ZoneGateState state) {
        world.BattleBus().RaiseEvent(ZoneGateChangeStateRequestEvent("g1", state, "z1"));
        world.RunFrames(1);
    };
    // Asks for the open state twice, since repeating it must not bring a second hint.
    ask(ZoneGateState::NoBarrier);
    ask(ZoneGateState::NoBarrier);
    EXPECT_EQ(hints(), 1);
    ask(ZoneGateState::LockedBarrier);
    EXPECT_EQ(hints(), 0);
    // A hint that all views were hidden under is not put back a second time.
    ask(ZoneGateState::NoBarrier);
    world.Project<ViewService>().HideAllViews();
    ask(ZoneGateState::LockedBarrier);
    ask(ZoneGateState::NoBarrier);
    EXPECT_EQ(hints(), 1);
}

}  // namespace
}  // namespace Game
