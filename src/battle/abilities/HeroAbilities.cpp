/*
 * Runs the hero's abilities in a battle. Damage dealt by the hero and request messages raise one
 * anger counter, each ability derives its readiness from it, and activation takes the price off
 * before the ability acts. Abilities are built from the current hero's record once the player's
 * data is loaded. The shadow ability and the shadows it calls share a count in the system's
 * memory, which keeps them to one at a time.
 */
#include "battle/abilities/HeroAbilities.h"

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "units/registry/BattleUnits.h"

namespace Game::HeroAbilities {

HeroAbility::HeroAbility(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem)
    : AbilitiesSystem(heroAbilitiesSystem), _id(abilityConfig.Type), _price(abilityConfig.Price) {
    // An anger of 20 against a price of 50 gives a readiness of 0.4. The clamp keeps it at 0 for
    // negative anger and at 1 for anger beyond the price.
    _angerSubscription = heroAbilitiesSystem.AngerCounter().Subscribe([this](int anger) {
        // Nothing to pay is always ready.
        _readiness.Set(_price > 0 ? Clamp01(static_cast<float>(anger) / static_cast<float>(_price)) : 1.0f);
        // Raised on each anger change that leaves the ability ready, not only on the one that
        // makes it ready, so listeners must accept repeats.
        if (_readiness.Value() >= 1) AbilitiesSystem.OnReady(_id);
    });
}

HeroAbilityStrike::HeroAbilityStrike(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem,
                                     BattleMessenger& battleMessenger)
    : HeroAbility(abilityConfig, heroAbilitiesSystem),
      _battleMessenger(battleMessenger),
      _abilityConfig(abilityConfig) {
    // Stays usable during a strike, since a new request simply replaces the running one.
    _canBeUsed.Set(true);
}

bool HeroAbilityStrike::Usage() {
    // The message carries just the record's id; AirStrikeAbilityBattleRule looks the record up and
    // does the striking.
    _battleMessenger.RaiseEvent(AirStrikeRequestAbility(_abilityConfig.ConfigId));
    return true;
}

HeroAbilityShadow::HeroAbilityShadow(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem,
                                     BattleUnits& battleUnits, World& world)
    : HeroAbility(abilityConfig, heroAbilitiesSystem), _battleUnits(battleUnits), _world(world) {}

void HeroAbilityShadow::Update() {
    // Polled from the system's Tick, because the memory does not announce its changes.
    _canBeUsed.Set(AbilitiesSystem.GetFromMemory<int>(std::string(COUNTER_ID), 0) <= 0);
}

bool HeroAbilityShadow::Usage() {
    const std::string counter(COUNTER_ID);
    const int alive = AbilitiesSystem.GetFromMemory<int>(counter, 0);
    if (alive > 0) return false;
    IPlayerHero* hero = _battleUnits.PlayerHero().Value().Get();
    if (!hero || !_world.HasTemplate(ShadowAddress)) {
        Log::Error("The hero's shadow cannot be called: {}", hero ? "there is no shadow template" : "there is no hero");
        return false;
    }
    // The shadow is counted before it is built. The count is given back by the catch below when
    // building fails, or by ShadowLife::Disappear when its time is up.
    AbilitiesSystem.SaveToMemory<int>(counter, alive + 1);
    Object* shadow = nullptr;
    try {
        shadow = &_world.Build(
            ShadowAddress, {.Position = hero->Position(), .Rotation = FacingRotation(Flat(hero->Forward()), WorldUp)});
        shadow->Wake();
    } catch (const std::exception& error) {
        // A shadow that cannot be made must not hold the ability for the rest of the battle.
        Log::Error("The hero's shadow cannot be called: {}", error.what());
        // The pointer is still null when Build itself threw, and then there is nothing here to
        // destroy.
        if (shadow) shadow->Destroy();
        Release(AbilitiesSystem);
        return false;
    }
    return true;
}

void HeroAbilityShadow::Release(HeroAbilitiesSystem& system) {
    const std::string counter(COUNTER_ID);
    // Held at 0 from below, so a release without a counted shadow cannot leave room for two later.
    system.SaveToMemory<int>(counter, std::max(0, system.GetFromMemory<int>(counter, 0) - 1));
}

std::unique_ptr<HeroAbility> HeroAbilityFactory::Create(const HeroAbilityConfig& config, HeroAbilitiesSystem& system) {
    switch (config.Type) {
        case HeroAbilityId::Airstrike: return _container.Create<HeroAbilityStrike>(config, system);
        case HeroAbilityId::Shadow: return _container.Create<HeroAbilityShadow>(config, system);
    }
    // Reached by a type without a case above; a new ability needs its case here before a record
    // can name it.
    throw std::invalid_argument(fmt::format("Ability's id is not registered ({})", static_cast<int>(config.Type)));
}

HeroAbilitiesSystem::HeroAbilitiesSystem(BattleMessenger& battleMessenger, GameMessenger& gameMessenger,
                                         Services::HeroService& heroService, HeroAbilityFactory& abilityFactory,
                                         Services::PlayerProfileService& playerProfileService,
                                         Services::GameConfigService& gameConfigService)
    : _abilityFactory(abilityFactory),
      _battleMessenger(battleMessenger),
      _gameConfigService(gameConfigService),
      _heroService(heroService),
      _playerProfileService(playerProfileService),
      _gameMessenger(gameMessenger) {
    // Heard from construction on, but AddAnger ignores requests until BuildAbilities has found a
    // record.
    _subscriptions += gameMessenger.Subscribe<PlayerAddAngerGameEventRequest>(
        [this](const PlayerAddAngerGameEventRequest& request) { AddAnger(request.Anger); });
}

HeroAbilitiesSystem::~HeroAbilitiesSystem() {
    // The list's readers go before the abilities it points to.
    _subscriptions.Clear();
    _abilityList.Clear();
}

void HeroAbilitiesSystem::Initialize() {
    // Each time the loaded state is announced as true, the abilities are built anew; the anger
    // gathered so far is kept.
    _subscriptions += _playerProfileService.IsPlayerDataLoaded().Subscribe([this](bool loaded) {
        if (loaded) BuildAbilities();
    });
    _subscriptions += _battleMessenger.Subscribe<UnitTakesDamageEvent>(this, &HeroAbilitiesSystem::OnUnitTakesDamage);
}

void HeroAbilitiesSystem::Tick() {
    for (const auto& ability : _abilities) ability->Update();
}

void HeroAbilitiesSystem::BuildAbilities() {
    // The list holds plain pointers into _abilities, so it is emptied before their owners are
    // destroyed.
    _abilityList.Clear();
    _abilities.clear();
    const HeroConfig* hero = _heroService.GetCurrentConfig();
    // A null record switches the system off: no abilities are made, and neither hits nor requests
    // change the anger.
    _config = hero ? _gameConfigService.Config().GetElement<AbilitiesConfig>(hero->AbilityId) : nullptr;
    if (!_config) return;
    for (const HeroAbilityConfig& record : _config->HeroAbilityConfigs) {
        _abilities.push_back(_abilityFactory.Create(record, *this));
        _abilityList.Add(_abilities.back().get());
    }
}

HeroAbility* HeroAbilitiesSystem::Find(HeroAbilityId id) const {
    for (const auto& ability : _abilities) {
        if (ability->Id() == id) return ability.get();
    }
    return nullptr;
}

void HeroAbilitiesSystem::AddAnger(int anger) {
    // Without a record the hero has no abilities to charge.
    if (!_config) return;
    // Only the top is capped: at 90 of at most 100, a gain of 20 stops at 100.
    _angerCounter.Set(std::min(_angerCounter.Value() + anger, _config->MaxAnger));
}

void HeroAbilitiesSystem::OnReady(HeroAbilityId id) {
    _gameMessenger.RaiseEvent(PlayerAbilityReadyEvent(id));
}

void HeroAbilitiesSystem::OnUnitTakesDamage(const UnitTakesDamageEvent& event) {
    if (!event.Attacker || event.Attacker->Attitude() != Attitude::PlayerHero || !_config) return;
    // The fraction is dropped for each hit: a ratio of 0.3 turns 15 damage into 4 anger, and 3
    // damage into none.
    AddAnger(static_cast<int>(_config->AngerRatio * static_cast<float>(event.DamageInfo.Damage)));
}

void HeroAbilitiesSystem::ActivateAbility(HeroAbilityId id) {
    HeroAbility* ability = Find(id);
    if (!ability || _angerCounter.Value() < ability->Price() || !ability->CanBeUsed().Value()) return;
    // The price is taken first, so listeners to the event and the ability itself already see the
    // reduced anger.
    _angerCounter.Set(_angerCounter.Value() - ability->Price());
    _gameMessenger.RaiseEvent(PlayerAbilityActivatedEvent(id));
    ability->Use();
}

}  // namespace Game::HeroAbilities
