#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "frame/messages/BattleMessages.h"
#include "frame/messages/Messengers.h"
#include "frame/reactive/ReactiveList.h"
#include "platform/container/Participants.h"
#include "platform/container/Scope.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Property.h"
#include "records/BattleRecords.h"
#include "records/Namespaces.h"

namespace Platform {
class World;
}

namespace Game::Services {
class GameConfigService;
class HeroService;
class PlayerProfileService;
}  // namespace Game::Services

namespace Game {
class BattleUnits;
}

namespace Game::HeroAbilities {

class HeroAbilitiesSystem;
class HeroAbilityFactory;

/// What the battle's interface may read of an ability.
class IHeroAbilityInfo {
public:
    virtual ~IHeroAbilityInfo() = default;
    virtual HeroAbilityId Id() const = 0;
    virtual int Price() const = 0;
    virtual const Property<bool>& CanBeUsed() const = 0;
    /// From 0 to 1: how much of its price the anger covers.
    virtual const Property<float>& Readiness() const = 0;
};

/// One ability of the hero, paid for with anger.
class HeroAbility : public IHeroAbilityInfo {
public:
    HeroAbility(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem);
    ~HeroAbility() override = default;

    HeroAbilityId Id() const override { return _id; }
    int Price() const override { return _price; }
    const Property<bool>& CanBeUsed() const override { return _canBeUsed; }
    const Property<float>& Readiness() const override { return _readiness; }
    virtual void Update() {}
    /// What the ability does once paid for; false when it declines.
    bool Use() { return Usage(); }

    HeroAbilitiesSystem& AbilitiesSystem;

protected:
    virtual bool Usage() { return false; }

    HeroAbilityId _id;
    int _price = 0;
    Property<float> _readiness{0};
    Property<bool> _canBeUsed{false};
    Subscription _angerSubscription;
};

/// Strikes every active enemy from the air.
class HeroAbilityStrike final : public HeroAbility {
public:
    HeroAbilityStrike(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem,
                      BattleMessenger& battleMessenger);

private:
    bool Usage() override;

    BattleMessenger& _battleMessenger;
    HeroAbilityConfig _abilityConfig;
};

/// Calls a shadow of the hero to fight beside it; one at a time.
class HeroAbilityShadow final : public HeroAbility {
public:
    static constexpr std::string_view COUNTER_ID = "HeroShadowsCount";
    static constexpr std::string_view ShadowAddress = "HeroAbilities/Shadow";

    HeroAbilityShadow(const HeroAbilityConfig& abilityConfig, HeroAbilitiesSystem& heroAbilitiesSystem,
                      BattleUnits& battleUnits, World& world);
    void Update() override;

    /// A shadow is gone, or could not be made: the ability may call the next one.
    static void Release(HeroAbilitiesSystem& system);

private:
    bool Usage() override;

    BattleUnits& _battleUnits;
    World& _world;
};

/// Makes the abilities of the records, from the battle's scope.
class HeroAbilityFactory {
public:
    explicit HeroAbilityFactory(Scope& container) : _container(container) {}
    std::unique_ptr<HeroAbility> Create(const HeroAbilityConfig& config, HeroAbilitiesSystem& system);

private:
    Scope& _container;
};

/// The hero's abilities in a battle: the anger that the hero's hits charge, what each ability costs of it, and a
/// small memory the abilities keep for the battle.
class HeroAbilitiesSystem final : public Initializable, public Ticker {
public:
    HeroAbilitiesSystem(BattleMessenger& battleMessenger, GameMessenger& gameMessenger,
                        Services::HeroService& heroService, HeroAbilityFactory& abilityFactory,
                        Services::PlayerProfileService& playerProfileService,
                        Services::GameConfigService& gameConfigService);
    ~HeroAbilitiesSystem() override;

    void Initialize() override;
    void Tick() override;

    const AbilitiesConfig* CurrentConfig() const { return _config; }
    const Property<int>& AngerCounter() const { return _angerCounter; }
    const ReactiveList<HeroAbility*>& Abilities() const { return _abilityList; }

    IHeroAbilityInfo* GetAbilityInfo(HeroAbilityId id) const { return Find(id); }
    void ActivateAbility(HeroAbilityId id);
    /// Up to the record's most; a negative amount lowers it, below 0 too.
    void AddAnger(int anger);
    void OnReady(HeroAbilityId id);

    template <class T>
    T GetFromMemory(const std::string& id, T defaultValue) const {
        const auto found = _abilitiesMemory.find(id);
        if (found == _abilitiesMemory.end()) return defaultValue;
        if (const T* held = std::any_cast<T>(&found->second.Value)) return *held;
        Log::Error("Value (id: {}) in abilities memory has different type (requested: {}, presented: {})", id,
                   TypeName<T>(), found->second.TypeName);
        return T{};
    }
    template <class T>
    void SaveToMemory(const std::string& id, T value) {
        const auto found = _abilitiesMemory.find(id);
        if (found != _abilitiesMemory.end() && !std::any_cast<T>(&found->second.Value)) {
            Log::Error("Trying to save into memory different typed values (id: {}, types: {}, {})", id, TypeName<T>(),
                       found->second.TypeName);
            return;
        }
        _abilitiesMemory[id] = {std::move(value), TypeName<T>()};
    }

private:
    HeroAbility* Find(HeroAbilityId id) const;
    void BuildAbilities();
    void OnUnitTakesDamage(const UnitTakesDamageEvent& event);

    std::vector<std::unique_ptr<HeroAbility>> _abilities;
    ReactiveList<HeroAbility*> _abilityList;
    /// A value with the plain name of its type, for the log when a reader or writer expects another type.
    struct MemoryEntry {
        std::any Value;
        std::string_view TypeName;
    };

    std::map<std::string, MemoryEntry, std::less<>> _abilitiesMemory;
    HeroAbilityFactory& _abilityFactory;
    Property<int> _angerCounter{0};
    BattleMessenger& _battleMessenger;
    Services::GameConfigService& _gameConfigService;
    Services::HeroService& _heroService;
    Services::PlayerProfileService& _playerProfileService;
    const AbilitiesConfig* _config = nullptr;
    GameMessenger& _gameMessenger;
    Subscriptions _subscriptions;
};

}  // namespace Game::HeroAbilities
