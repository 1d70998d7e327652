/*
 * Runs the web client against a loopback server and checks its replies, its failures, the length
 * of its frames and what happens to an abandoned request. Fetch sends one request, then alternates
 * world frames with short real sleeps until the callback has filled the reply. The server answers
 * by path and also records what reached it, which the tests read back to check the sending side.
 * The last test needs no server: it maps sets of network links to a reachability.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/web/WebClient.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/TestWorld.h"
#include "support/platform/Timing.h"

namespace Platform {
namespace {

using Fault = Testing::LoopbackServer::Fault;
using RealClock = std::chrono::steady_clock;
using testing::HasSubstr;

class Web : public testing::Test {
protected:
    /// Plays frames until the reply comes, for at most five seconds of real time.
    std::optional<WebReply> Fetch(const WebRequest& request) {
        std::optional<WebReply> reply;
        // Declared after the optional its callback writes to by reference, so it is destroyed
        // first when Fetch returns, after a timeout too.
        const Subscription sending = web.Send(request, [&](const WebReply& received) { reply = received; });
        EXPECT_FALSE(reply) << "answered inside Send";
        // Gives up by returning an empty optional, so a caller asserts on the result before
        // reading it.
        for (const auto end = RealClock::now() + std::chrono::seconds(5); !reply && RealClock::now() < end;) {
            world.RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reply;
    }

    Testing::LoopbackServer server;
    Testing::TestWorld world;
    // Taken from the world, which must therefore stay declared above it.
    WebClient& web = world.Get<WebClient>();
};

TEST_F(Web, SendsQueriesAndFormsAndHandsOverTheReply) {
    server.Answer("/profile/version", {.Body = "7"});
    // Unescaped, the value would split at the ampersand into device_id "a b" and a second field c
    // with "d". The single pair the server is checked for below shows that it travelled whole.
    const auto got = Fetch({.Url = server.Url("/profile/version?") + EncodeForm({{"device_id", "a b&c=d"}})});
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->Succeeded);
    EXPECT_EQ(got->Status, 200);
    EXPECT_EQ(got->Text, "7");

    server.Answer("/profile/save", {.Body = "ok"});
    // Quotes, non-ASCII letters and more than 64 KiB in one field must all reach the server
    // unchanged.
    const std::string profile = R"({"name": "Ада", "gold": 100})" + std::string(64 * 1024, ' ');
    // Only the form makes this a POST; the request above, without one, is recorded as a GET.
    const auto saved =
        Fetch({.Url = server.Url("/profile/save"), .Form = FormFields{{"data", profile}, {"version", "8"}}});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Text, "ok");

    const auto version = server.Received("/profile/version");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].Method, "GET");
    EXPECT_THAT(version[0].Fields, testing::ElementsAre(testing::Pair("device_id", "a b&c=d")));
    const auto save = server.Received("/profile/save");
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0].Method, "POST");
    EXPECT_THAT(save[0].Fields, testing::ElementsAre(testing::Pair("data", profile), testing::Pair("version", "8")));
}

TEST_F(Web, ReportsEveryWayOfFailing) {
    // The limit is inclusive: a body of 1000 bytes succeeds, one of 1001 fails.
    constexpr std::size_t limit = 1000;
    server.Answer("/full", {.Body = std::string(limit, 'x')});
    server.Answer("/over", {.Body = std::string(limit + 1, 'x')});
    server.Answer("/flood", {.Misbehaviour = Fault::Flood});
    server.Answer("/reset", {.Misbehaviour = Fault::Reset});
    server.Answer("/hang", {.Misbehaviour = Fault::Hang});
    server.Answer("/broken", {.Body = "sorry", .Status = 500});
    server.Answer("/moved", {.Status = 302, .RedirectTo = "/full"});
    server.Answer("/away", {.Status = 302, .RedirectTo = "file:///etc/hostname"});
    const struct {
        const char* Path;
        bool Post;
        bool Succeeded;
        // Kept apart from success: a reply that grows too long fails although its status was 200,
        // and one that never begins has status 0.
        int Status;
        // Looked for anywhere in the reply's text, so a fragment will do: "imeout" leaves the case
        // of the first letter open.
        const char* Says;
    } cases[] = {
        {"/full", false, true, 200, "xxx"},
        {"/over", false, false, 200, "over 1000 bytes"},
        {"/flood", false, false, 200, "over 1000 bytes"},
        {"/reset", false, false, 200, ""},
        {"/hang", false, false, 0, "imeout"},
        {"/nowhere", false, false, 404, "HTTP status 404"},
        {"/broken", false, false, 500, "HTTP status 500"},
        {"/moved", false, true, 200, "xxx"},
        // A form is never sent on to another address, nor anything to another protocol.
        {"/moved", true, false, 302, "HTTP status 302"},
        {"/away", false, false, 302, ""},
    };
    for (const auto& [path, post, succeeded, status, says] : cases) {
        const auto started = RealClock::now();
        const auto got = Fetch({.Url = server.Url(path),
                                .Form = post ? std::optional<FormFields>(FormFields{{"a", "b"}}) : std::nullopt,
                                .Timeout = 0.3f,
                                .MaxReplyBytes = limit});
        ASSERT_TRUE(got) << path;
        EXPECT_EQ(got->Succeeded, succeeded) << path;
        EXPECT_EQ(got->Status, status) << path;
        EXPECT_THAT(got->Text, HasSubstr(says)) << path;
        // Holds the hanging path to its own 0.3 second timeout, well before Fetch would give up at
        // five.
        EXPECT_LT(RealClock::now() - started, std::chrono::seconds(2)) << path;
    }
    // Refused as a first address too, not only as a redirect's target, and still answered after
    // Send has returned, as Fetch expects.
    EXPECT_THAT(Fetch({.Url = "file:///etc/hostname"})->Text, HasSubstr("Unsupported protocol"));
}

TEST_F(Web, NeverMakesAFrameWaitAndCanBeAbandoned) {
    server.Answer("/hang", {.Misbehaviour = Fault::Hang});
    server.Answer("/quick", {.Body = "1"});
    int replies = 0;
    Subscription hanging = web.Send({.Url = server.Url("/hang")}, [&](const WebReply&) { ++replies; });
    Subscription abandoned = web.Send({.Url = server.Url("/quick")}, [&](const WebReply&) { ++replies; });
    // Ended before any frame has run, so the request must not even reach the server, as the last
    // check confirms.
    abandoned.End();

    for (int frame = 0; frame < 50; ++frame) {
        const auto started = RealClock::now();
        world.RunFrames();
        EXPECT_LT(RealClock::now() - started, std::chrono::milliseconds(250) * Testing::TimingSlack());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Fifty frames on, the request is still open, neither answered nor dropped.
    EXPECT_TRUE(hanging);
    hanging.End();
    // One more frame after the end gives a late callback the chance to show up in the count.
    world.RunFrames();
    EXPECT_EQ(replies, 0);
    EXPECT_TRUE(server.Received("/quick").empty());
}

TEST(Reachability, ComesFromTheRunningLinksWithAnAddress) {
    // Against the cable's flags, "lo" differs in the second, "eth1" in the first and "wlan0" in
    // the third, and each of these alone rules a link out. The modem and the phone have the
    // cable's very flags, so only their names mark them as carrier links.
    const NetworkLink loopback{"lo", true, true, true}, cable{"eth0", true, false, true},
        modem{"wwan0", true, false, true}, phone{"rmnet_data0", true, false, true},
        unplugged{"eth1", false, false, true}, bare{"wlan0", true, false, false};
    const struct {
        std::vector<NetworkLink> Links;
        Reachability Expected;
    } cases[] = {
        {{}, Reachability::None},
        {{loopback, unplugged, bare}, Reachability::None},
        {{loopback, cable}, Reachability::LocalNetwork},
        {{modem}, Reachability::CarrierNetwork},
        {{phone, loopback}, Reachability::CarrierNetwork},
        {{modem, cable}, Reachability::LocalNetwork},
    };
    // In the last case the cable wins although the modem is listed first.
    for (const auto& [links, expected] : cases) EXPECT_EQ(ReachabilityOf(links), expected) << links.size();
}

}  // namespace
}  // namespace Platform
