/*
 * Checks the ring that marks a selected enemy: when it appears, how it follows its target and when
 * it is taken away. Picks and losses arrive on the hero's own messenger or as direct calls to the
 * marking service, while deaths arrive on the battle's. The tests compare the rings found in the
 * scene with the count kept by the service.
 */
#include "battle/pickups/LootBattle.h"
#include "platform/render/Visual.h"
#include "platform/scene/World.h"

namespace Game::Testing {
namespace {

struct TargetMarks : LootBattle {
    Services::MarkSelectedTargetsService& Marks() { return Scene<Services::MarkSelectedTargetsService>(); }
    UnitMessenger& HeroBus() { return HeroObject().NearestScope().Get<UnitMessenger>(); }
    std::vector<Battle::Weapons::TargetSelectionMarker*> Shown() {
        return world.FindAll<Battle::Weapons::TargetSelectionMarker>();
    }
    Color Tint(Battle::Weapons::TargetSelectionMarker& marker) {
        return marker.GetObject().FindBelow<Visual>()->Tint();
    }
};

TEST_F(TargetMarks, TheHerosPickIsMarkedFollowedMovedByAnotherPickerAndTakenAwayByDeathOrLoss) {
    Enter();
    // The ring needs these frames to load; a pick made earlier would show nothing.
    world.RunFrames(2);
    ::Testing::TestUnit& enemy = world.SpawnUnit();
    enemy.Place = {4, 0, 4};
    HeroBus().RaiseEvent(BattleUnit::TargetSelectedEvent(&enemy, &Hero()));
    world.RunFrames(1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->GetObject().Position(), Vec3(4, 0, 4));
    // A copy of the colour, since the ring is about to pass to another picker and change its tint.
    const Color heroPick = Tint(*Shown()[0]);
    enemy.Place = {5, 0, 4};
    world.RunFrames(1);
    EXPECT_EQ(Shown()[0]->GetObject().Position(), Vec3(5, 0, 4)) << "the ring follows its target";

    // An ally picks the same enemy: one ring, in the ally's colour.
    ::Testing::TestUnit& ally = world.SpawnUnit();
    Marks().SpawnMarker(enemy, ally, Attitude::PlayerAlly);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Tint(*Shown()[0]), heroPick);
    // The ring now belongs to the ally who picked last, so the hero has none left to lose.
    HeroBus().RaiseEvent(BattleUnit::TargetLostEvent());
    EXPECT_EQ(Shown().size(), 1u) << "the hero's loss does not take the ally's ring";

    Battle().RaiseEvent(EnemyDestroyedEvent(&enemy));
    EXPECT_TRUE(Shown().empty()) << "a dead enemy's ring goes back";
    // The ring is already gone, and taking it away again must leave the count at zero.
    Marks().DespawnMarkersBySelector(&ally);
    EXPECT_EQ(Marks().MarkerCount(), 0);

    HeroBus().RaiseEvent(BattleUnit::TargetSelectedEvent(&enemy, &Hero()));
    HeroBus().RaiseEvent(BattleUnit::TargetLostEvent());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TargetMarks, APickBeforeTheRingHasLoadedShowsNothing) {
    world.LoadBattle();
    ::Testing::TestUnit& enemy = world.SpawnUnit();
    ::Testing::TestUnit& picker = world.SpawnUnit();
    // No frame has run since loading, so this pick is dropped without a marker being counted; the
    // same call succeeds two frames later.
    Marks().SpawnMarker(enemy, picker, Attitude::PlayerHero);
    EXPECT_EQ(Marks().MarkerCount(), 0);
    world.RunFrames(2);
    Marks().SpawnMarker(enemy, picker, Attitude::PlayerHero);
    EXPECT_EQ(Marks().MarkerCount(), 1);
}

}  // namespace
}  // namespace Game::Testing
