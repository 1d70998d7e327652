#pragma once

#include <string>
#include <vector>

#include "battle/hero/HeroMovement.h"
#include "frame/animation/WalkAnimator.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/Messengers.h"
#include "frame/states/StateMachine.h"
#include "platform/container/Participants.h"
#include "platform/scene/Installer.h"
#include "records/BattleRecords.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/IUnitMover.h"
#include "units/sound/UnitSoundEvents.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Platform {
class GameClock;
class IdSource;
class Navigation;
class Scheduler;
class TypeTable;
}  // namespace Platform

namespace Game::Services {
class GameConfigService;
class HeroService;
}  // namespace Game::Services

namespace Game {
class BattleUnits;
}
namespace Game::BattleUnit {
class IUnitParametersRead;
}

namespace Game::HeroAbilities {
class HeroAbilitiesSystem;
}

namespace Game::HeroAbilities::Shadow {

/// The shadow's place and top speed as its walk cycle and sounds see them: its own object, which its mover turns.
class ShadowMono final : public Component, public IPositioned, public View::IMoveSpeedInfo, public IRootPointData {
public:
    void Construct(const BattleUnit::IUnitParametersRead& unitParameters);

    Vec3 Position() const override { return GetObject().Position(); }
    Object* VisualRoot() const override { return &GetObject(); }
    float MaxSpeed() const override;

    FIELDS(ShadowMono, (Component));

private:
    const BattleUnit::IUnitParametersRead* _unitParameters = nullptr;
};

/// How long the shadow stays: from its creation until its lifetime has passed in game time. Then it stops, tells the
/// battle it is gone, vanishes at once, is destroyed a moment later and frees the ability for the next one.
class ShadowLife final : public Initializable, public Ticker {
public:
    /// Between vanishing and being destroyed.
    static constexpr float DestroyDelay = 3;

    ShadowLife(const Config::ShadowAllyConfig& config, IRootPointData& rootPointData, BattleMessenger& battleMessenger,
               const Property<Handle<IBattleUnit>>& shadowUnit, UnitMessenger& unitMessenger,
               HeroAbilitiesSystem& heroAbilitiesSystem, const GameClock& clock, Scheduler& scheduler);
    ShadowLife(const ShadowLife&) = delete;

    void Initialize() override;
    void Tick() override;
    const Property<bool>& IsAlive() const { return _isAlive; }

private:
    void Disappear();

    Property<bool> _isAlive{true};
    BattleMessenger& _battleMessenger;
    const Property<Handle<IBattleUnit>>& _shadowUnit;
    UnitMessenger& _unitMessenger;
    HeroAbilitiesSystem& _heroAbilitiesSystem;
    Handle<Object> _rootObject;
    float _lifeTime;
    double _startTime;
    bool _active = false;
    const GameClock& _clock;
    Scheduler& _scheduler;
    Subscription _destruction;
};

/// The shadow as the battle sees it: on the player's side, always alive while it lasts, beyond every hit and effect.
/// Its weapons are in its scope's equipment, not behind `CurrentWeapon`.
class ShadowPlayerAlly final : public IBattleUnit {
public:
    ShadowPlayerAlly(Enemies::IUnitMover& mover, ShadowLife& shadowLife,
                     const BattleUnit::IUnitParametersRead& unitParameters, Property<Handle<IBattleUnit>>& ownerSetter,
                     IdSource& ids);
    ShadowPlayerAlly(const ShadowPlayerAlly&) = delete;

    const std::string& Uid() const override { return _uid; }
    Vec3 Forward() const override { return _mover.Forward(); }
    Game::Attitude Attitude() const override { return Game::Attitude::PlayerAlly; }
    const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const override { return _currentWeapon; }
    const Property<bool>& IsActionFree() const override { return _isActionFree; }
    const BattleUnit::IUnitParametersRead& UnitParameters() const override { return _unitParameters; }
    const Property<int>& MaxHealth() const override { return _maxHealth; }
    const Property<int>& Health() const override { return _health; }
    const Property<bool>& IsAlive() const override { return _shadowLife.IsAlive(); }
    Vec3 AttackPosition() const override { return _mover.Position() + Vec3(0, 0.5f, 0); }
    void TakeDamage(DamageInfo, Vec3, IBattleUnit*, std::optional<Vec3>) override {}
    Vec3 Position() const override { return _mover.Position(); }
    bool AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) override;
    void CancelEffect(std::string_view) override {}
    bool HasEffect(std::string_view) const override { return false; }
    bool CanBeTarget() const override { return true; }
    void SetCanBeTarget(bool) override {}
    void ShowRequest() override {}
    void HideRequest() override {}
    bool IsShown() const override { return true; }

private:
    std::string _uid;
    Property<Handle<IUnitWeaponModel>> _currentWeapon;
    Property<bool> _isActionFree{true};
    Property<int> _maxHealth{1};
    Property<int> _health{1};
    const BattleUnit::IUnitParametersRead& _unitParameters;
    Enemies::IUnitMover& _mover;
    ShadowLife& _shadowLife;
};

/// One way the shadow moves about the hero. The mover refreshes the distance to the hero before each tick.
class ShadowMoverState : public State<ShadowMoverState> {
public:
    ShadowMoverState(Enemies::IUnitMover& mover, IPlayerHero& hero) : Mover(mover), Hero(&hero) {}

    virtual void Tick() = 0;
    void Update();

    Enemies::IUnitMover& Mover;
    Handle<IPlayerHero> Hero;
    float SqrHeroDistance = 0;
};

/// Stands and fights while the hero is near enough.
class StayState final : public ShadowMoverState {
public:
    StayState(Enemies::IUnitMover& mover, IPlayerHero& hero, float maxHeroDistance);
    void OnEnter(ShadowMoverState* prevState, const std::any& arg) override;
    void Tick() override;

private:
    float _maxSqrHeroDistance;
};

/// Runs after the hero until close enough; a run that lasts too long ends with a jump to the hero's side.
class ClosingState final : public ShadowMoverState {
public:
    /// Between two tries of a jump that found no ground.
    static constexpr float TELEPORT_CHECK_INTERVAL = 0.5f;

    ClosingState(Enemies::IUnitMover& mover, IPlayerHero& hero, float closingDistance, float maxDistantTime,
                 Navigation& navigation, const GameClock& clock);
    void OnEnter(ShadowMoverState* prevState, const std::any& arg) override;
    void Tick() override;

private:
    bool TeleportToHero();

    float _maxDistantTime;
    float _sqrClosingDistance;
    float _stateTimer = 0;
    Navigation& _navigation;
    const GameClock& _clock;
};

/// Keeps the shadow by the hero while the hero lives, and turns it to what its attack control picks.
class ShadowMover final : public IHeroMovement, public View::IMoveSpeedInfo, public Ticker {
public:
    static constexpr float ShadowMaxSpeed = 12;

    ShadowMover(Enemies::IUnitMover& unitMover, const Config::ShadowAllyConfig& shadowConfig, BattleUnits& battleUnits,
                Navigation& navigation, const GameClock& clock);
    ShadowMover(const ShadowMover&) = delete;

    const Property<bool>& IsMoving() const override { return _unitMover.IsMoving(); }
    void LookAt(IPositioned* lookTarget) override { _unitMover.HoldInSight(lookTarget); }
    Vec3 Velocity() const override { return _unitMover.Velocity(); }
    float MaxSpeed() const override { return ShadowMaxSpeed; }
    void Tick() override;

    ShadowMoverState* CurrentState() const { return _stateMachine.CurrentState(); }

private:
    void OnHeroAppearance(const Handle<IPlayerHero>& hero);

    Enemies::IUnitMover& _unitMover;
    const Config::ShadowAllyConfig& _shadowConfig;
    Navigation& _navigation;
    const GameClock& _clock;
    StateMachine<ShadowMoverState> _stateMachine;
    bool _active = false;
    Subscription _heroAliveSubscription;
    Subscription _mainSubscription;
};

/// One figure of the shadow's template, shown when the hero in battle is the one of that template.
struct ShadowLook {
    std::string _hero;
    Object* _figure = nullptr;

    FIELDS(ShadowLook, (), _hero, _figure);
};

/// Composes the shadow on its template object: a dark double of the hero in battle, with the hero's figure and the
/// look of its weapon, that fights with the weapons of the shadow's record. A shadow that cannot be composed throws
/// what it lacks, for whoever called it to take the object away again.
class ShadowInstaller final : public Installer {
public:
    void Construct(Services::GameConfigService& gameConfig, HeroAbilitiesSystem& abilitiesSystem,
                   Services::HeroService& heroService);
    void InstallBindings(Scope& scope) override;

    FIELDS(ShadowInstaller, (Installer), _soundEventsData, _looks, _arms);

private:
    /// The record of the hero's shadow.
    const Config::ShadowAllyConfig& FindConfig();
    /// Shows the hero's figure and weapon and drops the other figures; none when the template has no figure.
    Object* DressAsHero();
    [[noreturn]] void Fail(const std::string& message);

    SoundEventsData _soundEventsData;
    std::vector<ShadowLook> _looks;
    /// The firing view with one look of each of the heroes' weapons below it, named after the weapon's view.
    Object* _arms = nullptr;
    Services::GameConfigService* _gameConfig = nullptr;
    HeroAbilitiesSystem* _abilitiesSystem = nullptr;
    Services::HeroService* _heroService = nullptr;
};

/// Lets assets name the shadow's components.
void AddShadowTypes(TypeTable& types);

}  // namespace Game::HeroAbilities::Shadow
