#pragma once

#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "units/contracts/UnitContracts.h"

namespace Platform {
class Input;
class Navigation;
class World;
}  // namespace Platform

namespace Game {
class BattleUnits;
struct HeroVisualData;
}  // namespace Game

// Aids for checking a battle on a device. The shipped installers bind none of them; bind one into a battle scene's
// container while looking into something.
namespace Game::TestsAndMocks {

/// Logs the record of each spawn request.
class SpawnShow {
public:
    explicit SpawnShow(BattleMessenger& battleMessenger);

private:
    Subscription _subscription;
};

/// K deals every active enemy that much physical damage.
class KillEmAll final : public Ticker {
public:
    static constexpr int DefaultDamage = 100000;

    KillEmAll(BattleUnits& battleUnits, const Input& input, int damage = DefaultDamage)
        : _battleUnits(battleUnits), _input(input), _damage(damage) {}
    void Tick() override;

private:
    BattleUnits& _battleUnits;
    const Input& _input;
    int _damage;
};

/// Enter kills the hero.
class KillHero final : public Ticker {
public:
    static constexpr int Damage = 1000000;

    KillHero(const Property<Handle<IPlayerHero>>& hero, const Input& input) : _hero(hero), _input(input) {}
    void Tick() override;

private:
    const Property<Handle<IPlayerHero>>& _hero;
    const Input& _input;
};

/// Times searches of the walkable ground around the hero: 1 a wide one, 2 up to 30 narrow ones. What is found shows
/// as a red sphere for two seconds.
class NavMeshTest final : public Ticker {
public:
    static constexpr float Scatter = 6, WideRadius = 20, NarrowRadius = 0.2f;
    static constexpr int NarrowTries = 30;

    NavMeshTest(HeroVisualData& heroVisualData, Navigation& navigation, const Input& input, World& world)
        : _heroVisualData(heroVisualData), _navigation(navigation), _input(input), _world(world) {}
    void Tick() override;
    void WideSearch();
    void NarrowSearch();

private:
    Vec3 RandomPoint();
    void Mark(Vec3 point);

    HeroVisualData& _heroVisualData;
    Navigation& _navigation;
    const Input& _input;
    World& _world;
    Subscriptions _gizmos;
};

}  // namespace Game::TestsAndMocks
