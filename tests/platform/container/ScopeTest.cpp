/*
 * Checks the container that builds objects from their constructor parameters. Small services write
 * a letter to a shared journal when they are created, initialised, ticked and destroyed, so a
 * whole lifetime can be compared as one list. The other tests look at how each kind of parameter
 * is filled across a pair of nested scopes, and at the error text when a chain of needs can't be
 * met.
 */
#include <gmock/gmock.h>

#include "platform/container/Scope.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

struct Voice {
    virtual ~Voice() = default;
    virtual char Letter() const = 0;
};

/// Writes its creation and destruction into the journal.
template <char Name>
struct Service : Voice {
    explicit Service(Journal& journal) : Events(journal) { Note("new "); }
    ~Service() override { Note("end "); }
    char Letter() const override { return Name; }
    void Note(const char* what) { Events.push_back(what + std::string(1, Name)); }

    Journal& Events;
};

template <char Name>
struct Starter : Service<Name>, Initializable {
    // The base depends on the template parameter, so its Note is found in Initialize only through
    // this->.
    explicit Starter(Journal& journal) : Service<Name>(journal) {}
    void Initialize() override { this->Note("init "); }
};

// The references make X and Y prerequisites, and their order in the constructor, not the order of
// Add, decides that X is created first.
struct Ticking : Service<'T'>, Ticker {
    Ticking(Journal& journal, Service<'X'>&, const Service<'Y'>&) : Service(journal) {}
    void Tick() override { Note("tick "); }
};

TEST(Scope, CreatesTickersThenEagerBindingsInitialisesInOrderAndEndsInReverse) {
    Testing::TestWorld world;
    Journal journal;
    {
        // The block ends the scope before the last frames run, which shows that a destroyed scope
        // ticks no more.
        Scope scope(world.GetScheduler(), &world.Systems());
        scope.Share(journal);
        scope.Add<Starter<'A'>>();
        scope.Add<Service<'L'>>();
        scope.Add<Service<'E'>>().Eager();
        scope.Add<Ticking>();
        scope.Add<Service<'Y'>>();
        scope.Add<Service<'X'>>();
        scope.Add<Starter<'B'>>();
        scope.Start();
        // L is missing because nothing asks for it: it is neither eager nor initialisable nor a
        // parameter of another service. Initialising waits until all the others exist.
        EXPECT_THAT(journal, ElementsAre("new X", "new Y", "new T", "new A", "new E", "new B", "init A", "init B"));

        journal.clear();
        world.RunFrames();
        scope.SetTicksPaused(true);
        world.RunFrames();
        scope.SetTicksPaused(false);
    }
    world.RunFrames();
    // Three runs of frames give one tick: the second run is paused and the third comes after the
    // scope's end.
    EXPECT_THAT(journal, ElementsAre("tick T", "end B", "end E", "end A", "end T", "end Y", "end X"));
}

// Declared without a definition or a binding, so a pointer to it must be filled with null instead
// of failing.
struct Unbound;

struct Choir {
    Choir(All<Voice> voices, Named<int, "size"> size, Unbound* unbound, const Journal* journal, bool first, bool second,
          std::string title, Scope& scope)
        : Size(size),
          HasOptionals{unbound != nullptr, journal != nullptr},
          Flags{first, second},
          Title(title),
          Home(scope) {
        for (const Voice* voice : voices) Letters += voice->Letter();
    }

    std::string Letters;
    int Size;
    std::array<bool, 2> HasOptionals, Flags;
    std::string Title;
    Scope& Home;
};

TEST(Scope, FillsEveryKindOfParameter) {
    Testing::TestWorld world;
    Journal journal;
    // The inner scope is declared last and so destroyed first, while the outer scope it points to
    // still exists.
    Scope outer(world.GetScheduler(), nullptr), inner(world.GetScheduler(), &outer);
    outer.Share(journal);
    outer.Add<Service<'C'>>().As<Voice>();
    // A decoy without an id: the named parameter must pass it over and take 12.
    outer.Keep<int>(1);
    outer.Keep<int>(12).WithId("size");
    outer.Keep<std::string>("outer");
    inner.Keep<std::string>("inner");
    inner.Add<Service<'B'>>().AsAnyOf<Ticker, Voice>();
    inner.Add<Service<'A'>>().As<Voice>();
    // The two extra arguments fill the bool parameters in order; the container supplies the rest.
    inner.Add<Choir>(false, true);

    const Choir& choir = inner.Get<Choir>();
    // The inner scope's voices come first in the order they were added, B then A, followed by C
    // from the outer scope.
    EXPECT_EQ(choir.Letters, "BAC");
    EXPECT_EQ(choir.Size, 12);
    EXPECT_THAT(choir.HasOptionals, ElementsAre(false, true));
    EXPECT_THAT(choir.Flags, ElementsAre(false, true));
    EXPECT_EQ(choir.Title, "inner");
    EXPECT_EQ(&choir.Home, &inner);
    // Where one Voice is wanted and several are bound, the last one added to the nearest scope is
    // given, so A and not B.
    EXPECT_EQ(&inner.Get<Voice>(), &inner.Get<Service<'A'>>());
    EXPECT_EQ(outer.Find<Choir>(), nullptr);
}

struct Hen;
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(Egg&) {}
};
struct Farm {
    explicit Farm(Hen&) {}
};

TEST(Scope, NamesTheChainOfAMissingBindingOrACycle) {
    Testing::TestWorld world;
    Scope& scope = world.ProjectScope();
    // The pattern may match anywhere in the message, but its closing $ demands that the chain ends
    // with Farm, the type that was asked for.
    const auto failsWith = [&](const char* pattern) {
        EXPECT_THAT([&] { scope.Get<Farm>(); },
                    testing::ThrowsMessage<CompositionError>(testing::ContainsRegex(pattern)));
    };
    scope.Add<Farm>();
    scope.Add<Hen>();
    failsWith("No binding for .*Egg, needed by .*Hen, needed by .*Farm$");
    // Closes the loop: Farm needs Hen, Hen needs Egg, and Egg needs Hen again. The same scope is
    // asked once more, so the failed attempt before must leave it usable.
    scope.Add<Egg>();
    failsWith("cycle .*Hen, needed by .*Egg, needed by .*Hen, needed by .*Farm$");
}

}  // namespace
}  // namespace Platform
