#pragma once

#include <functional>
#include <string>

#include "frame/messages/Messengers.h"
#include "platform/core/Math.h"
#include "records/Damage.h"
#include "records/Rewards.h"
#include "records/SpawnRecords.h"
#include "records/ZoneRecords.h"

// What travels on the interface bus and on a battle's bus. Units and spawned objects are only named here; a message
// lasts no longer than its delivery, so it points at them plainly.

namespace Game {
class IBattleUnit;
class IPlayerHero;
}  // namespace Game
namespace Game::Enemies {
class IEnemy;
}
namespace Game::EnemySpawn {
class ISpawned;
}

namespace Game::UI::Messenger {

struct MissionStarCountEvent : IUiEvent {};
struct SelectNextHeroEvent : IUiEvent {};

}  // namespace Game::UI::Messenger

namespace Game::Battle::Messages {

struct PlayerHeroSpawnedEvent : IBattleEvent {
    PlayerHeroSpawnedEvent() = default;
    explicit PlayerHeroSpawnedEvent(IPlayerHero* hero) : Hero(hero) {}
    IPlayerHero* Hero = nullptr;
};

struct PlayerAllySpawnedEvent : IBattleEvent {
    PlayerAllySpawnedEvent() = default;
    explicit PlayerAllySpawnedEvent(IBattleUnit* ally) : Ally(ally) {}
    IBattleUnit* Ally = nullptr;
};

struct PlayerAllyDiedEvent : IBattleEvent {
    PlayerAllyDiedEvent() = default;
    explicit PlayerAllyDiedEvent(IBattleUnit* ally) : Ally(ally) {}
    IBattleUnit* Ally = nullptr;
};

/// An enemy in one of the moments of its life.
#define CINDERFRONT_ENEMY_EVENT(Name)                           \
    struct Name : IBattleEvent {                                \
        Name() = default;                                       \
        explicit Name(Enemies::IEnemy* enemy) : Enemy(enemy) {} \
        Enemies::IEnemy* Enemy = nullptr;                       \
    }

CINDERFRONT_ENEMY_EVENT(EnemySpawnStartedEvent);
CINDERFRONT_ENEMY_EVENT(EnemySpawnCompletedEvent);
CINDERFRONT_ENEMY_EVENT(EnemyDestroyedEvent);
CINDERFRONT_ENEMY_EVENT(ShelterPointReleaseRequestEvent);
#undef CINDERFRONT_ENEMY_EVENT

/// A copy goes to each handler.
struct UnitTakesDamageEvent : IBattleEvent {
    UnitTakesDamageEvent() = default;
    UnitTakesDamageEvent(IBattleUnit* victim, IBattleUnit* attacker, ::Game::Weapons::DamageInfo damageInfo)
        : Victim(victim), Attacker(attacker), DamageInfo(damageInfo) {}
    IBattleUnit* Victim = nullptr;
    IBattleUnit* Attacker = nullptr;
    ::Game::Weapons::DamageInfo DamageInfo;
};

struct MainHeroIsDeadEvent : IBattleEvent {};

struct MainHeroRevivedEvent : IBattleEvent {
    MainHeroRevivedEvent() = default;
    explicit MainHeroRevivedEvent(Config::CurrencyPrice revivePrice) : RevivePrice(revivePrice) {}
    Config::CurrencyPrice RevivePrice;
};

struct MainHeroRevivedAdsEvent : IBattleEvent {};

struct SpawnRequestEvent : IBattleEvent {
    SpawnRequestEvent() = default;
    SpawnRequestEvent(const Config::SpawnRequestConfig* request, std::string triggerId, EnemySpawn::ISpawned* parent)
        : Request(request), TriggerId(std::move(triggerId)), Parent(parent) {}
    const Config::SpawnRequestConfig* Request = nullptr;
    std::string TriggerId;
    EnemySpawn::ISpawned* Parent = nullptr;
};

struct WaveRequestEvent : IBattleEvent {
    WaveRequestEvent() = default;
    WaveRequestEvent(const Config::WaveSpawnInfo* waveSpawnInfo, std::string requestId, std::string triggerId,
                     std::string spawnerId, EnemySpawn::ISpawned* parent)
        : RequestId(std::move(requestId)),
          TriggerId(std::move(triggerId)),
          WaveSpawnInfo(waveSpawnInfo),
          SpawnerId(std::move(spawnerId)),
          Parent(parent) {}
    std::string RequestId;
    std::string TriggerId;
    const Config::WaveSpawnInfo* WaveSpawnInfo = nullptr;
    std::string SpawnerId;  ///< The spawner that is to release the wave.
    EnemySpawn::ISpawned* Parent = nullptr;
    /// Set by the spawner that takes the wave on, so that the sender knows when no spawner has that id.
    mutable bool Taken = false;
};

/// Something of the battle, named by its id, has gone.
#define CINDERFRONT_ID_EVENT(Name, Field)                             \
    struct Name : IBattleEvent {                                      \
        Name() = default;                                             \
        explicit Name(std::string field) : Field(std::move(field)) {} \
        std::string Field;                                            \
    }

CINDERFRONT_ID_EVENT(EnemySpawnRequestDespawnedEvent, RequestId);
CINDERFRONT_ID_EVENT(EnemySpawnRequestAndWaveDespawnedEvent, RequestAndWaveId);
CINDERFRONT_ID_EVENT(EnemySpawnTriggerDeadEvent, TriggerId);
CINDERFRONT_ID_EVENT(AirStrikeRequestAbility, ConfigId);
#undef CINDERFRONT_ID_EVENT

struct ShelterPointTakeRequestEvent : IBattleEvent {
    ShelterPointTakeRequestEvent() = default;
    ShelterPointTakeRequestEvent(Enemies::IEnemy* enemy, Vec3 point) : Enemy(enemy), Point(point) {}
    Enemies::IEnemy* Enemy = nullptr;
    Vec3 Point{};
};

struct CoinCollectedEvent : IBattleEvent {
    CoinCollectedEvent() = default;
    explicit CoinCollectedEvent(int goldAmount) : GoldAmount(goldAmount) {}
    int GoldAmount = 0;
};

struct ItemCollectedEvent : IBattleEvent {
    ItemCollectedEvent() = default;
    ItemCollectedEvent(std::string id, int amount) : Amount(amount), Id(std::move(id)) {}
    int Amount = 0;
    std::string Id;
};

struct AirStrikeRequestPowerUp : IBattleEvent {
    AirStrikeRequestPowerUp() = default;
    AirStrikeRequestPowerUp(std::string configId, Vec3 position) : ConfigId(std::move(configId)), Position(position) {}
    std::string ConfigId;
    Vec3 Position{};
};

/// Asks a zone to switch on or off. Only zone triggers raise it.
struct ZoneChangeStateRequestEvent : IBattleEvent {
    ZoneChangeStateRequestEvent() = default;
    ZoneChangeStateRequestEvent(std::string zoneId, Zones::ZoneState zoneTargetState)
        : ZoneId(std::move(zoneId)), ZoneTargetState(zoneTargetState) {}
    std::string ZoneId;
    Zones::ZoneState ZoneTargetState = Zones::ZoneState::Activated;
};

/// Asks a gate to show a state; `ZoneId` is the zone that asks.
struct ZoneGateChangeStateRequestEvent : IBattleEvent {
    ZoneGateChangeStateRequestEvent() = default;
    ZoneGateChangeStateRequestEvent(std::string gateId, Zones::ZoneGateState gateState, std::string zoneId)
        : GateId(std::move(gateId)), GateState(gateState), ZoneId(std::move(zoneId)) {}
    std::string GateId;
    Zones::ZoneGateState GateState = Zones::ZoneGateState::None;
    std::string ZoneId;
};

/// Offers a heal for watching an advertisement. The battle's rule calls one of the two when the offer ends.
struct AdsHealBattleRequest : IBattleEvent {
    AdsHealBattleRequest() = default;
    AdsHealBattleRequest(std::function<void()> success, std::function<void()> failure)
        : Success(std::move(success)), Failure(std::move(failure)) {}
    std::function<void()> Success;
    std::function<void()> Failure;
};

}  // namespace Game::Battle::Messages
