/*
 * Drives the battle's registry of units through its message bus and checks the lists it keeps. The
 * fixture composes a scene scope on top of the world's project scope and spawns two units for the
 * tests to name in events. The tests change the registry through events alone, then read its
 * lists, counts and change notices.
 */
#include <gmock/gmock.h>

#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

using testing::ElementsAre;

template <class T>
std::vector<T*> Listed(const ReactiveList<Handle<T>>& list) {
    std::vector<T*> listed;
    for (const Handle<T>& item : list) listed.push_back(item.Get());
    return listed;
}

struct BattleRegistry : testing::Test {
    // Returns a value just so that it can run as a member initializer: the bus and the registry
    // must be added and the scene started before the references below are fetched.
    bool Compose() {
        scene.Add<BattleMessenger>();
        scene.Add<BattleUnits>().Eager();
        scene.Start();
        return true;
    }

    Testing::UnitWorld world;
    Scope scene{world.GetScheduler(), &world.ProjectScope()};
    bool composed = Compose();
    BattleMessenger& bus = scene.Get<BattleMessenger>();
    BattleUnits& units = scene.Get<BattleUnits>();
    Testing::TestUnit& first = world.SpawnUnit();
    Testing::TestUnit& second = world.SpawnUnit();
};

TEST_F(BattleRegistry, AnEnemyIsTargetableFromItsAppearanceToItsDeath) {
    // A handler that came first still finds the registry up to date.
    int countSeen = -1;
    Subscription early = bus.Subscribe<EnemySpawnCompletedEvent>([&] { countSeen = units.EnemiesActiveCount(); });
    std::vector<int> counts;
    Subscription watch = units.EnemiesActive().CountChanged().Subscribe([&](int count) { counts.push_back(count); });

    bus.RaiseEvent(EnemySpawnStartedEvent(&first));
    bus.RaiseEvent(EnemySpawnStartedEvent(&second));
    EXPECT_EQ(units.EnemiesActiveCount(), 0) << "still appearing";
    bus.RaiseEvent(EnemySpawnCompletedEvent(&second));
    EXPECT_EQ(countSeen, 1);
    // The first unit leaves without ever having been targetable, and the repeated event finds
    // nothing to remove.
    bus.RaiseEvent(EnemyDestroyedEvent(&first));  // Died while appearing.
    bus.RaiseEvent(EnemyDestroyedEvent(&first));
    EXPECT_THAT(Listed(units.EnemiesSpawned()), ElementsAre(&second));
    bus.RaiseEvent(EnemyDestroyedEvent(&second));
    EXPECT_TRUE(Listed(units.EnemiesSpawned()).empty());
    // The second unit gives 1 when it has appeared and 0 when it dies; the first gives no notice,
    // and neither does subscribing.
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(BattleRegistry, AlliesComeAndGoOnce) {
    std::vector<std::pair<IBattleUnit*, int>> removed;
    Subscription watch = units.PlayerAllies().Removed().Subscribe(
        [&](const Handle<IBattleUnit>& ally, int index) { removed.emplace_back(ally.Get(), index); });
    bus.RaiseEvent(PlayerAllySpawnedEvent(&first));
    bus.RaiseEvent(PlayerAllySpawnedEvent(&second));
    bus.RaiseEvent(PlayerAllyDiedEvent(&first));
    EXPECT_THAT(Listed(units.PlayerAllies()), ElementsAre(&second));
    // The notice carries the index the ally held before its removal.
    EXPECT_THAT(removed, ElementsAre(std::pair<IBattleUnit*, int>(&first, 0)));
    EXPECT_FALSE(units.PlayerHero().Value());
}

}  // namespace
}  // namespace Game
