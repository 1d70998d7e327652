#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "frame/messages/Messengers.h"
#include "platform/core/Math.h"
#include "platform/reactive/Stream.h"

namespace Platform {
class World;
}
namespace Game {
class CollectableBase;
}

namespace Testing {

/// One stretch of a way through a level: where to, once what is clear (a gate's id or a zone's kill address; none
/// for at once).
struct Leg {
    Platform::Vec3 Station;
    std::string_view After = {};
};

/// How a player fights up a level with the stick alone. The hero shoots by itself while it stands, so the player
/// walks the way on, stands whenever enemies come near, keeps beyond the reach of claws and flame and steps away
/// when hurt, stands out of a turret's line of fire, hunts down the last ones while a gate waits for their deaths,
/// picks up the loot lying near, goes back to a first-aid post close by when low, and tries a step aside when it
/// gets nowhere. It only decides; a thumb or a mouse on the stick carries it out.
class Fighter {
public:
    /// What a run cost and brought.
    struct Tally {
        int Hits = 0;    ///< times the hero's health fell
        int Damage = 0;  ///< health lost in all
        int Gold = 0;    ///< gold picked up
        int Kills = 0;
    };

    /// `route`: the way through the level, which the player keeps to wherever a fight has taken the hero.
    explicit Fighter(Platform::World& world, std::span<const Leg> route = {}) : _world(world), _route(route) {}

    /// Where to push the stick now, as a direction on the ground (x east, y north), on the route's leg; none to
    /// stand. Until the leg's way is clear the player holds its ground, hunting what is left.
    std::optional<Platform::Vec2> Steer(size_t leg);
    /// The same on the way to `station`, straight; without a station the player holds its ground.
    std::optional<Platform::Vec2> Steer(std::optional<Platform::Vec3> station);
    /// The leg's way is clear and the hero at its station.
    bool HasDone(size_t leg) const;
    /// Whether the way is clear: the gate of that id is open, or nothing is left alive under that kill address.
    bool IsClear(std::string_view way) const;
    /// Within `near` of the station on the ground.
    bool IsAt(Platform::Vec3 station, float near = 0.5f) const;

    const Tally& Figures() const { return _tally; }

    /// Enemies nearer than this are the hero's to shoot: the player stands.
    static constexpr float StandWithin = 6.2f;

private:
    std::optional<Platform::Vec2> Decide(std::optional<Platform::Vec3> station);
    std::optional<Platform::Vec2> Choose(std::optional<Platform::Vec3> station);
    void Follow();
    /// Counts a fall in the hero's health as a hit.
    void CountHurt(int health, double now);
    /// The way to a first-aid post near enough and not behind a shut gate; none when there is none.
    std::optional<Platform::Vec2> HealPostWay(Platform::Vec3 hero);
    /// The way to the nearest loot worth going for, giving up on what has been tried too long.
    std::optional<Platform::Vec2> LootWay(Platform::Vec3 hero, bool whole, double now);
    Platform::Vec2 DodgeWay(Platform::Vec3 hero);
    Platform::Vec2 FreeWay(Platform::Vec3 hero, Platform::Vec2 wanted);
    /// The way out of a shooting turret's line of fire, to the nearer side; none when the hero is not in one.
    std::optional<Platform::Vec2> OutOfLine(Platform::Vec3 hero) const;
    const Game::CollectableBase* NearestLoot(Platform::Vec3 hero, bool whole) const;
    bool GivenUp(const Game::CollectableBase& loot) const;
    /// A gate that is shut stands on the straight way from the hero to the place.
    bool BehindAShutGate(Platform::Vec3 hero, Platform::Vec3 place) const;

    /// A point 2 units on along the route from where the hero is, not beyond the leg's station.
    Platform::Vec3 AlongRoute(size_t leg, Platform::Vec3 hero) const;

    Platform::World& _world;
    std::span<const Leg> _route;
    Tally _tally;
    Platform::Subscription _coins, _deaths;
    const void* _battle = nullptr;
    int _health = -1, _enemyHealth = -1;
    double _hurtAt = -100, _dodgeUntil = -100, _nextDodge = -100, _shotAt = -100;
    Platform::Vec2 _dodge{0};
    double _pushedSince = -100;
    Platform::Vec3 _pushedFrom{0};
    float _side = 1, _freeSide = 1;
    /// Where each piece of loot lay when the player first went for it, since when, and whether it gave up on it.
    struct LootTry {
        Platform::Vec3 At;
        double Since = 0;
        bool GivenUp = false;
    };
    std::map<const Game::CollectableBase*, LootTry> _lootTries;
    /// With CINDERFRONT_TRACE_FIGHT set, what it sees and decides, twice a second.
    bool _trace = std::getenv("CINDERFRONT_TRACE_FIGHT") != nullptr;
    double _tracedAt = -100;
    std::string _why;
};

}  // namespace Testing
