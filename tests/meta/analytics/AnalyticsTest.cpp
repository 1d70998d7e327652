/*
 * Sends events through AnalyticsService and reads back what each of four handlers wrote to its
 * journal, a file with one JSON object per line. The service holds events until all handlers are
 * ready, then passes them on in the order they were sent, and each handler converts the values to
 * what its destination accepts. A test calls Compose first, then starts the scope, then waits in
 * real time for readiness; before that the journals hold none of the sent events. The last test
 * fills a journal directly to check its size limit.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta/analytics/AnalyticsHandlers.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/analytics/AnalyticsTools.h"
#include "meta/support/RealTime.h"
#include "platform/assets/Json.h"
#include "platform/services/AnalyticsJournals.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DeviceId.h"
#include "support/platform/TemporaryFolder.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The four destinations, writing their journals into a data folder of their own.
class Analytics : public testing::Test {
protected:
    // Static because it runs while the fixture's members are still being initialised, to give the
    // world its settings.
    static WorldSettings WithDataFolder(const std::filesystem::path& folder) {
        WorldSettings settings = Testing::TestSettings();
        settings.DataFolder = folder;
        return settings;
    }

    void Compose(bool isMobile) {
        // Set before the settings are shared and the handlers are built. Until this method has
        // run, _service is null; nothing is started here, so a test can still send events ahead of
        // _scope.Start().
        _settings.IsMobilePlatform = isMobile;
        Scope& scope = _scope;
        scope.Share(_settings);
        scope.Add<SocialAnalyticsHandler>().As<IAnalyticsHandler>();
        scope.Add<AttributionAnalyticsHandler>().As<IAnalyticsHandler>();
        scope.Add<MobileAnalyticsHandler>().As<IAnalyticsHandler>();
        scope.Add<EngineAnalyticsHandler>().As<IAnalyticsHandler>();
        scope.Add<AnalyticsService>().As<IAnalyticsService>();
        _service = &scope.Get<IAnalyticsService>();
    }

    /// The mobile destination answers from a thread of its own, which takes real time.
    bool WaitUntilReady() {
        // Runs the world's frames until the service reports ready, and gives false if the limit of
        // 5 passes first. Frames have to run, since the other thread's answer is taken in by one.
        return Testing::RunInRealTime(
                   _world, [&] { return _service->IsInitialized().Value(); }, 5)
            .Reached;
    }

    /// The event names in a journal, and their parameters.
    std::vector<std::pair<std::string, std::string>> Journal(std::string_view name) {
        std::vector<std::pair<std::string, std::string>> events;
        // A journal that was never written cannot be opened, so the loop ends at once and the list
        // is empty. That is how a test sees that a destination got nothing.
        std::ifstream file(_folder / "analytics" / fmt::format("{}.jsonl", name));
        for (std::string line; std::getline(file, line);) {
            const Json json = Json::Parse(line);
            events.emplace_back(json.Get("event").Text(), json.Get("parameters").ToText());
        }
        return events;
    }

    std::vector<std::string> Names(std::string_view journal) {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : Journal(journal)) names.push_back(name);
        return names;
    }

    // Must come before the world, which takes its path, and so is also removed after the world and
    // the scope are gone.
    Testing::TemporaryFolder _folder;
    Testing::TestWorld _world{WithDataFolder(_folder.Path())};
    ServiceSettings _settings;
    Scope _scope{_world.GetScheduler(), &_world.ProjectScope()};
    IAnalyticsService* _service = nullptr;
};

TEST_F(Analytics, HoldsEventsBackUntilEveryDestinationIsReady) {
    Compose(true);
    _service->SendEvent("First", {});
    _service->SendEvent("Second", {});
    _scope.Start();
    _service->SendEvent("Third", {});
    // No frame has run since Start, so the mobile destination's answer cannot have arrived yet,
    // however fast its thread was.
    EXPECT_FALSE(_service->IsInitialized().Value());
    // The engine's journal stays empty too: one slow destination holds the events back from all of
    // them.
    EXPECT_THAT(Names("engine"), IsEmpty());

    // The mobile destination answers from a thread of its own; the news reaches the game in a later frame.
    ASSERT_TRUE(WaitUntilReady());
    _service->SendEvent("Fourth", {});

    for (const char* journal : {"attribution", "mobile", "engine"}) {
        EXPECT_THAT(Names(journal), ElementsAre("First", "Second", "Third", "Fourth")) << journal;
    }
    // The social destination writes its own activation entry when it starts, ahead of the events
    // that were held back.
    EXPECT_THAT(Names("social"), ElementsAre("ActivateApplication", "First", "Second", "Third", "Fourth"));
}

TEST_F(Analytics, OffAMobilePlatformOnlyTheMobileAndEngineDestinationsSend) {
    Compose(false);
    _scope.Start();
    ASSERT_TRUE(WaitUntilReady());
    _service->SendEvent("LevelStarted", {{"levelId", "Outskirts/Gate"}});

    // The activation is still written off a mobile platform; only the event sent through the
    // service is left out.
    EXPECT_THAT(Names("social"), ElementsAre("ActivateApplication"));
    EXPECT_THAT(Names("attribution"), IsEmpty());
    EXPECT_THAT(Names("mobile"), ElementsAre("LevelStarted"));
    EXPECT_THAT(Names("engine"), ElementsAre("LevelStarted"));
}

TEST_F(Analytics, EachDestinationGetsTheValuesItCanTake) {
    Compose(true);
    _scope.Start();
    ASSERT_TRUE(WaitUntilReady());
    _service->SendEvent("Values", {{"low", 2.5}, {"high", 3.5}, {"flag", true}, {"none", {}}, {"text", "a\"b"}});

    // Numbers only: halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, true
    // becomes 1 and a missing value 0. Text passes unchanged.
    EXPECT_EQ(Journal("mobile").at(0).second, R"({"low":2,"high":4,"flag":1,"none":0,"text":"a\"b"})");
    // Text only: true becomes "True" and a missing value an empty string.
    EXPECT_EQ(Journal("attribution").at(0).second,
              R"({"low":"2.5","high":"3.5","flag":"True","none":"","text":"a\"b"})");
    // Keeps each value's own type, with null for a missing one.
    EXPECT_EQ(Journal("engine").at(0).second, R"({"low":2.5,"high":3.5,"flag":true,"none":null,"text":"a\"b"})");
}

TEST_F(Analytics, WithoutDestinationsEventsAreDropped) {
    // Built without Compose and with an empty list of handlers. It reports that once and never
    // becomes initialised, so a caller must not wait for readiness here.
    AnalyticsService service({}, _world.GetScheduler());
    EXPECT_EQ(_world.Logs.Take("There are no analytics handlers to work with"), 1);
    service.SendEvent("Lost", {});
    _world.RunFrames(2);
    EXPECT_FALSE(service.IsInitialized().Value());
}

TEST_F(Analytics, EveryEventCarriesTheSharedHeader) {
    AnalyticsTools tools(_world.Settings(), _world.Get<DeviceId>(), *_world.Settings().Wall);
    const auto parameters = tools.GetAnalyticsDataHeader({{"level", 3}});
    // Three shared entries come first, in a fixed order, followed by the caller's own.
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].first, "appVersion");
    EXPECT_EQ(parameters[1], (std::pair<std::string, AnalyticsValue>("uid", _world.Get<DeviceId>().Text())));
    EXPECT_EQ(parameters[2], (std::pair<std::string, AnalyticsValue>("utc", "03/01/2025 00:00:00")));
    // A plain int is stored as a 64-bit integer, so the expected value has to be of that type to
    // compare equal.
    EXPECT_EQ(parameters[3], (std::pair<std::string, AnalyticsValue>("level", std::int64_t{3})));
    // No mission leaves only the separator between the two parts of the name.
    EXPECT_EQ(AnalyticsTools::GetFullMissionName(nullptr), "/");
}

TEST(EventJournal, StaysWithinItsSize) {
    Testing::TemporaryFolder folder;
    const DataFolder data(folder.Path());
    EventJournal journal(&data, "engine");
    const std::string filler(1000, 'x');
    // Each entry is over 1000 bytes, so 600 of them write more than 600,000. Every Append must
    // succeed, also the ones that make the journal start a new file.
    for (int event = 0; event < 600; ++event) ASSERT_TRUE(journal.Append("Event", {{"filler", filler}}));

    const auto file = folder / "analytics" / "engine.jsonl";
    EXPECT_LE(std::filesystem::file_size(file), EventJournal::MaxBytes);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), EventJournal::MaxBytes);
    // Together the two files hold more than one may, so a full journal is set aside as .old and
    // recent events survive the change. A missing file would make file_size throw.
    EXPECT_GT(std::filesystem::file_size(file) + std::filesystem::file_size(file.string() + ".old"),
              EventJournal::MaxBytes);
}

}  // namespace
}  // namespace Game
