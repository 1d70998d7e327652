/*
 * Turns what happens in a battle into analytics events. Two independent listeners subscribe to the
 * battle's messages in their constructors, add up damage and items in their own counters, and send
 * an event when the mission starts or ends and when the hero dies or revives. The level and the
 * hero are looked up again at the time of sending, while the weapon is remembered from the moment
 * the battle's hero changed. The parameters pass through the shared tools' header before they
 * reach the analytics service.
 */
#include "battle/analytics/BattleAnalytics.h"

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/analytics/AnalyticsTools.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "platform/container/Scope.h"
#include "units/contracts/UnitContracts.h"
#include "units/registry/BattleUnits.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game::Analytics {

namespace {

/// The id of the selected hero's current configuration, or none.
const Config::HeroConfig* CurrentHeroConfig(Services::HeroService& heroes) {
    const auto hero = heroes.GetSelectedHero();
    return hero ? hero->CurrentHeroConfig : nullptr;
}

// With no hero selected, or one without a configuration, the value is empty but its key still
// stands in the event.
AnalyticsValue HeroId(Services::HeroService& heroes) {
    const Config::HeroConfig* config = CurrentHeroConfig(heroes);
    return config ? AnalyticsValue(config->Id) : AnalyticsValue();
}

// A missing unit and a unit with an empty weapon handle both give an empty value, so callers may
// pass null.
AnalyticsValue WeaponIdOf(const IBattleUnit* unit) {
    const IUnitWeaponModel* weapon = unit ? unit->CurrentWeapon().Value().Get() : nullptr;
    return weapon ? AnalyticsValue(weapon->Id()) : AnalyticsValue();
}

std::string LevelId(const Services::Common::BattleSessionService& battleSession) {
    return AnalyticsTools::GetFullMissionName(battleSession.CurrentMissionSettings());
}

}  // namespace

// The mission

LevelAnalytics::LevelAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools, GameMessenger& gameMessenger,
                               BattleMessenger& battleMessenger, BattleUnits& battleUnits,
                               Services::Common::BattleSessionService& battleSession, Services::HeroService& heroes,
                               const WallClock& clock)
    : _analytics(analytics),
      _tools(tools),
      _battleSession(battleSession),
      _heroes(heroes),
      _clock(clock),
      _missionStartTime(clock.Now()) {
    // The hero property can also hold an empty handle, which must not start the mission. Once
    // started, a later hero sends no second "LevelStarted" and does not restart the clock.
    _subscriptions += battleUnits.PlayerHero().Subscribe([this](const Handle<IPlayerHero>& hero) {
        if (hero && !_started) OnHeroRegistered(*hero);
    });
    // Hits on the hero count whoever dealt them; hits on an ally do not.
    _subscriptions += battleMessenger.Subscribe<UnitTakesDamageEvent>([this](const UnitTakesDamageEvent& damage) {
        if (damage.Victim && damage.Victim->Attitude() == Attitude::PlayerHero)
            _totalDamageTaken += damage.DamageInfo.Damage;
    });
    // Adds the amount, not the number of pickups: one pickup of 5 raises the total by 5.
    _subscriptions += battleMessenger.Subscribe<ItemCollectedEvent>(
        [this](const ItemCollectedEvent& item) { _totalItemsCollected += item.Amount; });
    _subscriptions += gameMessenger.Subscribe<GameMessages::LevelFinishedEvent>([this] { OnLevelFinished(); });
}

void LevelAnalytics::OnHeroRegistered(IBattleUnit& hero) {
    _started = true;
    // Has to come before the event is sent, because Level() reads this field. It is not refreshed
    // later, so "LevelCompleted" names the weapon held here.
    _currentHeroWeaponId = WeaponIdOf(&hero);
    // Replaces the time taken in the constructor, so the wait for the hero is not counted. If no
    // hero appears, the time spent runs from construction.
    _missionStartTime = _clock.Now();
    _analytics.SendEvent("LevelStarted", _tools.GetAnalyticsDataHeader(Level()));
}

void LevelAnalytics::OnLevelFinished() {
    AnalyticsParameters parameters = Level();
    // The cast drops the fraction: 90.9 seconds are reported as 90.
    const auto spent = std::chrono::duration_cast<std::chrono::seconds>(_clock.Now() - _missionStartTime);
    parameters.insert(parameters.end(), {{"stars", std::int64_t(_battleSession.GetCurrentMissionStarsCount())},
                                         {"damageTaken", std::int64_t(_totalDamageTaken)},
                                         {"itemsCollected", std::int64_t(_totalItemsCollected)},
                                         {"timeSpentSeconds", std::int64_t(spent.count())}});
    _analytics.SendEvent("LevelCompleted", _tools.GetAnalyticsDataHeader(parameters));
}

AnalyticsParameters LevelAnalytics::Level() const {
    return {{"levelId", LevelId(_battleSession)}, {"heroId", HeroId(_heroes)}, {"weaponId", _currentHeroWeaponId}};
}

// The hero

BattleHeroAnalytics::BattleHeroAnalytics(IAnalyticsService& analytics, const AnalyticsTools& tools,
                                         BattleMessenger& battleMessenger, BattleUnits& battleUnits,
                                         Services::Common::BattleSessionService& battleSession,
                                         Services::HeroService& heroes)
    : _analytics(analytics), _tools(tools), _battleSession(battleSession), _heroes(heroes) {
    // Follows each change of the hero, unlike the mission's analytics, which keep the first
    // weapon. An empty handle clears the id.
    _subscriptions += battleUnits.PlayerHero().Subscribe(
        [this](const Handle<IPlayerHero>& hero) { _currentHeroWeaponId = WeaponIdOf(hero.Get()); });
    _subscriptions += battleMessenger.Subscribe<UnitTakesDamageEvent>(this, &BattleHeroAnalytics::OnDamage);
    // Whatever state is requested for the zone, its id becomes the arena of later events. Until
    // the first request the arena is empty.
    _subscriptions += battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(
        [this](const ZoneChangeStateRequestEvent& request) { _currentArenaId = request.ZoneId; });
    _subscriptions += battleMessenger.Subscribe<MainHeroIsDeadEvent>([this] { Send("HeroIsDead"); });
    // The price goes out as text, so that a paid revival and one for an advertisement can share
    // the same event name and key.
    _subscriptions += battleMessenger.Subscribe<MainHeroRevivedEvent>([this](const MainHeroRevivedEvent& revived) {
        Send("HeroRevived", {{"revivePrice", revived.RevivePrice.ToString()}});
    });
    _subscriptions += battleMessenger.Subscribe<MainHeroRevivedAdsEvent>([this] {
        Send("HeroRevived", {{"revivePrice", "ads"}});
    });
}

// Sorts each hit into one total or neither. A hero's hit of 30 on an enemy adds 30 to the damage
// inflicted; the same hit from an ally, or with no attacker given, fails the first test, and as
// its victim is not the hero, the second too.
void BattleHeroAnalytics::OnDamage(const UnitTakesDamageEvent& damage) {
    if (!damage.Victim) return;
    // The shadow ally's hits are not the hero's.
    if (damage.Victim->Attitude() == Attitude::Enemy && damage.Attacker &&
        damage.Attacker->Attitude() == Attitude::PlayerHero) {
        _totalDamageInflicted += damage.DamageInfo.Damage;
    } else if (damage.Victim->Attitude() == Attitude::PlayerHero) {
        _totalDamageTaken += damage.DamageInfo.Damage;
    }
}

// Sending does not reset the totals, so each event carries the sums since the battle began. If the
// hero takes 40 before the first death and 25 more before the second, the two "HeroIsDead" events
// report 40 and 65.
void BattleHeroAnalytics::Send(const std::string& eventName, AnalyticsParameters extra) {
    const Config::HeroConfig* hero = CurrentHeroConfig(_heroes);
    AnalyticsParameters parameters = {{"levelId", LevelId(_battleSession)},
                                      {"arenaId", _currentArenaId},
                                      {"heroId", HeroId(_heroes)},
                                      {"weaponId", _currentHeroWeaponId},
                                      {"heroPower", std::int64_t(hero ? hero->Power : 0)},
                                      {"damageInflicted", std::int64_t(_totalDamageInflicted)},
                                      {"damageTaken", std::int64_t(_totalDamageTaken)}};
    // The event's own parameters follow the common ones. Nothing here looks for duplicate keys, so
    // an extra must not reuse a common key.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    _analytics.SendEvent(eventName, _tools.GetAnalyticsDataHeader(parameters));
}

// Composition

void BattleAnalyticsEventSystemInstaller::Install(Scope& scope) {
    // Both objects work only through the subscriptions made in their constructors, so they must be
    // built along with the scope and not wait until something asks for them.
    scope.Add<BattleHeroAnalytics>().Eager();
    scope.Add<LevelAnalytics>().Eager();
}

}  // namespace Game::Analytics
