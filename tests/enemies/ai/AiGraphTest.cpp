/*
 * Checks from both sides that a graph uses only what its modules bring: the shipped graphs load
 * and hold exactly their modules' parameters, while small faulty graphs are refused with a message
 * that names the problem. Both tests load through the assets of a battle world, and the second
 * first puts its graphs there.
 */
#include <gmock/gmock.h>

#include "enemies/ai/AiGraph.h"
#include "platform/assets/Assets.h"
#include "support/game/BattleWorld.h"

namespace Game::AiResearch {
namespace {

using testing::HasSubstr;

TEST(AiGraph, EveryShippedGraphNamesOnlyWhatItsModulesBind) {
    Testing::BattleWorld world;
    const auto graphs = world.GetAssets().List("ai");
    // Without this an empty listing would pass, as the loop would have nothing to check.
    ASSERT_GE(graphs.size(), 3u);
    for (const std::string& address : graphs) {
        SCOPED_TRACE(address);
        // Loading is itself part of the check, since a graph that names an unbound action or an
        // unknown parameter throws here.
        const auto graph = world.GetAssets().Load<AiGraph>(address);
        ASSERT_NE(graph->Machine, nullptr);
        // Every parameter comes from a module, with the kind that module writes.
        for (const auto& parameter : graph->Vocabulary.Parameters) {
            const auto index = graph->Machine->FindParameter(parameter.ParameterName);
            ASSERT_TRUE(index.has_value()) << parameter.ParameterName;
            EXPECT_EQ(graph->Machine->Parameters[*index].Kind, parameter.ParameterType) << parameter.ParameterName;
        }
        // Names are gathered in a set because the vocabulary may list one twice, and two entries
        // of one name make one parameter. As each name was found above, equal counts mean that the
        // machine has no parameter beyond them.
        EXPECT_EQ(graph->Machine->Parameters.size(), [&] {
            std::set<std::string_view> names;
            for (const auto& parameter : graph->Vocabulary.Parameters) names.insert(parameter.ParameterName);
            return names.size();
        }());
    }
}

TEST(AiGraph, RefusesAGraphThatNamesWhatNoModuleOfItProvides) {
    const struct {
        const char* Graph;
        const char* Problem;
    } cases[] = {
        // A kind of another module.
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"behaviours": [
             {"type": "SimpleActionsBehaviour", "ActionsEnter": ["GetPatrolPoint"]}]}}})",
         "no module of this graph binds this action"},
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"behaviours": [
             {"type": "StateActionsBehaviour", "Actions": ["StayHideIdle"]}]}}})",
         "no module of this graph binds this action"},
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"behaviours": [{"type": "ChooseBossWeapon"}]}}})",
         "no module of this graph switches weapons"},
        // A parameter of another module, and one of nobody.
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"to": ["b if weaponLoaded"]}, "b": {}}})",
         "no parameter \"weaponLoaded\""},
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"to": ["b if angry"]}, "b": {}}})",
         "no parameter \"angry\""},
        // Parameters are the modules' to bring.
        {R"({"modules": ["AiBasicModule"], "parameters": {"x": "Bool"}, "states": {"a": {}}})",
         "the modules bring the parameters"},
        // A kind that is no kind at all.
        {R"({"modules": ["AiBasicModule"], "states": {"a": {"behaviours": [
             {"type": "SimpleActionsBehaviour", "ActionsExit": ["Dance"]}]}}})",
         "Dance"},
    };
    Testing::BattleWorld world;
    int number = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Graph);
        // A fresh name for each case makes each load read its own text. The file goes in as
        // ai/Faulty1.json but is asked for as Faulty1.
        const std::string name = fmt::format("Faulty{}", ++number);
        world.GetAssets().Provide("ai/" + name + ".json", each.Graph);
        try {
            world.GetAssets().Load<AiGraph>(name);
            // Reached only if the load did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.Problem));
            EXPECT_THAT(error.what(), HasSubstr("Faulty"));
        }
    }
}

}  // namespace
}  // namespace Game::AiResearch
