/*
 * Plays the worm boss against a hero in a simulated battle and checks its round of spitting,
 * burrowing, quaking and surfacing. The fixtures change the battle's settings in place, then run
 * its clock until a condition holds or a time limit passes. Quakes and hits are counted through
 * subscriptions, while markers and ruptures are found by searching the scene at each check and
 * noted in a journal. The tests of whole fights follow the state names of the worm's AI graph;
 * most quake tests switch its decisions off and raise the quake event by hand, so that the timing
 * is theirs.
 */
#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/strikes/Strikes.h"
#include "weapons/views/EarthQuakeWeaponView.h"

namespace Game::Enemies {
namespace {

using ::Game::Weapons::WormBoss::EarthQuakeWeaponView;
using ::Game::Weapons::WormBoss::PeriodicDamageArea;

// Looks among inactive objects too, so it can be asked at a moment when the worm or a part of it
// is switched off. A missing controller and a graph that is not running both read as "off", never
// as an error.
std::string State(Object& enemy) {
    const AiResearch::AiController* ai = enemy.FindBelow<AiResearch::AiController>(Search::InactiveToo);
    return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

// Unlike State, this dereferences the controller unchecked and leaves inactive objects out of its
// search, so call it only while the worm is up and thinking.
int Phase(Object& enemy) {
    return enemy.FindBelow<AiResearch::AiController>()->AiStateController().GetInt(ParameterId("phaseNumber"));
}

/// Where and when the ground was marked and where the ruptures opened, with where the worm was at the time.
struct QuakeJournal {
    struct Entry {
        double Time;
        Vec3 Place;
        Vec3 Worm;
    };

    /// Looks for markers and ruptures that came out since the last look.
    void Look(Object& root, double now, Vec3 worm) {
        // Both kinds go through the same steps, each with its own set and list, so a marker and a
        // rupture noticed in one look get the same time and worm position.
        Notice(root.FindAllBelow<Battle::Weapons::SplashStrikeHitMarker>(), _markersSeen, Marks, now, worm);
        Notice(root.FindAllBelow<PeriodicDamageArea>(), _rupturesSeen, Ruptures, now, worm);
    }

    std::vector<Entry> Marks, Ruptures;

private:
    template <class T>
    static void Notice(const std::vector<T*>& shown, std::set<T*>& seen, std::vector<Entry>& entries, double now,
                       Vec3 worm) {
        // The insert succeeds only for a pointer not yet in the set, so an object that stays in
        // the scene over many looks makes one entry, stamped with the look that first found it.
        // Times are therefore only as fine as the looks are frequent.
        for (T* each : shown) {
            if (seen.insert(each).second) entries.push_back({now, each->GetObject().Position(), worm});
        }
        // Forgets whatever has gone from the scene. Without this, an object that is used again, or
        // a new one at the same address, would be taken for the old one and its second showing
        // would go unrecorded.
        std::erase_if(seen, [&](T* each) { return std::ranges::find(shown, each) == shown.end(); });
    }

    // These pointers may outlast their objects. They are only compared with what the scene holds
    // now; the position is always read through the fresh list, not through the sets.
    std::set<Battle::Weapons::SplashStrikeHitMarker*> _markersSeen;
    std::set<PeriodicDamageArea*> _rupturesSeen;
};

/// The shipped worm against the hero of a composed battle on open ground.
class WormFights : public testing::Test {
protected:
    // Runs after the battle member is built. The config pointer has to be set first, because Edit
    // reads through it.
    WormFights() {
        config = &battle.ProjectScope().Get<Services::GameConfigService>().Config();
        worm = &Edit<Config::WormBossSettings>("WormBoss");
        spit = config->GetElement<Config::WeaponConfig>("WormSpit");
    }
    template <class T>
    T& Edit(std::string_view id) {
        // Casts away const so that a test can change the record the battle itself holds, not a
        // copy. The result is dereferenced unchecked, so the id must exist for that type.
        return const_cast<T&>(*config->GetElement<T>(id));
    }
    Object& HeroObject() { return *battle.Battle().Get<PlayerHeroSpawner>().Hero(); }
    double Now() { return battle.Clock().Time(); }
    static IEnemy& Facade(EnemyPoolWorker& worker) {
        return *worker.GetObject().NearestScope().Get<EnemyFacadeValue>().Value();
    }
    static UnitMessenger& Bus(EnemyPoolWorker& worker) {
        return worker.GetObject().NearestScope().Get<UnitMessenger>();
    }
    /// Runs until the condition holds, keeping the journal of the ground round the worm's object. A hero worn down
    /// to half its health is healed, so that the fight goes on for as long as the test needs.
    bool Watch(QuakeJournal& journal, Object& worm, const std::function<bool()>& condition, float seconds) {
        return battle.RunUntil(
            [&] {
                // The journal is brought up to date before the condition is asked, so a condition
                // such as "three ruptures seen" already counts one that opened at this very check.
                journal.Look(battle.SceneRoot(), Now(), worm.Position());
                // Doubling the health avoids the rounding of an integer half: with a maximum of
                // 101, a health of 50 gives 100 < 101 and heals, while 51 gives 102 and does not.
                if (battle.Hero->Health().Value() * 2 < battle.Hero->MaxHealth().Value()) battle.Hero->Heal();
                return condition();
            },
            seconds);
    }
    // For waits whose markers and ruptures do not matter. The journal is thrown away, so the hero
    // can stand in for the worm, but the hero is still healed as in Watch.
    bool Until(const std::function<bool()>& condition, float seconds) {
        QuakeJournal unread;
        return Watch(unread, HeroObject(), condition, seconds);
    }
    /// Hurts it down to that share of its health.
    static void HurtTo(IEnemy& enemy, float share) {
        // Works from the current health, not the full one: with a maximum of 100000, a share of
        // 0.6 and 99000 left, it deals 39000 to reach 60000. The enemy must still be above that
        // share, or the damage comes out negative. The hit names no attacker, so counters that
        // look for the hero's shots pass over it.
        const int damage = enemy.Health().Value() - static_cast<int>(enemy.MaxHealth().Value() * share);
        enemy.TakeDamage({.Damage = damage}, enemy.Position(), nullptr);
    }

    Testing::AiBattle battle;
    const Config::GameConfig* config = nullptr;
    Config::WormBossSettings* worm = nullptr;
    const Config::WeaponConfig* spit = nullptr;
};

TEST_F(WormFights, SpitsBurrowsQuakesAndSurfacesNearTheHeroThroughItsThreePhasesDiesAndRisesAgainFromItsPool) {
    ASSERT_NE(battle.Hero, nullptr);
    // The hero's own fire would end the fight before its last phase.
    Edit<Config::CommonEnemySettings>("WormBoss").Health = 100000;
    Object* object = nullptr;
    // The second life must show everything the first did, which catches state left over on an
    // object that comes back from the pool. SpawnNextLife sets object, and the lines below rely on
    // it.
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        EnemyPoolWorker& worker = battle.SpawnNextLife("WormBoss", Vec3(1, 0, 7), object);
        IEnemy& boss = Facade(worker);
        Collider& body = object->Get<Collider>();
        int quakes = 0, wormHits = 0, heroHits = 0;
        // Declared after the counters its handlers capture, so at the end of each life it is
        // destroyed before them.
        Subscriptions heard;
        heard += Bus(worker).Subscribe<BattleUnit::EarthquakeStartEvent>([&] { ++quakes; });
        heard += battle.BattleBus().Subscribe<UnitTakesDamageEvent>([&](const UnitTakesDamageEvent& hit) {
            // Matching the attacker keeps rupture burns out of the count, as they come with no
            // attacker. What remains must carry exactly the damage of the spit's config.
            if (hit.Victim == battle.Hero && hit.Attacker == &boss) {
                EXPECT_EQ(hit.DamageInfo, spit->DamageInfo());
                ++heroHits;
            }
            if (hit.Victim == &boss && hit.Attacker == battle.Hero) ++wormHits;
        });

        // It bursts up out of the sand where it was put and spits at the hero, which shoots back.
        ASSERT_TRUE(Until([&] { return State(*object) == "attack"; }, 4)) << State(*object);
        EXPECT_EQ(Phase(*object), 1);
        EXPECT_TRUE(body.IsEnabled());
        ASSERT_TRUE(Until([&] { return heroHits > 0 && wormHits > 0; }, 5))
            << heroHits << " spat, " << wormHits << " shot";
        EXPECT_LT(boss.Health().Value(), boss.MaxHealth().Value());

        // Its mouth empty, it dives out of reach and the ground tears open near it, a rupture where each marker
        // stood once the marker's time is up.
        QuakeJournal journal;
        // Watching starts before the dive is over, so markers that appear on the way down are in
        // the journal too. The same journal is carried on through the time underground.
        ASSERT_TRUE(Watch(
            journal, *object, [&] { return State(*object) == "underground"; }, 12))
            << State(*object);
        EXPECT_EQ(quakes, 1);
        EXPECT_FALSE(boss.IsShown());
        EXPECT_FALSE(boss.CanBeTarget());
        EXPECT_FALSE(body.IsEnabled()) << "nothing strikes it under the sand";
        // The limit follows the configured hiding time, with 3 s more for coming up.
        ASSERT_TRUE(Watch(
            journal, *object, [&] { return State(*object) == "attack"; }, worm->EarthQuakeHidingTime + 3));
        // Equal counts at this point mean that every rupture of the quake opened before the worm
        // attacks again. They also let the loop below index both lists together.
        ASSERT_EQ(journal.Marks.size(), static_cast<size_t>(worm->RuptureCount));
        ASSERT_EQ(journal.Ruptures.size(), journal.Marks.size());
        for (size_t i = 0; i < journal.Marks.size(); ++i) {
            SCOPED_TRACE(i);
            // Pairing by index works because all markers wait the same time, so ruptures open in
            // the order they were marked.
            EXPECT_NEAR(journal.Ruptures[i].Time - journal.Marks[i].Time, worm->RuptureDelayTimer, 0.02);
            EXPECT_LT(Distance(journal.Ruptures[i].Place, journal.Marks[i].Place), 0.01f);
            // Measured from where the worm was when that marker appeared, since by now it has come
            // up somewhere else.
            EXPECT_LE(Distance(Flat(journal.Marks[i].Place), Flat(journal.Marks[i].Worm)),
                      worm->RuptureSpreadRadius + 0.01f);
        }

        // It comes up again near the hero, whole: what shots strike stands where it is seen.
        EXPECT_TRUE(boss.IsShown());
        EXPECT_TRUE(boss.CanBeTarget());
        EXPECT_TRUE(body.IsEnabled());
        EXPECT_LT(Distance(Flat(object->Position()), Flat(object->FindNamed("Visual")->Position())), 0.01f);
        // Reading the first mark needs a RuptureCount above zero; the count was checked above.
        EXPECT_GT(Distance(Flat(object->Position()), Flat(journal.Marks.front().Worm)), 0.5f) << "elsewhere";
        const float near = Distance(Flat(boss.Position()), Flat(battle.Hero->Position()));
        EXPECT_GT(near, spit->MinAttackRange - 0.1f);
        EXPECT_LT(near, spit->MaxAttackRange);

        // Wounded to its second phase, it also quakes as it comes up.
        HurtTo(boss, 0.6f);
        // The hit only changes the health; the graph gets a frame to take up the new phase number
        // before it is read.
        battle.RunFrames(1);
        EXPECT_EQ(Phase(*object), 2);
        ASSERT_TRUE(Until([&] { return State(*object) == "underground"; }, 12)) << State(*object);
        // The dive has raised a quake of its own by now. Counting from zero here leaves only the
        // one raised while surfacing.
        quakes = 0;
        ASSERT_TRUE(Until([&] { return State(*object) == "erupt"; }, worm->EarthQuakeHidingTime + 3));
        // It can be targeted from the moment it breaks out, before it starts to attack.
        EXPECT_TRUE(boss.CanBeTarget());
        ASSERT_TRUE(Until([&] { return State(*object) == "attack"; }, 3));
        EXPECT_EQ(quakes, 1) << "once more as it surfaced";

        // Near its end it spins as it spits, round the whole ring.
        HurtTo(boss, 0.25f);
        battle.RunFrames(1);
        EXPECT_EQ(Phase(*object), 3);
        ASSERT_TRUE(Until([&] { return State(*object) == "volley"; }, 14)) << State(*object);
        const Vec3 facing = Flat(boss.Forward());
        // Holds the smallest dot product seen so far, starting from 1, which for unit vectors
        // means no turn at all. A value of -0.5 is 120 degrees away, so falling below it takes a
        // real spin and not just aiming at a moving hero. The wait's own result is not needed:
        // leaving the volley or running out of time both end the sampling.
        float turned = 1;
        Until(
            [&] {
                turned = std::min(turned, glm::dot(facing, Flat(boss.Forward())));
                return State(*object) != "volley";
            },
            6);
        EXPECT_LT(turned, -0.5f) << "turned its back on where it faced";

        // It dies where it is, drops its hoard and goes back to its pool.
        ASSERT_TRUE(Until([&] { return boss.CanBeTarget() && boss.IsShown(); }, 12));
        // Ten times its full health, so no health left over from the fight matters.
        boss.TakeDamage({.Damage = 1000000}, boss.Position(), nullptr);
        EXPECT_FALSE(boss.IsAlive().Value());
        EXPECT_FALSE(body.IsEnabled());
        battle.RunFrames(2);
        const auto coins = battle.SceneRoot().FindAllBelow<Coin>();
        EXPECT_GE(
            std::ranges::count_if(
                coins,
                [&](Coin* coin) { return Distance(Flat(coin->GetObject().Position()), Flat(boss.Position())) < 3; }),
            4);
        // The next life takes this object from the pool again, so the loop may not go on before it
        // is back.
        ASSERT_TRUE(Until([&] { return !object->IsActive(); }, 12)) << "back in its pool";
    }
}

/// The worm, still and under the sand so that the hero can stand where it is, with its quake's numbers edited.
class WormQuakes : public WormFights {
protected:
    // Switching the decisions off keeps the graph from burrowing or quaking by itself. The worm
    // must first have finished bursting out, which its enabled body shows, and only then is it
    // asked to hide. Change the settings before the quake event is raised, as the callers do.
    EnemyPoolWorker& StillWorm() {
        EnemyPoolWorker& worker = battle.SpawnShipped("WormBoss", Vec3(0, 0, 8));
        worker.GetObject().FindNamed("Decisions")->SetActive(false);
        // A plain expectation, because googletest's fatal assertions work only in functions that
        // return void.
        EXPECT_TRUE(battle.RunUntil([&] { return worker.GetObject().Get<Collider>().IsEnabled(); }, 4));
        Facade(worker).HideRequest();
        EXPECT_TRUE(battle.RunUntil([&] { return !Facade(worker).IsShown(); }, 3));
        return worker;
    }
};

TEST_F(WormQuakes, RupturesOpenOneDelayApartEachWhereItsMarkerStood) {
    ASSERT_NE(battle.Hero, nullptr);
    worm->RuptureCount = 3;
    worm->RuptureDelayTimer = 1;
    // With no spread every rupture belongs exactly at the worm, so the place can be checked
    // without chance.
    worm->RuptureSpreadRadius = 0;
    EnemyPoolWorker& worker = StillWorm();
    QuakeJournal journal;
    const double start = Now();
    Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
    ASSERT_TRUE(Watch(
        journal, worker.GetObject(), [&] { return journal.Ruptures.size() == 3; }, 3.5f));
    ASSERT_EQ(journal.Marks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each marker appears as the one before it gives way to its rupture: marks at 0, 1 and 2
        // s, ruptures at 1, 2 and 3 s. The limit of 3.5 s therefore leaves half a second after the
        // last.
        EXPECT_NEAR(journal.Marks[i].Time - start, static_cast<double>(i), 0.02);
        EXPECT_NEAR(journal.Ruptures[i].Time - start, static_cast<double>(i + 1), 0.02);
        EXPECT_LT(Distance(journal.Ruptures[i].Place, journal.Marks[i].Place), 0.01f);
        EXPECT_LT(Distance(Flat(journal.Ruptures[i].Place), Flat(worker.GetObject().Position())), 0.01f)
            << "no spread: at the worm";
    }
}

TEST_F(WormQuakes, ARupturePointLiesOnTheGroundWithinItsSpreadOrWhereTheWormIsWhenThereIsNoGround) {
    ASSERT_NE(battle.Hero, nullptr);
    EnemyPoolWorker& worker = StillWorm();
    auto& quake = *worker.GetObject().FindBelow<EarthQuakeWeaponView>();
    const Vec3 center(2, 0, 3);
    float farthest = 0;
    // The points differ from draw to draw, so one sample would prove little. Fifty have to keep
    // within the limit, and at least one has to get past half the radius.
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 point = quake.GetRupturePosition(center, 4);
        // The ground search may move a drawn point, so its reach is added to the radius of 4.
        EXPECT_LE(Distance(Flat(point), Flat(center)), 4 + EarthQuakeWeaponView::GroundSearchDistance);
        EXPECT_NEAR(point.y, 0, 0.3f) << "on the ground";
        farthest = std::max(farthest, Distance(Flat(point), Flat(center)));
    }
    EXPECT_GT(farthest, 2) << "spread out";
    const Vec3 beyond(100, 0, 100);
    // Compared exactly: without ground the centre itself comes back, neither moved nor spread.
    EXPECT_EQ(quake.GetRupturePosition(beyond, 4), beyond) << "off the ground";
}

TEST_F(WormQuakes, QuakesStartedCloseTogetherEachOpenAllTheirRuptures) {
    ASSERT_NE(battle.Hero, nullptr);
    worm->RuptureCount = 2;
    worm->RuptureDelayTimer = 1;
    EnemyPoolWorker& worker = StillWorm();
    QuakeJournal journal;
    const double start = Now();
    Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
    // Keeps the journal going through the half second between the two quakes.
    Watch(
        journal, worker.GetObject(), [&] { return Now() - start >= 0.5; }, 1);
    Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
    // The condition never holds, so this runs its full 2.7 s, to about 3.2 s after the start. The
    // last rupture is due at 2.5 s, and one too many would still be noticed.
    Watch(
        journal, worker.GetObject(), [] { return false; }, 2.7f);
    ASSERT_EQ(journal.Ruptures.size(), 4u);
    // The first quake opens at 1 and 2 s, the second, begun at 0.5 s, at 1.5 and 2.5 s. Merged,
    // they come every half second from 1 s on. Had the second replaced the first, the one at 2 s
    // would be missing.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(journal.Ruptures[i].Time - start, 1 + 0.5 * static_cast<double>(i), 0.02);
}

TEST_F(WormQuakes, ARuptureBurnsWhoeverStandsInsideAtItsPeriodUntilTheyLeaveOrItCloses) {
    ASSERT_NE(battle.Hero, nullptr);
    worm->RuptureCount = 1;
    // Puts the rupture at the worm's own position, so the test knows where the hero has to stand.
    worm->RuptureSpreadRadius = 0;
    worm->RuptureExistTimer = 2;
    EnemyPoolWorker& worker = StillWorm();
    const Vec3 place = worker.GetObject().Position();
    std::vector<std::pair<double, int>> burns;
    Subscription heard = battle.BattleBus().Subscribe<UnitTakesDamageEvent>([&](const UnitTakesDamageEvent& hit) {
        // A burn has no attacker, which tells it from the spit of a worm.
        if (hit.Victim == battle.Hero && !hit.Attacker) burns.emplace_back(Now(), hit.DamageInfo.Damage);
    });
    QuakeJournal journal;
    Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
    ASSERT_TRUE(Watch(
        journal, worker.GetObject(), [&] { return !journal.Ruptures.empty(); }, 1.5f));
    const double opened = Now();

    // The hero steps in only after the rupture has opened, so the first burn is timed from
    // entering.
    HeroObject().SetPosition(place);
    ASSERT_TRUE(battle.RunUntil([&] { return !burns.empty(); }, 0.3f)) << "it burns at once";
    battle.RunSeconds(1.1f);
    ASSERT_GE(burns.size(), 3u);
    // Starts at the second burn, as each is compared with the one before it; the check above made
    // sure of at least three.
    for (size_t i = 1; i < burns.size(); ++i) {
        EXPECT_NEAR(burns[i].first - burns[i - 1].first, worm->RuptureDamagePeriod, 0.03);
    }
    for (const auto& [time, damage] : burns) EXPECT_EQ(damage, worm->RuptureDamage);

    // Out of it, the burning stops; back in, it starts again.
    HeroObject().SetPosition(place + Vec3(4, 0, 0));
    // A short while for the exit to be noticed. Burns from that moment are cleared, and only the
    // half second after it has to stay empty.
    battle.RunSeconds(0.1f);
    burns.clear();
    battle.RunSeconds(0.5f);
    EXPECT_TRUE(burns.empty());
    EXPECT_FALSE(battle.Hero->HasEffect(PeriodicDamageArea::RUPTURE_ID));
    HeroObject().SetPosition(place);
    ASSERT_TRUE(battle.RunUntil([&] { return !burns.empty(); }, 0.3f));

    // It closes in its time, and the burning ends with it.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.SceneRoot().FindAllBelow<PeriodicDamageArea>().empty(); }, 3));
    // The life of a rupture is its opening time plus the configured 2 s, counted from when it was
    // first seen.
    EXPECT_NEAR(Now() - opened, PeriodicDamageArea::OpeningTime + worm->RuptureExistTimer, 0.05);
    // The hero has not moved, so here the effect ends because the rupture closed and not because
    // he left.
    EXPECT_FALSE(battle.Hero->HasEffect(PeriodicDamageArea::RUPTURE_ID));
    burns.clear();
    battle.RunSeconds(1);
    EXPECT_TRUE(burns.empty());
}

TEST_F(WormQuakes, AQuakeEndsWithTheWormsLifeAndItsNextLifeQuakesAsTheFirst) {
    ASSERT_NE(battle.Hero, nullptr);
    worm->RuptureCount = 4;
    worm->RuptureDelayTimer = 1;
    Object* object = nullptr;
    // Death and a direct return to the pool are two ways to end a life, and both have to stop a
    // quake that is under way.
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "killed" : "taken back by its pool");
        EnemyPoolWorker& worker = StillWorm();
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object);
        }
        object = &worker.GetObject();
        QuakeJournal journal;
        Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
        auto& quake = *object->FindBelow<EarthQuakeWeaponView>();
        // Read straight after the event with no frame in between, so the quake has to start within
        // the event call itself.
        EXPECT_TRUE(quake.IsQuaking());
        // Stops after the first of four ruptures, which leaves three that could still open.
        ASSERT_TRUE(Watch(
            journal, *object, [&] { return journal.Ruptures.size() == 1; }, 1.5f));
        if (dies) {
            Facade(worker).TakeDamage({.Damage = 1000000}, object->Position(), nullptr);
        } else {
            worker.ReturnToPool();
        }
        EXPECT_FALSE(quake.IsQuaking());
        // The other three would come over the next 3 s; 4 s covers them and gives the open rupture
        // time to close.
        Watch(
            journal, *object, [] { return false; }, 4);
        EXPECT_EQ(journal.Ruptures.size(), 1u) << "no more ground opens";
        EXPECT_TRUE(battle.SceneRoot().FindAllBelow<PeriodicDamageArea>().empty()) << "the open one closed in its time";
        // A killed worm stays active for a while, and the next turn expects the same object from
        // the pool. The direct return needs no such wait.
        if (dies) {
            ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12));
        }
    }

    // The next life quakes the whole way.
    EnemyPoolWorker& worker = StillWorm();
    EXPECT_EQ(&worker.GetObject(), object);
    QuakeJournal journal;
    Bus(worker).RaiseEvent(BattleUnit::EarthquakeStartEvent());
    // Four ruptures a second apart are done at 4 s.
    Watch(
        journal, worker.GetObject(), [] { return false; }, 4.5f);
    EXPECT_EQ(journal.Ruptures.size(), 4u);
}

TEST_F(WormFights, AWormSpawnedWithoutItsSettingsNeitherQuakesNorWaitsAndSaysWhatIsMissing) {
    ASSERT_NE(battle.Hero, nullptr);
    // Has to happen before the spawn, so that the worm finds no boss settings under its id. Its
    // common settings are a separate record and stay as they are, so it still spawns and fights.
    worm->Id = "NotTheWorm";
    EnemyPoolWorker& worker = battle.SpawnShipped("WormBoss", Vec3(0, 0, 7));
    int quakes = 0;
    Subscription heard = Bus(worker).Subscribe<BattleUnit::EarthquakeStartEvent>([&] { ++quakes; });
    ASSERT_TRUE(Until([&] { return State(worker.GetObject()) == "burrow"; }, 12)) << "out of spit";
    // The result is left unused because the next line checks the same state and shows its name if
    // it differs.
    Until([&] { return State(worker.GetObject()) == "attack"; }, 4);
    EXPECT_EQ(State(worker.GetObject()), "attack") << "nothing to wait for under the sand";
    EXPECT_EQ(quakes, 0);
    const std::vector<std::string> problems = battle.Logs.TakeProblems();
    // These are parts of the logged text and have to match its spelling letter for letter.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("StartEarthQuake is not bound with any action")));
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("Earhquake weapon can belong to worm enemy only")));
}

/// A graph that quakes on entry and again a second later.
constexpr std::string_view TwoQuakes = R"({"modules": ["AiBasicModule", "AiWormBossModule"], "states": {
    "quake": {"behaviours": [{"type": "SimpleActionsBehaviour", "ActionsEnter": ["StartEarthQuake"]}],
              "to": ["again after 1"]},
    "again": {"behaviours": [{"type": "SimpleActionsBehaviour", "ActionsEnter": ["StartEarthQuake"]}]}}})";

TEST(WormDecisions, ASecondQuakeWithinTheHidingTimeKeepsTheWormWaitingForTheWholeTimeAfterIt) {
    Testing::AiBattle battle;
    // The graph has to be provided before the spawn that names it.
    battle.GetAssets().Provide("ai/TwoQuakes.json", std::string(TwoQuakes));
    Config::WormBossSettings worm;
    worm.EarthQuakeHidingTime = 2;
    Object& object = battle.SpawnEnemy("TwoQuakes", Vec3(0, 0, 6));
    battle.Begin(object, Testing::AiBattle::Settings("Rifle_Common_1", 9, &worm));
    int quakes = 0;
    Subscription heard =
        object.NearestScope().Get<UnitMessenger>().Subscribe<BattleUnit::EarthquakeStartEvent>([&] { ++quakes; });
    const Animator& graph = object.FindBelow<AiResearch::AiController>()->AiStateController();
    const auto waiting = [&] { return graph.GetBool(ParameterId("wait")); };
    // The subscription is made after Begin and still has to hear the quake on entry, which
    // therefore comes only once the battle runs.
    ASSERT_TRUE(battle.RunUntil([&] { return quakes == 2; }, 2));
    const double second = battle.Clock().Time();
    // Now 1.5 s after the second quake and about 2.5 s after the first. With a hiding time of 2 s,
    // a wait ended by the first quake's timer would already be over.
    battle.RunSeconds(1.5f);
    EXPECT_TRUE(waiting()) << "the first quake's time is over, the second's is not";
    ASSERT_TRUE(battle.RunUntil([&] { return !waiting(); }, 1));
    EXPECT_NEAR(battle.Clock().Time() - second, worm.EarthQuakeHidingTime, 0.05);
}

}  // namespace
}  // namespace Game::Enemies
