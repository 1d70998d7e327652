// One test for each rule of lifetime in docs/platform.md.
#include <gmock/gmock.h>

#include "platform/scene/Installer.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Action = std::function<void()>;

/// Does what a test tells it to.
struct Puppet : Component {
    ~Puppet() override { Do(WhenFreed); }
    void OnFrame() override { Do(EachFrame); }
    void OnDestroy() override { Do(WhenDestroyed); }
    // Hooks that a test leaves unset are empty, and calling an empty std::function would throw.
    static void Do(const Action& action) {
        if (action) action();
    }

    Action EachFrame, WhenDestroyed, WhenFreed;
};

// Speaks when it is destroyed, which makes the moment of freeing visible in the journal. It is
// built in place or through a shared pointer, because a copy would speak a second time. Say must
// not be empty.
struct Farewell {
    explicit Farewell(Action say) : Say(std::move(say)) {}
    ~Farewell() { Say(); }
    Action Say;
};

// Waits before the first call, so starting it never runs the action inline. It has no end of its
// own and stops only when its subscription or owner ends it. The action is taken by value so that
// it lives as long as the routine.
Routine Repeat(Action action) {
    while (true) {
        co_await NextFrame();
        action();
    }
}

class Lifetime : public testing::Test {
protected:
    Puppet& NewPuppet(Object* parent = nullptr) { return world.NewObject("Puppet", parent).Add<Puppet>(); }
    Action Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // Declared before world, so it is destroyed after it and can still take notes written while
    // the world is torn down.
    std::vector<std::string> journal;
    Testing::TestWorld world;
};

TEST_F(Lifetime, AnOwnerEndsWhatItOwnsTellingParentsFirstAndEndingInnerScopesFirst) {
    Puppet& parent = NewPuppet();
    Puppet& child = NewPuppet(&parent.GetObject());
    Puppet& rescued = NewPuppet(&parent.GetObject());
    Scope& outer = parent.GetObject().OwnScope(world.ProjectScope());
    outer.Keep<Farewell>(Note("first service"));
    outer.Keep<Farewell>(Note("second service"));
    child.GetObject().OwnScope(outer).Keep<Farewell>(Note("inner service"));
    parent.WhenDestroyed = [&] {
        journal.push_back("parent told");
        // Moving out from under the parent while it is being destroyed saves this object, which is
        // why "rescued told" is missing from the journal.
        rescued.GetObject().SetParent(&world.Root());
    };
    child.WhenDestroyed = Note("child told");
    child.WhenFreed = Note("child freed");
    rescued.WhenDestroyed = Note("rescued told");

    world.LoadSceneJson("{}");
    // Services of one scope go in the reverse order of their making, after those of the scope
    // inside it. Components are freed last, so they can still use the services when told.
    EXPECT_THAT(journal, ElementsAre("parent told", "child told", "inner service", "second service", "first service",
                                     "child freed"));
}

TEST_F(Lifetime, AHandleTurnsEmptyWhenItsTargetGoes) {
    Puppet& kept = NewPuppet();
    const Handle<Component> removed = &kept.GetObject().Add<Puppet>();
    const Handle<Puppet> destroyed = &NewPuppet();
    // The handle has to be empty already when the destructor of its target runs, so nobody can
    // reach a half-destroyed component through it.
    destroyed->WhenFreed = [&] { EXPECT_FALSE(destroyed); };

    removed->Remove();
    destroyed->GetObject().Destroy();
    // Remove and Destroy only mark their targets; the handles hold until the frame has run.
    EXPECT_TRUE(removed && destroyed);
    world.RunFrames();
    EXPECT_FALSE(removed || destroyed);
    EXPECT_EQ(kept.GetObject().ComponentCount(), 1);
}

TEST_F(Lifetime, SubscriptionsTimersAndRoutinesEndWithTheirOwner) {
    Stream<> stream;
    Puppet& puppet = NewPuppet();
    puppet.Own(stream.Subscribe(Note("stream")));
    // The test keeps this subscription to the end, so when the timer falls silent later, it is the
    // owner's destruction that stopped it.
    const Subscription timer = puppet.Every(0, Note("timer"));
    puppet.Run(Repeat(Note("routine")));
    const auto frame = [&] {
        journal.clear();
        world.RunFrames();
        stream.Emit();
        return journal;
    };

    EXPECT_THAT(frame(), ElementsAre("timer", "routine", "stream"));
    // Switching the object off ends its routine for good, while the timer and the stream
    // subscription survive.
    puppet.GetObject().SetActive(false);
    puppet.GetObject().SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("timer", "stream"));
    puppet.GetObject().Destroy();
    // Destroy takes effect during this frame, so only the next one is checked for silence.
    frame();
    EXPECT_THAT(frame(), ElementsAre());

    Subscription orphan = Stream<>().Subscribe([] {});
    EXPECT_FALSE(orphan);
    orphan.End();
}

TEST_F(Lifetime, NothingIsFreedUnderRunningCode) {
    // Each callback ends itself, and then goes on to use what only it holds.
    const auto selfEnding = [this](Action end) -> Action {
        // The callback alone owns held. If end freed the callback while it runs, "freed" would be
        // noted before "returned", and the line after end would read a dead capture.
        return [this, end, held = std::make_shared<Farewell>(Note("freed"))] {
            end();
            journal.push_back(held ? "returned" : "lost");
        };
    };
    const auto expectReturnedThenFreed = [this] {
        world.RunFrames(3);
        // Emptying the journal here lets the next case start afresh.
        EXPECT_THAT(std::exchange(journal, {}), ElementsAre("returned", "freed"));
    };

    auto stream = std::make_unique<Stream<>>();
    // Destroys the stream in the middle of its own Emit, which must then neither touch it again
    // nor go on to the next handler.
    Subscription own = stream->Subscribe(selfEnding([&] { stream.reset(); }));
    const Subscription next = stream->Subscribe(Note("called on a dead stream"));
    stream->Emit();
    expectReturnedThenFreed();

    own = world.GetScheduler().Every(0, selfEnding([&] { own.End(); }));
    expectReturnedThenFreed();

    own = world.GetScheduler().Run(Repeat(selfEnding([&] { own.End(); })));
    expectReturnedThenFreed();

    Puppet& puppet = NewPuppet();
    puppet.EachFrame = selfEnding([&] {
        puppet.GetObject().Destroy();
        // The list of per-frame calls grows while it is walked.
        for (int count = 0; count < 100; ++count) NewPuppet();
    });
    expectReturnedThenFreed();

    // The only reference is handed over here, yet the note written after this call has to come
    // before the release.
    world.ReleaseLater(std::make_shared<Farewell>(Note("freed")));
    journal.push_back("returned");
    expectReturnedThenFreed();
}

TEST_F(Lifetime, AGuardedCallbackDoesNothingOnceItsOwnerHasGone) {
    Puppet& puppet = NewPuppet();
    // The callback holds a plain reference to the puppet, so the second call would read a freed
    // object if Guard did not stop it.
    const std::function<void(int)> callback =
        Guard(&puppet, [&](int) { journal.push_back(puppet.GetObject().Name()); });
    callback(1);
    world.LoadSceneJson("{}");
    callback(2);
    EXPECT_THAT(journal, ElementsAre("Puppet"));
}

struct Counter : Ticker, FixedTicker {
    void Tick() override { Count.Set(Count.Value() + 1); }
    void FixedTick() override { ++Steps; }

    Property<int> Count;
    int Steps = 0;
};

TEST_F(Lifetime, AWarmFrameAllocatesNothing) {
    world.ProjectScope().Add<Counter>();
    world.ProjectScope().Start();
    const Counter& counter = world.ProjectScope().Get<Counter>();
    Puppet& puppet = NewPuppet();
    Object& blinker = NewPuppet(&puppet.GetObject()).GetObject();
    int heard = 0;
    puppet.Own(counter.Count.Changed().Subscribe([&] { ++heard; }));
    puppet.Own(puppet.Every(0.1f, [&] { blinker.SetActive(!blinker.IsActive()); }));
    puppet.Run(Repeat([&] { puppet.GetObject().SetPosition(blinker.Position() + WorldUp); }));

    // A first second lets buffers grow to their working size; only the second one is measured.
    world.RunSeconds(1);
    EXPECT_EQ(Testing::AllocationsIn([&] { world.RunSeconds(1); }), 0);
    // Proves that the counter does notice allocations, so the zero above means something.
    EXPECT_GT(Testing::AllocationsIn([&] { NewPuppet(); }), 0);
    // Two seconds at 60 frames each give 120 changes, and the fixed steps come to 50 a second.
    EXPECT_EQ(heard, 120);
    EXPECT_EQ(counter.Steps, 100);
}

}  // namespace
}  // namespace Platform
