/*
 * Drives a state machine through states that write their enter, exit and dispose calls into one
 * shared string. The fixture hands the machine a search and an attack state; the tests then switch
 * by type and compare the string, the current state or the thrown error. Since the whole string is
 * compared, the order of the calls is pinned along with their arguments.
 */
#include <gtest/gtest.h>

#include "frame/states/StateMachine.h"
#include "support/platform/LogCapture.h"

namespace Game {
namespace {

/// The owner's base of its states; each writes what happens to it.
struct Step : State<Step> {
    explicit Step(std::string& journal) : Journal(journal) {}
    virtual const char* Name() const = 0;
    // The first state entered gets a null previous. An argument must hold an int, or any_cast
    // throws.
    void OnEnter(Step* previous, const std::any& arg) override {
        Journal += fmt::format("enter {} from {}", Name(), previous ? previous->Name() : "none");
        if (arg.has_value()) Journal += fmt::format(" with {}", std::any_cast<int>(arg));
        Journal += "; ";
    }
    void OnExit(Step* next) override { Journal += fmt::format("exit {} to {}; ", Name(), next->Name()); }
    void Dispose() override { Journal += fmt::format("dispose {}; ", Name()); }
    std::string& Journal;
};
struct Search : Step {
    using Step::Step;
    const char* Name() const override { return "search"; }
};
struct Attack : Step {
    using Step::Step;
    const char* Name() const override { return "attack"; }
};
struct Death : Step {
    using Step::Step;
    const char* Name() const override { return "death"; }
};

struct Machine : testing::Test {
    Machine() {
        std::vector<std::unique_ptr<Step>> states;
        states.push_back(std::make_unique<Search>(journal));
        states.push_back(std::make_unique<Attack>(journal));
        machine.SetStates(std::move(states), true);
    }
    // Declared before the machine, so it outlives the states that hold a reference to it.
    std::string journal;
    Testing::LogCapture logs;
    StateMachine<Step> machine;
};

TEST_F(Machine, EntersAndLeavesStatesWithTheirNeighbours) {
    machine.SetState<Search>();
    machine.SetState<Attack>(7);
    EXPECT_EQ(journal, "enter search from none; exit search to attack; enter attack from search with 7; ");
    EXPECT_EQ(machine.CurrentState()->GetStateMachine(), &machine);
    EXPECT_TRUE(machine.CurrentState()->Active());

    journal.clear();
    // Asking for the current state again is refused with a log line and no calls; the true below
    // forces the exit and enter.
    machine.SetState<Attack>();
    EXPECT_EQ(journal, "");
    EXPECT_EQ(logs.Take("Trying to change state from Attack to the same(Attack)"), 1);
    machine.SetState<Attack>({}, true);
    EXPECT_EQ(journal, "exit attack to attack; enter attack from attack; ");
}

TEST_F(Machine, RefusesAnUnknownStateAndKeepsTheCurrentOne) {
    machine.SetState<Search>();
    EXPECT_THROW(
        {
            try {
                machine.SetState<Death>();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Unknown state with type Death");
                // Rethrown so that the outer check still sees the exception's type.
                throw;
            }
        },
        std::logic_error);
    EXPECT_STREQ(machine.CurrentState()->Name(), "search");
}

TEST_F(Machine, NewStatesDisposeTheOldOnesInOrderAndKeepTheCurrent) {
    machine.SetState<Search>();
    Step* old = machine.CurrentState();
    std::vector<std::unique_ptr<Step>> states;
    states.push_back(std::make_unique<Death>(journal));
    states.push_back(std::make_unique<Search>(journal));
    journal.clear();
    // Disposed does not mean left: the old search stays current until the next switch, and the
    // test still reads it after that.
    machine.SetStates(std::move(states), true);
    EXPECT_EQ(journal, "dispose search; dispose attack; ");
    EXPECT_EQ(machine.CurrentState(), old);

    machine.SetState<Death>();
    EXPECT_FALSE(old->Active());
    EXPECT_TRUE(machine.CurrentState()->Active());
}

}  // namespace
}  // namespace Game
