/*
 * Composes the whole project with two extra participants, a and b, and checks which lifecycle
 * calls reach them and in what order. Bus messages, pausing the app and the passing of game time
 * are the triggers, and the participants append what they hear to one shared journal string that
 * the tests compare. A third participant lives in the scene's scope and has to stay silent
 * throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/lifecycle/GameMessengerEventsBinder.h"
#include "frame/messages/GameMessages.h"
#include "platform/scene/Installer.h"
#include "records/PlayerData.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

/// Writes down every call it gets.
struct Participant : IReset, IPlayerDataInitializer, IEverySecond, IApplicationPause, IPlayerDataLoadCompleteHandler {
    // The journal is held by reference and shared, so its text shows the order of calls across
    // participants, and it has to outlive them.
    Participant(std::string name, std::string& journal) : Name(std::move(name)), Journal(journal) {}

    void Reset() override { Journal += Name + ".reset "; }
    // Appends a digit to the number already in the record, so the result tells both the order and
    // that one record was passed on: from 0, a makes 0 * 10 + 1 = 1 and b makes 1 * 10 + 2 = 12.
    void SavePlayerData(PlayerData& playerData) override {
        Journal += Name + ".save ";
        // A field that none of the game's own sections writes.
        playerData.PolicyVersionAccepted = playerData.PolicyVersionAccepted * 10 + (Name == "a" ? 1 : 2);
    }
    void LoadPlayerData(const PlayerData& playerData) override {
        Journal += Name + ".load(" + std::to_string(playerData.PolicyVersionAccepted) + ") ";
    }
    void EverySecond() override { Journal += Name + ".second "; }
    void Paused(bool paused) override { Journal += Name + (paused ? ".away " : ".back "); }
    void OnPlayerDataLoaded() override { Journal += Name + ".loaded "; }

    std::string Name;
    std::string& Journal;
};

/// A scene's own participant, which the project's fan-out must leave alone.
class SceneInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<Participant>(std::string("scene"), *Journal).As<IReset, IEverySecond>().Eager();
    }
    // Static because the installer is created from scene JSON, which can't carry a pointer.
    // Compose sets it before loading the scene, as InstallBindings dereferences it.
    static inline std::string* Journal = nullptr;
    FIELDS(SceneInstaller, (Installer));
};

struct Lifecycle : testing::Test {
    // Runs as the initialiser of composed, after world and journal exist and before bus is fetched
    // from the finished project scope. The participants are bound before ComposeProject, and b
    // takes on just two of the interfaces, so it is missing from the other calls.
    bool Compose() {
        Scope& project = world.ProjectScope();
        project.Add<Participant>(std::string("a"), journal)
            .As<IReset, IPlayerDataInitializer, IEverySecond, IApplicationPause, IPlayerDataLoadCompleteHandler>();
        project.Add<Participant>(std::string("b"), journal).As<IReset, IPlayerDataInitializer>();
        Installers::ComposeProject(world, {});
        SceneInstaller::Journal = &journal;
        world.Types().Add<SceneInstaller>();
        world.LoadSceneJson(R"({"components": {"SceneInstaller": {}}})");
        // The game loads its profile as it starts, the built-in one here as the device has none, before any save.
        EXPECT_THAT(std::exchange(journal, ""), testing::StartsWith("a.load(-1) b.load(-1) "));
        return true;
    }

    Testing::TestWorld world;
    std::string journal;
    bool composed = Compose();
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
};

TEST_F(Lifecycle, CallsTheProjectsParticipantsInBindingOrderWithOneRecord) {
    PlayerData profile;
    profile.PolicyVersionAccepted = 0;
    bus.RaiseEvent(ResetGameRequest());
    bus.RaiseEvent(SavePlayerData(&profile));
    EXPECT_EQ(profile.PolicyVersionAccepted, 12);
    bus.RaiseEvent(LoadPlayerData(&profile));
    bus.RaiseEvent(PlayerProfileLoaded());
    world.App().SetPaused(true);
    world.App().SetPaused(false);
    // Going to the background also saves the profile.
    EXPECT_EQ(journal, "a.reset b.reset a.save b.save a.load(12) b.load(12) a.loaded a.away a.save b.save a.back ");
}

TEST_F(Lifecycle, TicksEverySecondOfGameTimeOnly) {
    // Makes sure the scene's participant exists; otherwise its absence from the journal would
    // prove nothing.
    ASSERT_TRUE(world.SceneRoot().NearestScope().Find<Participant>());
    // Slightly over two seconds, so that rounding in the frame steps can't lose the second tick.
    world.RunSeconds(2.01f);
    EXPECT_EQ(journal, "a.second a.second ");
    world.Clock().SetScale(0);
    // Five seconds at scale 0 add no game time and so no ticks.
    world.RunSeconds(5);
    EXPECT_EQ(journal, "a.second a.second ");
    world.Clock().SetScale(1);
    world.RunSeconds(1.01f);
    EXPECT_EQ(journal, "a.second a.second a.second ");
}

}  // namespace
}  // namespace Game
