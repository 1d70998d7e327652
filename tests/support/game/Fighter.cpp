#include "support/game/Fighter.h"

#include "battle/pickups/Pickups.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/traps/Traps.h"
#include "battle/triggers/Triggers.h"
#include "battle/zones/ZoneGateController.h"
#include "frame/messages/BattleMessages.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;
using namespace Platform;

namespace {

/// Nearer than this, an enemy that hurts the hero is one to step away from. Enemies whose weapons reach less
/// than `ShortReach` (claws, flame) the player keeps `KeepOff` beyond their reach.
constexpr float ClawReach = 2.2f, ShortReach = 4, KeepOff = 0.8f;
/// How long a step aside lasts, how far it takes the hero, and how soon the next may come.
constexpr float DodgeTime = 0.4f, DodgeLength = 1.6f, DodgeEvery = 0.9f;
/// Standing this long with enemies near and not one of them hurt, the player closes in for a while.
constexpr float NoShotsFor = 1.5f, CloseInTime = 0.6f;
/// Nearer than this to a turret's line of fire, the hero is in it.
constexpr float LineOfFire = 1.1f;
/// Below this share of its health the hero goes back to a first-aid post this near.
constexpr float LowHealth = 0.5f, HealWithin = 10, CloseQuarters = 3.5f;
/// Pushed this long without getting this far, the hero is stuck: it tries a step aside.
constexpr float StuckAfter = 1, StuckWithin = 0.3f, AsideTime = 0.7f;
/// Loot the player goes for: this near the hero, with no enemy nearer than `QuietWithin`, and no mine by it.
constexpr float LootWithin = 5, QuietWithin = 8.5f, MineClearance = 2, LootTries = 5;

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

/// The nearest living enemy on the ground's plane, and how far it is; none and the largest float when none lives.
std::pair<IEnemy*, float> NearestEnemy(BattleUnits& units, Vec3 hero) {
    IEnemy* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const Handle<IEnemy>& enemy : units.EnemiesActive()) {
        if (!enemy || !enemy->IsAlive().Value()) continue;
        const float away = Length(Ground(enemy->Position()) - Ground(hero));
        if (away < distance) {
            distance = away;
            nearest = enemy.Get();
        }
    }
    return {nearest, distance};
}

/// Whether an enemy with claws or flame is about to come within reach.
bool ShortReachClosing(BattleUnits& units, Vec3 hero) {
    for (const Handle<IEnemy>& enemy : units.EnemiesActive()) {
        IUnitWeaponModel* weapon = enemy && enemy->IsAlive().Value() ? enemy->CurrentWeapon().Value().Get() : nullptr;
        const float reach = weapon ? weapon->Parameters().MaxAttackRange().Value() : 0;
        if (reach > 0 && reach < ShortReach && Length(Ground(enemy->Position()) - Ground(hero)) < reach + KeepOff) {
            return true;
        }
    }
    return false;
}

/// The health of the living enemies this near, all together.
int HealthWithin(BattleUnits& units, Vec3 hero, float within) {
    int health = 0;
    for (const Handle<IEnemy>& enemy : units.EnemiesActive()) {
        if (enemy && enemy->IsAlive().Value() && Length(Ground(enemy->Position()) - Ground(hero)) < within) {
            health += enemy->Health().Value();
        }
    }
    return health;
}

}  // namespace

void Fighter::Follow() {
    Scope& scope = _world.SceneRoot().NearestScope();
    if (_battle == &scope) return;
    _battle = &scope;
    _health = -1;
    auto* bus = scope.Find<BattleMessenger>();
    if (!bus) return;
    _coins =
        bus->Subscribe<CoinCollectedEvent>([this](const CoinCollectedEvent& coin) { _tally.Gold += coin.GoldAmount; });
    _deaths = bus->Subscribe<EnemyDestroyedEvent>([this](const EnemyDestroyedEvent&) { ++_tally.Kills; });
}

bool Fighter::IsClear(std::string_view way) const {
    for (auto* controller : _world.FindAll<Zones::ZoneGateController>(Search::InactiveToo)) {
        if (controller->Id() == way) {
            const ZoneGateState state = controller->State();
            return state == ZoneGateState::NoBarrier || state == ZoneGateState::None;
        }
    }
    auto* kills = _world.SceneRoot().NearestScope().Find<Services::EnemyKillRegistryService>();
    const Property<int>* left = kills ? kills->GetLeftByAddressReactive(std::string(way)) : nullptr;
    return !left || left->Value() <= 0;
}

bool Fighter::HasDone(size_t leg) const {
    return IsClear(_route[leg].After) && IsAt(_route[leg].Station);
}

Vec3 Fighter::AlongRoute(size_t leg, Vec3 hero) const {
    if (leg == 0) return _route[0].Station;
    // The nearest point of the route's stretches up to this leg, then on along them.
    size_t nearest = 1;
    float along = 0, best = std::numeric_limits<float>::max();
    for (size_t end = 1; end <= leg; ++end) {
        const Vec2 from = Ground(_route[end - 1].Station), to = Ground(_route[end].Station);
        const float length = std::max(Length(to - from), 0.001f);
        const float t = std::clamp(glm::dot(Ground(hero) - from, to - from) / (length * length), 0.0f, 1.0f);
        const float distance = Length(from + (to - from) * t - Ground(hero));
        if (distance <= best) {
            best = distance;
            nearest = end;
            along = t * length;
        }
    }
    float ahead = along + 2;
    for (size_t end = nearest; end <= leg; ++end) {
        const Vec3 from = _route[end - 1].Station, to = _route[end].Station;
        const float length = Length(Ground(to) - Ground(from));
        if (ahead <= length || end == leg) return from + (to - from) * std::min(ahead / std::max(length, 0.001f), 1.0f);
        ahead -= length;
    }
    return _route[leg].Station;
}

std::optional<Vec2> Fighter::Steer(size_t leg) {
    if (!IsClear(_route[leg].After)) return Steer(std::nullopt);
    auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
    IPlayerHero* hero = units ? units->PlayerHero().Value().Get() : nullptr;
    if (!hero) return std::nullopt;
    return Steer(AlongRoute(leg, hero->Position()));
}

bool Fighter::IsAt(Vec3 station, float near) const {
    auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
    IPlayerHero* hero = units ? units->PlayerHero().Value().Get() : nullptr;
    return hero && Length(Ground(station) - Ground(hero->Position())) < near;
}

Vec2 Fighter::DodgeWay(Vec3 hero) {
    auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
    Physics& physics = _world.Get<Physics>();
    Assets& assets = _world.GetAssets();
    const LayerMask walls =
        LayerMask::Of(assets.Layer("Default").value_or(0)) | LayerMask::Of(assets.Layer("Fence").value_or(0));
    std::vector<Vec3> mines;
    for (const auto* mine : _world.FindAll<LandmineView>()) mines.push_back(mine->GetObject().Position());
    // Of twelve ways round, the free one that leaves the near enemies farthest; back down the street on a tie.
    Vec2 best{0, -1};
    float bestScore = -std::numeric_limits<float>::max();
    for (int step = 0; step < 12; ++step) {
        const float angle = glm::radians(270.0f + 30.0f * static_cast<float>(step));
        const Vec2 way(std::cos(angle), std::sin(angle));
        const Vec3 direction(way.x, 0, way.y);
        if (physics.CastSphere(hero + Vec3(0, 0.6f, 0), 0.35f, direction, DodgeLength, walls)) continue;
        const Vec3 end = hero + direction * DodgeLength;
        if (std::ranges::any_of(mines, [&](Vec3 mine) { return Length(Ground(mine) - Ground(end)) < MineClearance; })) {
            continue;
        }
        float nearest = std::numeric_limits<float>::max();
        for (const Handle<IEnemy>& enemy : units->EnemiesActive()) {
            if (enemy && enemy->IsAlive().Value())
                nearest = std::min(nearest, Length(Ground(enemy->Position()) - Ground(end)));
        }
        const float score = nearest - 0.05f * static_cast<float>(std::min(step, 12 - step));
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

std::optional<Vec2> Fighter::OutOfLine(Vec3 hero) const {
    for (const auto* pillbox : _world.FindAll<PillBoxTrap>()) {
        if (!pillbox->Shooting()) continue;
        const Vec2 from = Ground(pillbox->GetObject().Position());
        const Vec2 along = Normalized(Ground(pillbox->GetObject().Forward()));
        const Vec2 offset = Ground(hero) - from;
        const Vec2 across = offset - along * glm::dot(offset, along);
        if (glm::dot(offset, along) > 0 && Length(across) < LineOfFire) {
            return Length(across) > 0.01f ? Normalized(across) : Vec2(-along.y, along.x);
        }
    }
    return std::nullopt;
}

Vec2 Fighter::FreeWay(Vec3 hero, Vec2 wanted) {
    Physics& physics = _world.Get<Physics>();
    Assets& assets = _world.GetAssets();
    const LayerMask walls =
        LayerMask::Of(assets.Layer("Default").value_or(0)) | LayerMask::Of(assets.Layer("Fence").value_or(0));
    const float heading = std::atan2(wanted.y, wanted.x);
    // Straight on, else the nearest way to either side that is free for a step; the side that served last first,
    // so that the hero goes round an obstacle instead of turning back and forth before it.
    for (int turn = 0; turn <= 6; ++turn) {
        for (const float side : {_freeSide, -_freeSide}) {
            const float angle = heading + glm::radians(30.0f * static_cast<float>(turn) * side);
            const Vec2 way(std::cos(angle), std::sin(angle));
            if (!physics.CastSphere(hero + Vec3(0, 0.6f, 0), 0.35f, Vec3(way.x, 0, way.y), 1.2f, walls)) {
                if (turn > 0) _freeSide = side;
                return way;
            }
            if (turn == 0 || turn == 6) break;
        }
    }
    return Normalized(wanted);
}

bool Fighter::GivenUp(const CollectableBase& loot) const {
    const auto tried = _lootTries.find(&loot);
    return tried != _lootTries.end() && tried->second.GivenUp &&
           LengthSquared(tried->second.At - loot.GetObject().Position()) <= 0.25f;
}

bool Fighter::BehindAShutGate(Vec3 hero, Vec3 place) const {
    Assets& assets = _world.GetAssets();
    const LayerMask walls =
        LayerMask::Of(assets.Layer("Default").value_or(0)) | LayerMask::Of(assets.Layer("Fence").value_or(0));
    const Vec3 from = hero + Vec3(0, 0.6f, 0), way = Vec3(place.x, from.y, place.z) - from;
    const auto hit = _world.Get<Physics>().CastSphere(from, 0.2f, Normalized(way), Length(way), walls);
    return hit && hit->Target->GetObject().FindAbove<Zones::ZoneGateController>() != nullptr;
}

const CollectableBase* Fighter::NearestLoot(Vec3 hero, bool whole) const {
    std::vector<Vec3> mines;
    for (const auto* mine : _world.FindAll<LandmineView>()) mines.push_back(mine->GetObject().Position());
    const CollectableBase* nearest = nullptr;
    float best = LootWithin;
    for (const auto* loot : _world.FindAll<CollectableBase>()) {
        if (loot->IsCollected() || dynamic_cast<const LandmineView*>(loot)) continue;
        // A first-aid case stays lying for as long as the hero is whole.
        if (whole && dynamic_cast<const MedKit*>(loot)) continue;
        const Vec3 at = loot->GetObject().Position();
        const float distance = Length(Ground(at) - Ground(hero));
        if (distance >= best || distance < 0.3f || GivenUp(*loot)) continue;
        if (std::ranges::any_of(mines, [&](Vec3 mine) { return Length(Ground(mine) - Ground(at)) < MineClearance; })) {
            continue;
        }
        best = distance;
        nearest = loot;
    }
    return nearest;
}

std::optional<Vec2> Fighter::Steer(std::optional<Vec3> station) {
    const std::optional<Vec2> way = Decide(station);
    if (_trace) {
        const double now = _world.GetScheduler().Clock().Time();
        if (now >= _tracedAt + 0.5) {
            _tracedAt = now;
            auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
            IPlayerHero* hero = units ? units->PlayerHero().Value().Get() : nullptr;
            if (hero) {
                std::string enemies;
                for (const Handle<IEnemy>& enemy : units->EnemiesActive()) {
                    if (enemy)
                        enemies += fmt::format(" ({:.1f} {:.1f} {}{})", enemy->Position().x, enemy->Position().z,
                                               enemy->Health().Value(), enemy->IsAlive().Value() ? "" : " dead");
                }
                fmt::print("{:6.1f} hero {:.1f} {:.1f} hp {} -> {} kills {} gold {}{} |{}\n", now, hero->Position().x,
                           hero->Position().z, hero->Health().Value(),
                           way ? fmt::format("{:.2f} {:.2f}", way->x, way->y) : std::string("stand"), _tally.Kills,
                           _tally.Gold, station ? "" : " (holding)", enemies + " " + _why);
            }
        }
    }
    return way;
}

std::optional<Vec2> Fighter::Decide(std::optional<Vec3> station) {
    _why = "";
    std::optional<Vec2> way = Choose(station);
    // Pushing and not getting anywhere (a corner, a stall's awning): off to one side for a while, the other next.
    const double now = _world.GetScheduler().Clock().Time();
    auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
    IPlayerHero* hero = units ? units->PlayerHero().Value().Get() : nullptr;
    if (!way || !hero || now < _dodgeUntil) {
        _pushedSince = now;
        if (hero) _pushedFrom = hero->Position();
        return way;
    }
    if (now - _pushedSince > StuckAfter) {
        if (Length(Ground(hero->Position()) - Ground(_pushedFrom)) < StuckWithin) {
            _side = -_side;
            _dodge = Vec2(-way->y, way->x) * _side;
            _dodgeUntil = now + AsideTime;
            way = _dodge;
        }
        _pushedSince = now;
        _pushedFrom = hero->Position();
    }
    return way;
}

void Fighter::CountHurt(int health, double now) {
    if (_health >= 0 && health < _health) {
        ++_tally.Hits;
        _tally.Damage += _health - health;
        _hurtAt = now;
    }
    _health = health;
}

std::optional<Vec2> Fighter::HealPostWay(Vec3 hero) {
    for (const auto* post : _world.FindAll<Zones::PlayerActionTrigger>()) {
        const Vec3 place = post->GetObject().Position();
        const float away = Length(Ground(place) - Ground(hero));
        if (post->Action() == Zones::PlayerActionTrigger::ActionType::Heal && away > 0.4f && away < HealWithin &&
            !BehindAShutGate(hero, place)) {
            _why = "heal";
            return FreeWay(hero, Ground(place) - Ground(hero));
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Fighter::LootWay(Vec3 hero, bool whole, double now) {
    // Loot that a while of walking has not brought within reach lies where the hero cannot go.
    const CollectableBase* loot = NearestLoot(hero, whole);
    if (!loot) return std::nullopt;
    // A pool hands a collected coin out again, in the same place in memory but elsewhere on the field: then it is
    // another piece of loot.
    const Vec3 lies = loot->GetObject().Position();
    auto [tried, first] = _lootTries.try_emplace(loot, LootTry{lies, now});
    if (!first && LengthSquared(tried->second.At - lies) > 0.25f) tried->second = {lies, now};
    if (now - tried->second.Since > LootTries) tried->second.GivenUp = true;
    _why = fmt::format("loot {:.1f} {:.1f}", lies.x, lies.z);
    return FreeWay(hero, Ground(lies) - Ground(hero));
}

std::optional<Vec2> Fighter::Choose(std::optional<Vec3> station) {
    Follow();
    auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
    IPlayerHero* hero = units ? units->PlayerHero().Value().Get() : nullptr;
    if (!hero) return std::nullopt;
    const double now = _world.GetScheduler().Clock().Time();
    const Vec3 at = hero->Position();

    const int health = hero->Health().Value();
    CountHurt(health, now);
    const auto [nearest, distance] = NearestEnemy(*units, at);

    if (now < _dodgeUntil) {
        _why = "dodging";
        return _dodge;
    }
    // Hurt with claws at its throat, or about to come within reach of claws or flame: a quick step out of them,
    // then on shooting.
    const bool clawed = distance < ClawReach && now - _hurtAt < 0.1;
    if (nearest && (clawed || ShortReachClosing(*units, at)) && now >= _nextDodge) {
        _dodge = DodgeWay(at);
        _dodgeUntil = now + DodgeTime;
        _nextDodge = now + DodgeEvery;
        _why = "dodge";
        return _dodge;
    }
    // Where the hero stands still, it stands out of a turret's line of fire; on the way it crosses the line.
    const auto stand = [&]() -> std::optional<Vec2> {
        if (const std::optional<Vec2> side = OutOfLine(at)) {
            _why = "out of the line";
            return FreeWay(at, *side);
        }
        return std::nullopt;
    };
    // Low on health and not at close quarters: back to a first-aid post, if the level has one near, to fight on
    // there.
    if (health < hero->MaxHealth().Value() * LowHealth && distance > CloseQuarters) {
        if (const std::optional<Vec2> post = HealPostWay(at)) return post;
    }
    if (nearest && distance < StandWithin) {
        // Standing, yet no shot lands (something stands between them): closer, round what is in the way.
        if (const int enemyHealth = HealthWithin(*units, at, StandWithin); enemyHealth != _enemyHealth) {
            _enemyHealth = enemyHealth;
            _shotAt = now;
        } else if (now - _shotAt > NoShotsFor) {
            _shotAt = now;
            _dodge = FreeWay(at, Ground(nearest->Position()) - Ground(at));
            _dodgeUntil = now + CloseInTime;
            _why = "close in";
            return _dodge;
        }
        return stand();
    }
    _enemyHealth = -1;
    if (distance > QuietWithin) {
        if (const std::optional<Vec2> loot = LootWay(at, health >= hero->MaxHealth().Value(), now)) return loot;
    }
    // Waiting on a gate: after whoever is left, wherever they are, and with nobody left, after a key left lying,
    // which the gate may wait for, however far back it fell.
    if (!station) {
        if (!nearest) {
            for (const auto* key : _world.FindAll<GateKey>()) {
                if (key->IsCollected()) continue;
                _why = "key";
                return FreeWay(at, Ground(key->GetObject().Position()) - Ground(at));
            }
            return stand();
        }
        _why = "hunt";
        return FreeWay(at, Ground(nearest->Position()) - Ground(at));
    }
    const Vec2 way = Ground(*station) - Ground(at);
    if (Length(way) < 0.05f) return std::nullopt;
    // Round whatever stands in the way: a fight may have left the hero anywhere.
    _why = fmt::format("route {:.1f} {:.1f}", station->x, station->z);
    return FreeWay(at, way);
}

}  // namespace Testing
