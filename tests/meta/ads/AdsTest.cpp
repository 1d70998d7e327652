/*
 * Follows a request for a video from AdsService through MediationAdsHandler to a provider, and the
 * provider's events back to one success or failure answer. The Videos tests run the placeholder
 * provider in a test world, where time passes only as the test runs it; the handler tests use a
 * scripted provider and emit its events by hand. The last two tests ask through the message bus of
 * the composed project and look at the drawn placeholder. A service or handler is initialised
 * before a show, because a provider that is not available gets no show at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/views/ViewService.h"
#include "meta/ads/AdsService.h"
#include "meta/ads/AdsShowRule.h"
#include "meta/ads/MediationAdsHandler.h"
#include "platform/canvas/Label.h"
#include "platform/render/Renderer.h"
#include "platform/services/PlaceholderMediation.h"
#include "platform/window/Bitmap.h"
#include "platform/window/Window.h"
#include "support/platform/PictureFolder.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the requester of a video heard, in order.
struct Answers {
    // The callback keeps a pointer to this object, so an Answers must stay in place and outlive
    // whatever holds its callbacks.
    AdCallback Success() {
        return [this] { Heard.push_back("success"); };
    }
    AdCallback Failure() {
        return [this] { Heard.push_back("failure"); };
    }
    // One list for both outcomes, so comparing it checks the order and also that nothing was
    // answered twice.
    std::vector<std::string> Heard;
};

/// The game's side of videos, with the placeholder that stands in for a provider.
class Videos : public testing::Test {
protected:
    // Subscribing here, before a test calls Initialize, means no event of the provider is missed.
    Videos() {
        // Goes into the same list as the callbacks, which lets a test check that the requester is
        // answered before the bus hears of the watched video.
        _subscriptions += _bus.Subscribe<AdVideoWatchedEvent>(
            [this](const AdVideoWatchedEvent& event) { _answers.Heard.push_back("watched " + event.Placement); });
        _subscriptions += _mediation.Events().Subscribe(
            [this](AdEvent event, const std::string&) { _events.push_back(EnumName(event)); });
    }

    // Members are built in this order and destroyed in reverse: the world and the settings come
    // before the objects that take them, and the subscriptions go first, before the lists their
    // callbacks write to.
    Testing::TestWorld _world;
    GameMessenger _bus;
    ServiceSettings _settings;
    PlaceholderMediation _mediation{_world};
    MediationAdsHandler _handler{_mediation, _settings, nullptr};
    AdsService _ads{_handler, _bus, _settings};
    Answers _answers;
    std::vector<std::string> _events;
    Subscriptions _subscriptions;
};

TEST_F(Videos, AVideoPaysOutAfterThreeSecondsOfPlaceholder) {
    _ads.Initialize();
    ASSERT_TRUE(_ads.IsLoaded(AdType::RewardVideo));
    // The game's clock must not move during the video, so the countdown cannot be running on it.
    const double gameTime = _world.Clock().Time();

    _ads.ShowAds(AdType::RewardVideo, "heroRevive", _answers.Success(), _answers.Failure());
    EXPECT_FALSE(_ads.IsLoaded(AdType::RewardVideo));
    // 2.9 seconds fall short of the three and the next 0.2 bring the total to 3.1, so the test
    // does not depend on a frame landing on exactly three.
    _world.RunSeconds(2.9f);
    EXPECT_THAT(_answers.Heard, IsEmpty());
    EXPECT_DOUBLE_EQ(_world.Clock().Time(), gameTime) << "the game stands still behind the video";
    _world.RunSeconds(0.2f);

    EXPECT_THAT(_answers.Heard, ElementsAre("success", "watched heroRevive"));
    // The reward comes before the close; the handler relies on that order to tell a watched video
    // from an abandoned one.
    EXPECT_THAT(_events, ElementsAre("Opened", "Started", "Ended", "Rewarded", "Closed"));
    // Availability drops while a video plays and returns once it has closed, with no second
    // Initialize.
    EXPECT_TRUE(_ads.IsLoaded(AdType::RewardVideo));
}

TEST_F(Videos, APauseStopsTheCountdown) {
    _ads.Initialize();
    _ads.ShowAds(AdType::RewardVideo, "debug", _answers.Success(), _answers.Failure());
    _handler.Paused(true);
    // Five seconds would be more than enough to finish, so silence here means the paused time is
    // not counted. The pause came before any frame ran, so the whole three seconds are still to go
    // and 3.1 more complete them.
    _world.RunSeconds(5);
    EXPECT_THAT(_answers.Heard, IsEmpty());
    _handler.Paused(false);
    _world.RunSeconds(3.1f);
    EXPECT_THAT(_answers.Heard, ElementsAre("success", "watched debug"));
}

TEST_F(Videos, OffAMobilePlatformNoVideoIsReady) {
    // Changed after the service and the handler were built, but before Initialize; the setting
    // must still take effect.
    _settings.IsMobilePlatform = false;
    _ads.Initialize();
    EXPECT_FALSE(_ads.IsLoaded(AdType::RewardVideo));
    _ads.ShowAds(AdType::RewardVideo, "heroRevive", _answers.Success(), _answers.Failure());
    // The failure arrives within the call, without a frame being run, and the provider never opens
    // anything.
    EXPECT_THAT(_answers.Heard, ElementsAre("failure"));
    EXPECT_THAT(_events, IsEmpty());
}

TEST_F(Videos, InterstitialsAreNotShown) {
    _ads.Initialize();
    _ads.ShowAds(AdType::Interstitial, "any", _answers.Success(), _answers.Failure());
    // Unlike a video that is not ready, an unsupported type calls neither callback: the log line
    // is the only sign of it, and a caller waiting for an answer would go on waiting.
    EXPECT_EQ(_world.Logs.Take("Not Handling ad type Interstitial by Game::Ads::MediationAdsHandler"), 1);
    EXPECT_FALSE(_ads.IsLoaded(AdType::Interstitial));
    EXPECT_THAT(_answers.Heard, IsEmpty());
}

TEST_F(Videos, TheProfileKeepsTheWatchCounts) {
    PlayerData profile;
    profile.AdsCapDataEntries = {{"heroRevive", AdType::RewardVideo, 2}};
    _ads.LoadPlayerData(profile);
    // Starts empty, so the entry found in it below can only have passed through the service.
    PlayerData saved;
    _ads.SavePlayerData(saved);
    ASSERT_EQ(saved.AdsCapDataEntries.size(), 1u);
    EXPECT_EQ(saved.AdsCapDataEntries[0].DayWatches, 2);
}

/// A provider whose events the test sends, in any order.
class ScriptedMediation : public IAdMediation {
public:
    // Becomes available only here, so a show before the handler's Init would be refused and never
    // reach Shown.
    void Start(const std::string&, const std::string&) override { Available.Set(true); }
    void ValidateIntegration() override {}
    void SetApplicationPaused(bool) override {}
    std::string AdvertiserId() const override { return "scripted"; }
    const Property<bool>& RewardedVideoAvailable() const override { return Available; }
    // Only notes the placement. No event follows by itself; the test emits each one on Sent.
    void ShowRewardedVideo(const std::string& placement) override { Shown.push_back(placement); }
    const Stream<AdEvent, std::string>& Events() const override { return Sent; }

    Property<bool> Available;
    Stream<AdEvent, std::string> Sent;
    std::vector<std::string> Shown;
};

TEST(MediationAdsHandler, EveryShowIsAnsweredExactlyOnce) {
    // The first deciding event settles the show and later ones are ignored. With Closed then
    // Rewarded, the close already answered failure, so the late reward changes nothing; a click
    // decides nothing, so Clicked, Rewarded, Closed still succeeds; a second ShowFailed does not
    // answer again.
    const struct {
        std::vector<AdEvent> Events;
        const char* Answer;
    } cases[] = {
        {{AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed}, "success"},
        {{AdEvent::Closed, AdEvent::Rewarded}, "failure"},
        {{AdEvent::Clicked, AdEvent::Rewarded, AdEvent::Closed}, "success"},
        {{AdEvent::Clicked, AdEvent::Closed}, "failure"},
        {{AdEvent::ShowFailed, AdEvent::Closed}, "failure"},
        {{AdEvent::ShowFailed, AdEvent::ShowFailed}, "failure"},
    };
    for (const auto& [events, answer] : cases) {
        // A fresh provider and handler for each case, so a show left pending by one sequence
        // cannot take the events of the next.
        ScriptedMediation mediation;
        const ServiceSettings settings;
        MediationAdsHandler handler(mediation, settings, nullptr);
        handler.Init();
        Answers answers;
        handler.ShowVideo(answers.Success(), answers.Failure(), "shopPurchase");
        for (const AdEvent event : events) mediation.Sent.Emit(event, "shopPurchase");
        EXPECT_THAT(answers.Heard, ElementsAre(answer)) << testing::PrintToString(events.size());
        EXPECT_THAT(mediation.Shown, ElementsAre("shopPurchase"));
    }
}

TEST(MediationAdsHandler, AnswersWhenItCannotShowAndWhenAnotherShowTakesOver) {
    ScriptedMediation mediation;
    const ServiceSettings settings;
    MediationAdsHandler handler(mediation, settings, nullptr);
    handler.Init();

    Answers first, second, third;
    handler.ShowVideo(first.Success(), first.Failure(), "");
    // The first show is still unanswered here. Taking over must fail it, or its requester would
    // never hear back.
    handler.ShowVideo(second.Success(), second.Failure(), "restoreHealth");
    // The reward alone brings the success; no Closed is sent.
    mediation.Sent.Emit(AdEvent::Rewarded, "restoreHealth");
    EXPECT_THAT(first.Heard, ElementsAre("failure"));
    EXPECT_THAT(second.Heard, ElementsAre("success"));

    mediation.Available.Set(false);
    EXPECT_FALSE(handler.RewardedVideoAvailable().Value());
    // Refused before it reaches the provider, which is why Shown ends with two placements and not
    // three. The empty placement of the first show is passed on as it is.
    handler.ShowVideo(third.Success(), third.Failure(), "heroRevive");
    EXPECT_THAT(third.Heard, ElementsAre("failure"));
    EXPECT_THAT(mediation.Shown, ElementsAre("", "restoreHealth"));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// The shipped game asked for videos as its rules ask.
TEST(ShowAdsRequest, PlaysThePlaceholderOrSaysThereIsNoVideo) {
    Testing::TestWorld world;
    Installers::ComposeProject(world, {});
    ASSERT_TRUE(world.LoadScene("Menu"));
    world.RunFrames(2);
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<std::string> heard;
    Subscription watched = bus.Subscribe<AdVideoWatchedEvent>(
        [&](const AdVideoWatchedEvent& event) { heard.push_back("watched " + event.Placement); });
    Answers first, second;

    bus.RaiseEvent(ShowAdsRequest(first.Success(), first.Failure(), AdType::RewardVideo, ""));
    world.RunFrames(2);
    // The placeholder may hang under the scene or under the project's root; either will do.
    EXPECT_TRUE(world.SceneRoot().FindNamed("PlaceholderVideo") || world.Root().FindNamed("PlaceholderVideo"));
    // While one plays, no other is ready.
    bus.RaiseEvent(ShowAdsRequest(second.Success(), second.Failure(), AdType::RewardVideo, "restoreHealth"));
    // Answered within RaiseEvent, without a frame. The refused request leaves the playing video
    // alone, so the first requester still gets its success below.
    EXPECT_THAT(second.Heard, ElementsAre("failure"));
    EXPECT_TRUE(world.ProjectScope().Get<ViewService>().ViewActive<FullScreenTextMessageView>());

    world.RunSeconds(3.2f);
    EXPECT_THAT(first.Heard, ElementsAre("success"));
    // The request named no placement, and the event reports it as defaultVideo.
    EXPECT_THAT(heard, ElementsAre("watched defaultVideo"));
    // The menu has no holders for popups yet.
    world.Logs.Take("no registred holder for id:popup");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST(PlaceholderVideo, SaysPlainlyWhatItIsAndCountsDown) {
    const glm::ivec2 pixels(540, 1169);
    Window window({.Title = "Video", .Size = pixels, .Offscreen = true});
    Testing::TestWorld world;
    Renderer renderer(world);
    PlaceholderMediation& mediation = world.Get<PlaceholderMediation>();
    // Started directly, with no handler or service between, so only the placeholder itself is
    // under test.
    mediation.Start({}, "rewardedvideo");
    mediation.ShowRewardedVideo("debug");
    world.RunSeconds(1.5f);

    renderer.Draw(pixels);
    const Bitmap picture = renderer.Capture();
    const Testing::PictureFolder pictures;
    RecordProperty("picture", pictures.Write(picture, "PlaceholderVideo").string());
    Object* seconds = world.Root().FindNamed("PlaceholderVideo/Seconds");
    ASSERT_NE(seconds, nullptr);
    // Of three seconds 1.5 have passed and 1.5 remain; the label shows 2, not 1.
    EXPECT_EQ(seconds->Find<Label>()->Text(), "2");
    // Samples one pixel 40 in from both far edges, at 500 by 1129. Dividing by 255 brings the
    // channels to between 0 and 1, so the check needs a red byte of at least 230.
    const Vec4 tag = Vec4(picture.At(pixels.x - 40, pixels.y - 40)) / 255.0f;
    EXPECT_GT(tag.r, 0.9f) << "the yellow tag in the corner";
}

}  // namespace
}  // namespace Game
