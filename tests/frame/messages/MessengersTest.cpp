/*
 * Drives the message bus with small test events and reads the result from a string of listener
 * names and damage numbers. A Board ties one bus to four listeners that write to the same string,
 * and a listener can run a hook in the middle of a delivery to end or add subscriptions. The tests
 * use this to pin down who is called when the list changes during a walk, how handlers and message
 * types are told apart, and what a delivery does about exceptions and memory.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "frame/messages/GameMessages.h"
#include "frame/messages/Messengers.h"
#include "support/platform/Allocations.h"

namespace Game {
namespace {

struct Hit : IGameEvent {
    int Damage = 0;
};
// Adds nothing to Hit; it exists to be a different static type that still converts to Hit.
struct HeavyHit : Hit {};
struct Noise : IGameEvent {};

/// Records who heard what, and does to the bus whatever a test asks of it.
struct Listener {
    std::string Name;
    std::string* Heard;
    // Runs after the note is written, so a listener that ends itself is still heard in that round.
    std::function<void()> OnHeard;
    Subscription Own;

    void OnHit(const Hit& hit) {
        *Heard += Name + std::to_string(hit.Damage);
        if (OnHeard) OnHeard();
    }
};

// The listeners hold the address of this board's own heard, so a Board must not be copied or
// moved; a copy would write to the first one's string.
struct Board {
    GameMessenger bus;
    std::string heard;
    Listener a{"a", &heard}, b{"b", &heard}, c{"c", &heard}, d{"d", &heard};

    void SubscribeAll() {
        // Subscribes in the order a, b, c, which is the order the expected strings rely on; d is
        // left for tests that add a handler later.
        for (Listener* listener : {&a, &b, &c}) listener->Own = bus.Subscribe<Hit>(listener, &Listener::OnHit);
    }
    void Raise(int damage) {
        Hit hit;
        hit.Damage = damage;
        bus.RaiseEvent(hit);
    }
};

struct BusTest : testing::Test, Board {};

TEST(Bus, WalksOnlyTheHandlersPresentAtTheStartAndStillSubscribed) {
    struct Case {
        const char* change;
        std::function<void(Board&)> arrange;
        const char* expected;
    };
    // In an expected string, the part before the bar is the delivery with damage 1, during which
    // the change happens, and the part after it is the next delivery with damage 2. So "a1c1|a2c2"
    // means that b, ended by a, was skipped at once and stayed away.
    const Case cases[] = {
        {"first ends itself", [](Board& t) { t.a.OnHeard = [&t] { t.a.Own.End(); }; }, "a1b1c1|b2c2"},
        {"first ends the second", [](Board& t) { t.a.OnHeard = [&t] { t.b.Own.End(); }; }, "a1c1|a2c2"},
        // The last one, or the running one together with the next: the walk neither calls nor overruns them.
        {"first ends the last", [](Board& t) { t.a.OnHeard = [&t] { t.c.Own.End(); }; }, "a1b1|a2b2"},
        {"second ends itself and the last",
         [](Board& t) {
             t.b.OnHeard = [&t] {
                 t.b.Own.End();
                 t.c.Own.End();
             };
         },
         "a1b1|a2"},
        {"last ends itself and the first",
         [](Board& t) {
             t.c.OnHeard = [&t] {
                 t.c.Own.End();
                 t.a.Own.End();
             };
         },
         "a1b1c1|b2"},
        {"first ends the last and adds one after it",
         [](Board& t) {
             t.a.OnHeard = [&t] {
                 t.c.Own.End();
                 t.d.Own = t.bus.Subscribe<Hit>(&t.d, &Listener::OnHit);
                 // Keeps the second round from subscribing d again. It also destroys the running
                 // lambda with its captured t, so it has to be the last statement.
                 t.a.OnHeard = nullptr;
             };
         },
         "a1b1|a2b2d2"},
        {"first adds one at the end",
         [](Board& t) {
             t.a.OnHeard = [&t] {
                 t.d.Own = t.bus.Subscribe<Hit>(&t.d, &Listener::OnHit);
                 t.a.OnHeard = nullptr;
             };
         },
         "a1b1c1|a2b2c2d2"},
        {"first adds one ahead",
         [](Board& t) {
             t.a.OnHeard = [&t] {
                 // The last argument puts d at the front of the list. The walk under way doesn't
                 // go back for it, so d is first heard in round 2.
                 t.d.Own = t.bus.Subscribe<Hit>(&t.d, &Listener::OnHit, true);
                 t.a.OnHeard = nullptr;
             };
         },
         "a1b1c1|d2a2b2c2"},
        {"a nested delivery runs to its end at once",
         [](Board& t) {
             t.a.OnHeard = [&t] {
                 Board& board = t;  // The handler is gone after the next line.
                 board.a.OnHeard = nullptr;
                 // Raised from inside a's handler: a1 is already noted, all three hear 9, and then
                 // the outer walk goes on with b1 and c1.
                 board.Raise(9);
             };
         },
         "a1a9b9c9b1c1|a2b2c2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // A fresh board for each case, so that no subscription or hook carries over.
        Board t;
        t.SubscribeAll();
        test.arrange(t);
        t.Raise(1);
        t.heard += "|";
        t.Raise(2);
        EXPECT_EQ(t.heard, test.expected);
    }
}

TEST_F(BusTest, KnowsAHandlerByItsObjectAndMethod) {
    a.Own = bus.Subscribe<Hit>(&a, &Listener::OnHit);
    Subscription again = bus.Subscribe<Hit>(&a, &Listener::OnHit);
    // The same object and method are already subscribed, so the second request gives an empty
    // Subscription and a hears each hit once.
    EXPECT_FALSE(again);
    b.Own = bus.Subscribe<Hit>(&b, &Listener::OnHit);
    Raise(1);
    EXPECT_EQ(heard, "a1b1");

    // Ending twice, or the empty duplicate, takes away nothing more.
    again.End();
    b.Own.End();
    b.Own.End();
    Raise(2);
    EXPECT_EQ(heard, "a1b1a2");
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 1);
}

TEST_F(BusTest, KeysByTheTypeNamedNotTheObjectPassed) {
    a.Own = bus.Subscribe<Hit>(&a, &Listener::OnHit);
    int heavy = 0, noises = 0;
    Subscription onHeavy = bus.Subscribe<HeavyHit>([&] { ++heavy; });
    Subscription onNoise = bus.Subscribe<Noise>([&](const Noise&) { ++noises; });

    HeavyHit hit;
    hit.Damage = 5;
    // Naming Hit explicitly reaches a but not the HeavyHit handler; the next call deduces HeavyHit
    // and does the reverse. That is why a is heard just once.
    bus.RaiseEvent<Hit>(hit);
    bus.RaiseEvent(hit);
    bus.RaiseEvent<Noise>();
    EXPECT_EQ(heard, "a5");
    EXPECT_EQ(heavy, 1);
    EXPECT_EQ(noises, 1);

    // Each view type shown is a message of its own.
    struct Popup {};
    struct Toast {};
    int popups = 0;
    Subscription onPopup = bus.Subscribe<ViewShown<Popup>>([&] { ++popups; });
    bus.RaiseEvent(ViewShown<Toast>());
    bus.RaiseEvent(ViewShown<Popup>());
    EXPECT_EQ(popups, 1);
}

TEST_F(BusTest, AnExceptionLeavesTheDeliveryAndTheNextOneCallsAll) {
    SubscribeAll();
    bool fail = true;
    a.OnHeard = [&] {
        // exchange clears the flag before the throw, so the second delivery goes through.
        if (std::exchange(fail, false)) throw std::runtime_error("broken");
    };
    EXPECT_THROW(Raise(1), std::runtime_error);
    Raise(2);
    // The exception cut the first walk short after a, so b and c have no entry for 1, yet the bus
    // still serves all three in the next round.
    EXPECT_EQ(heard, "a1a2b2c2");
}

TEST_F(BusTest, DeliversWithoutAllocating) {
    SubscribeAll();
    int plain = 0;
    Subscription lambda = bus.Subscribe<Hit>([&](const Hit& hit) { plain += hit.Damage; });
    Raise(0);
    // Room for all the notes, so that growth of the string isn't counted: 6 characters so far and
    // 4 in each of the 10 rounds, as c is ended before its turn.
    heard.reserve(256);
    // Also when a handler ends another during the walk.
    b.OnHeard = [this] { c.Own.End(); };
    EXPECT_EQ(Testing::AllocationsIn([&] {
                  for (int round = 0; round < 10; ++round) Raise(1);
                  bus.RaiseEvent<Noise>();
              }),
              0u);
    // The first Raise carried 0, so the sum is just the ten rounds of damage 1.
    EXPECT_EQ(plain, 10);
}

}  // namespace
}  // namespace Game
