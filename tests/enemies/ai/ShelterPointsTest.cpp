#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "enemies/ai/ShelterPoints.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "support/game/TestUnit.h"

namespace Game::Services {
namespace {

/// The hero at the origin; a wall at z 6 across x -4..4 hides two of a zone's three cover points from it.
class CoverPoints : public testing::Test {
protected:
    CoverPoints() { battle.RunFrames(2); }
    ShelterPointService& Service() { return battle.Battle().Get<ShelterPointService>(); }
    void Zone(const char* id, Zones::ZoneState state) {
        battle.BattleBus().RaiseEvent(ZoneChangeStateRequestEvent(id, state));
    }
    Enemies::IEnemy& Enemy() { return battle.SpawnUnit(); }

    Testing::AiBattle battle{R"(
        {"name": "Wall", "position": [0, 1, 6], "components": {"BoxCollider": {"size": [8, 2, 0.5]}}},
        {"name": "Cover", "components": {"ShelterPoints": {"zoneId": "Yard"}}, "children": [
          {"name": "Open", "position": [6, 0, 4]},
          {"name": "Behind", "position": [0, 0, 8]},
          {"name": "BehindToo", "position": [-1.5, 0, 8]},
          {"name": "Off", "position": [2, 0, 9], "active": false}]})"};
    const Vec3 hero{0};
    const Vec3 scout{5, 0, 5};
};

TEST_F(CoverPoints, TheNearestPointHiddenFromTheHeroIsTakenAndRepelsTheNextSearcher) {
    EXPECT_FALSE(Service().HasActiveShelterPoints()) << "until its zone is switched on";
    EXPECT_EQ(Service().FindShelter(&Enemy(), scout, hero, nullptr), hero);
    Zone("Yard", Zones::ZoneState::Activated);
    ASSERT_TRUE(Service().HasActiveShelterPoints());

    Enemies::RecentShelters recent;
    Enemies::IEnemy& first = Enemy();
    EXPECT_EQ(Service().FindShelter(&first, scout, hero, &recent), Vec3(0, 0, 8)) << "the open one is seen";
    EXPECT_EQ(recent.size(), 1u);
    // Held, it pushes the next searcher to the other hidden point, 1.5 away; with both held, a third falls back
    // beyond the hero, as far from it as it stands.
    EXPECT_EQ(Service().FindShelter(&Enemy(), scout, hero, nullptr), Vec3(-1.5f, 0, 8));
    EXPECT_NEAR(Distance(Service().FindShelter(scout, hero, nullptr), hero), Distance(scout, hero), 1e-3f);

    // A holder's death frees its point.
    battle.BattleBus().RaiseEvent(EnemyDestroyedEvent(&first));
    EXPECT_EQ(Service().FindShelter(scout, hero, nullptr), Vec3(0, 0, 8));
}

TEST_F(CoverPoints, WithNothingHiddenLeftTheSearcherGoesAsFarBeyondTheHeroAsItIs) {
    Zone("Yard", Zones::ZoneState::Activated);
    Enemies::RecentShelters recent;
    Enemies::IEnemy& enemy = Enemy();
    Service().FindShelter(&enemy, scout, hero, &recent);
    Service().FindShelter(&enemy, scout, hero, &recent);
    for (int search = 0; search < 5; ++search) {
        const Vec3 point = Service().FindShelter(&enemy, scout, hero, &recent);
        EXPECT_NEAR(Distance(point, hero), Distance(scout, hero), 1e-3f);
        EXPECT_LT(glm::dot(point - hero, scout - hero), 0) << "on the hero's far side";
    }
    // Any zone's request replaces the active group; one without points leaves none.
    Zone("Street", Zones::ZoneState::Activated);
    EXPECT_FALSE(Service().HasActiveShelterPoints());
}

TEST_F(CoverPoints, HoldsWeighTheSameWhicheverEnemiesTookThem) {
    // Three holds whose pull on the origin sums to the threshold exactly: only the rounding of the sum decides, so it
    // must be summed in an order that is the same in every run, the order in which the holds were taken.
    Zone("Yard", Zones::ZoneState::Activated);
    const Enemies::ShelterPoints& cover = *battle.SceneRoot().FindBelow<Enemies::ShelterPoints>();
    const std::array holds = {Vec3(0.5f, 0, 1.25f), Vec3(0.5f, 0, -2.5f), Vec3(-8, 0, 5)};
    std::array<Enemies::IEnemy*, 3> enemies = {&Enemy(), &Enemy(), &Enemy()};
    std::vector<bool> held;
    for (int round = 0; round < 2; ++round) {
        for (size_t index = 0; index < holds.size(); ++index)
            battle.BattleBus().RaiseEvent(ShelterPointTakeRequestEvent(enemies[index], holds[index]));
        held.push_back(cover.PointIsHold(Vec3(0)));
        for (Enemies::IEnemy* enemy : enemies) battle.BattleBus().RaiseEvent(ShelterPointReleaseRequestEvent(enemy));
        EXPECT_FALSE(cover.PointIsHold(Vec3(0))) << "released, nothing pulls";
        std::ranges::reverse(enemies);
    }
    EXPECT_EQ(held[0], held[1]) << "the same holds, taken in the same order by other enemies";
}

}  // namespace
}  // namespace Game::Services
