/*
 * Makes the hero's shadow, an allied unit with a limited life that stays near the hero.
 * ShadowInstaller finds the shadow's record, dresses the object as the current hero and binds the
 * unit's parts into its scope. ShadowLife then announces the unit, counts its time and takes it
 * away, while ShadowMover switches between staying and closing in on the hero. The parts reach the
 * unit through a shared property that ShadowPlayerAlly fills when it is constructed.
 */
#include "battle/abilities/Shadow.h"

#include "battle/abilities/HeroAbilities.h"
#include "battle/hero/HeroAttackControl.h"
#include "frame/GameConstants.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeTable.h"
#include "platform/core/Clocks.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Body.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"
#include "units/health/UnitParameters.h"
#include "units/movers/UnitMovers.h"
#include "units/registry/BattleUnits.h"
#include "weapons/model/UnitEquipment.h"

namespace Game::HeroAbilities::Shadow {

// Scene component

void ShadowMono::Construct(const BattleUnit::IUnitParametersRead& unitParameters) {
    _unitParameters = &unitParameters;
}

float ShadowMono::MaxSpeed() const {
    // Until Construct has supplied the parameters, the speed reads as 0.
    return _unitParameters ? _unitParameters->Speed().Value() : 0;
}

// Life

ShadowLife::ShadowLife(const Config::ShadowAllyConfig& config, IRootPointData& rootPointData,
                       BattleMessenger& battleMessenger, const Property<Handle<IBattleUnit>>& shadowUnit,
                       UnitMessenger& unitMessenger, HeroAbilitiesSystem& heroAbilitiesSystem, const GameClock& clock,
                       Scheduler& scheduler)
    : _battleMessenger(battleMessenger),
      _shadowUnit(shadowUnit),
      _unitMessenger(unitMessenger),
      _heroAbilitiesSystem(heroAbilitiesSystem),
      _rootObject(rootPointData.VisualRoot()),
      _lifeTime(config.LifeTime),
      _startTime(clock.Time()),
      _clock(clock),
      _scheduler(scheduler) {}

void ShadowLife::Initialize() {
    // The property must hold the unit by now, which is why the installer makes ShadowPlayerAlly
    // eagerly.
    _battleMessenger.RaiseEvent(PlayerAllySpawnedEvent(_shadowUnit.Value().Get()));
    _active = true;
}

void ShadowLife::Tick() {
    // Time counts from construction, not from Initialize. Disappear clears _active, so a later
    // tick does not end the same life twice.
    if (_active && _clock.Time() - _startTime > _lifeTime) Disappear();
}

void ShadowLife::Disappear() {
    // The unit counts as dead before the two events go out, so their listeners already find it so.
    _isAlive.Set(false);
    _unitMessenger.RaiseEvent(BattleUnit::UnitIsDeadEvent());
    _battleMessenger.RaiseEvent(PlayerAllyDiedEvent(_shadowUnit.Value().Get()));
    _active = false;
    if (Object* root = _rootObject.Get()) {
        root->SetActive(false);
        // The object is hidden at once and destroyed after the delay. The lambda holds its own
        // copy of the handle and tests it, since something else may have destroyed the object
        // meanwhile.
        _destruction = _scheduler.After(DestroyDelay, [root = _rootObject] {
            if (root) root->Destroy();
        });
    }
    // Released when the shadow disappears, not when its object is destroyed, so the next shadow
    // can be called during the delay.
    HeroAbilityShadow::Release(_heroAbilitiesSystem);
}

// The unit

ShadowPlayerAlly::ShadowPlayerAlly(Enemies::IUnitMover& mover, ShadowLife& shadowLife,
                                   const BattleUnit::IUnitParametersRead& unitParameters,
                                   Property<Handle<IBattleUnit>>& ownerSetter, IdSource& ids)
    : _uid(ids.NewGuid()), _unitParameters(unitParameters), _mover(mover), _shadowLife(shadowLife) {
    // The unit takes ShadowLife in its constructor, so ShadowLife cannot take the unit in return.
    // It keeps this property instead, and reads it only in Initialize and Disappear.
    ownerSetter.Set(this);
}

bool ShadowPlayerAlly::AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase>) {
    // A shadow takes no effects; the one passed in is destroyed along with the parameter.
    return false;
}

// Movement

void ShadowMoverState::Update() {
    IPlayerHero* hero = Hero.Get();
    if (!hero) return;
    // The states' Tick reads this distance, so it is computed first. It is squared, as are the
    // limits it is compared with, which saves a root in each update.
    SqrHeroDistance = LengthSquared(Mover.Position() - hero->Position());
    Tick();
}

StayState::StayState(Enemies::IUnitMover& mover, IPlayerHero& hero, float maxHeroDistance)
    : ShadowMoverState(mover, hero), _maxSqrHeroDistance(maxHeroDistance * maxHeroDistance) {}

void StayState::OnEnter(ShadowMoverState*, const std::any&) {
    Mover.Stop();
}

void StayState::Tick() {
    // Leaving and returning use different limits. With a maximum of 8 and a closing distance of 4,
    // the shadow sets off beyond 8 and stops within 4, so it does not flicker between the states
    // at one border.
    if (SqrHeroDistance > _maxSqrHeroDistance) GetStateMachine()->SetState<ClosingState>();
}

ClosingState::ClosingState(Enemies::IUnitMover& mover, IPlayerHero& hero, float closingDistance, float maxDistantTime,
                           Navigation& navigation, const GameClock& clock)
    : ShadowMoverState(mover, hero),
      _maxDistantTime(maxDistantTime),
      _sqrClosingDistance(closingDistance * closingDistance),
      _navigation(navigation),
      _clock(clock) {}

void ClosingState::OnEnter(ShadowMoverState*, const std::any&) {
    Mover.Pursue(Hero.Get());
    // The state object is used again on each visit, so time from an earlier chase must not count.
    _stateTimer = 0;
}

void ClosingState::Tick() {
    _stateTimer += _clock.Delta();
    if (_stateTimer > _maxDistantTime) {
        if (TeleportToHero()) {
            GetStateMachine()->SetState<StayState>();
        } else {
            // Puts off the next try by TELEPORT_CHECK_INTERVAL instead of searching on every tick:
            // with a limit of 5 and an interval of 1, the timer goes back to 4 and passes 5 again
            // a second later.
            _stateTimer = _maxDistantTime - TELEPORT_CHECK_INTERVAL;
        }
        // The distance was measured before the teleport, so it is not tested in this tick.
        return;
    }
    if (SqrHeroDistance <= _sqrClosingDistance) GetStateMachine()->SetState<StayState>();
}

bool ClosingState::TeleportToHero() {
    IPlayerHero* hero = Hero.Get();
    if (!hero) return false;
    const Vec3 away = Mover.Position() - hero->Position();
    // Standing on the hero, the shadow has no side of its own: it comes down behind the hero.
    const Vec3 direction = LengthSquared(away) > 0 ? Normalized(away) : -hero->Forward();
    const float distance = std::sqrt(_sqrClosingDistance);
    // The search is centred one closing distance from the hero, on the shadow's own side, with a
    // radius 1 shorter. At a closing distance of 4 it reaches 3 from its centre, so the point
    // found is at least 1 away from the hero.
    const auto point = _navigation.NearestPoint(hero->Position() + direction * distance, distance - 1,
                                                ::Game::Common::GameConstants::WALKABLE_AREAS);
    if (!point) return false;
    Mover.TeleportTo(*point);
    return true;
}

ShadowMover::ShadowMover(Enemies::IUnitMover& unitMover, const Config::ShadowAllyConfig& shadowConfig,
                         BattleUnits& battleUnits, Navigation& navigation, const GameClock& clock)
    : _unitMover(unitMover), _shadowConfig(shadowConfig), _navigation(navigation), _clock(clock) {
    _mainSubscription = battleUnits.PlayerHero().Subscribe(this, &ShadowMover::OnHeroAppearance);
}

void ShadowMover::OnHeroAppearance(const Handle<IPlayerHero>& hero) {
    // Lets go of the former hero first, so that its death cannot change _active for the new one.
    _heroAliveSubscription = {};
    if (!hero) {
        _active = false;
        return;
    }
    std::vector<std::unique_ptr<ShadowMoverState>> states;
    states.push_back(std::make_unique<StayState>(_unitMover, *hero, _shadowConfig.MaxHeroDistance));
    states.push_back(std::make_unique<ClosingState>(_unitMover, *hero, _shadowConfig.ClosingDistance,
                                                    _shadowConfig.MaxDistantTime, _navigation, _clock));
    // Both states hold a handle to one hero, so each new hero needs new states.
    _stateMachine.SetStates(std::move(states), true);
    _stateMachine.SetState<StayState>();
    // While the hero is dead, Tick leaves the states alone.
    _heroAliveSubscription = hero->IsAlive().Subscribe([this](bool alive) { _active = alive; });
}

void ShadowMover::Tick() {
    if (_active && _stateMachine.CurrentState()) _stateMachine.CurrentState()->Update();
}

// Composition

void ShadowInstaller::Construct(Services::GameConfigService& gameConfig, HeroAbilitiesSystem& abilitiesSystem,
                                Services::HeroService& heroService) {
    _gameConfig = &gameConfig;
    _abilitiesSystem = &abilitiesSystem;
    _heroService = &heroService;
}

void ShadowInstaller::Fail(const std::string& message) {
    // Whoever spawns the shadow takes the object away again: it cannot be half a unit.
    throw std::runtime_error(message);
}

const Config::ShadowAllyConfig& ShadowInstaller::FindConfig() {
    const AbilitiesConfig* config = _abilitiesSystem->CurrentConfig();
    if (!config) {
        Fail("Cant install Shadow. Current Ability Config is null");
    }
    const HeroAbilityConfig* abilityConfig = nullptr;
    for (const HeroAbilityConfig& entry : config->HeroAbilityConfigs) {
        // The first record of the shadow type is taken; later ones are ignored.
        if (entry.Type != HeroAbilityId::Shadow) continue;
        abilityConfig = &entry;
        break;
    }
    if (!abilityConfig) {
        Fail(fmt::format("check HeroAbilityConfigs[] in {} from AbilitiesSystemConfig[]", config->Id));
    }
    const auto* shadowConfig = _gameConfig->Config().GetElement<Config::ShadowAllyConfig>(abilityConfig->ConfigId);
    if (!shadowConfig) Fail(fmt::format("no ShadowAllyConfig for id:{}", abilityConfig->ConfigId));
    return *shadowConfig;
}

Object* ShadowInstaller::DressAsHero() {
    const HeroConfig* hero = _heroService->GetCurrentConfig();
    Object* figure = nullptr;
    for (const ShadowLook& look : _looks) {
        // The search runs on after a match, so the last matching look decides.
        if (look._figure && hero && look._hero == hero->VisualAddress) figure = look._figure;
    }
    // A hero the template does not know still gets a shadow, in the first figure.
    if (!figure && !_looks.empty()) figure = _looks.front()._figure;
    for (const ShadowLook& look : _looks) {
        // Compared by figure, not by look, so a chosen figure that several looks share is kept.
        if (look._figure && look._figure != figure) look._figure->Destroy();
    }
    if (!figure) return nullptr;
    // First among the children, so that the walk cycle and the relays find its animator.
    figure->SetSiblingIndex(0);
    figure->SetActive(true);

    Object* hand = figure->FindNamed("Body/Torso/Weapon");
    // Without arms or a hand the shadow still appears, only with no weapon shown.
    if (!_arms || !hand) return figure;
    _arms->SetParent(hand, Keep::LocalPose);
    _arms->SetLocalPosition({});
    _arms->SetLocalRotation(Quat{1, 0, 0, 0});
    const std::shared_ptr<Services::HeroDataModel> selected = _heroService->GetSelectedHero();
    const WeaponConfig* weapon = selected ? selected->CurrentWeaponConfig : nullptr;
    if (!weapon) return figure;
    const std::string_view view = weapon->VisualAddress;
    // Takes what follows the last slash: "Weapons/Rifle" gives "Rifle". Without a slash, npos + 1
    // wraps to 0 and the whole address is the name; an address ending in a slash gives an empty
    // name, which is not looked up.
    const std::string_view name = view.substr(view.find_last_of('/') + 1);
    if (Object* weaponLook = name.empty() ? nullptr : _arms->FindNamed(name)) weaponLook->SetActive(true);
    return figure;
}

void ShadowInstaller::InstallBindings(Scope& scope) {
    // Comes before any change to the object, so a missing record fails with the figures untouched.
    const Config::ShadowAllyConfig& config = FindConfig();
    Object& root = GetObject();
    auto* mono = root.Find<ShadowMono>();
    auto* agent = root.Find<NavigationAgent>();
    Object* figure = DressAsHero();
    auto* animator = figure ? figure->FindBelow<Animator>(Search::InactiveToo) : nullptr;
    // All the required parts are checked before the first binding, so a failure leaves no
    // half-filled scope.
    if (!mono || !agent || !animator) {
        Fail(
            fmt::format("{}: a shadow needs its ShadowMono, its navigation agent and an animated figure", root.Path()));
    }

    // Starts empty and is filled by the unit's constructor; ShadowLife and others in this scope
    // read the unit from it.
    scope.Keep<Property<Handle<IBattleUnit>>>();
    scope.Add<ShadowPlayerAlly>().As<IBattleUnit, IDamageable, IPositioned, IEffectTarget>().Eager();
    scope.Add<ShadowLife>();
    scope.Add<UnitMessenger>();
    scope.Share(*animator);
    // Eager, as is the unit above, so that it exists even if no other part asks for it.
    scope.Add<BattleUnit::UnitAnimator>().As<IAnimationEventReceiver>().Eager();
    scope.Keep<Attitude>(Attitude::PlayerAlly);
    scope.Share(*agent);
    scope.Add<Enemies::NavmeshAgentUnitMover>(false, Enemies::MoverBody{}).As<Enemies::IUnitMover>();
    scope.Share(_soundEventsData).As<ISoundEventsData>();
    scope.Add<Battle::UnitSoundEventPlayer>().Eager();
    // Shared by reference, not copied: the record stays with the game's configuration, which must
    // outlive the shadow.
    scope.Share(config);
    scope.Keep<BattleUnit::UnitParameters>(config).As<BattleUnit::IUnitParametersRead>();
    ::Game::Weapons::UnitWeaponsInstaller::Install(scope, {config.WeaponIds, false});
    Hero::AttackControl::HeroAttackControl::Install(scope, _gameConfig->Config().GeneralConfig.AttackControlType);
    // The walk cycle and the body are optional; a template without them still makes a valid
    // shadow.
    if (auto* walk = root.Find<View::WalkAnimator>()) scope.Share(*walk);
    if (auto* body = root.Find<Body>()) scope.Share(*body);
    scope.Share(root);
    scope.Share(*mono).As<IRootPointData>();
    // Bound under the hero's movement interface, so parts that ask for that interface get the
    // shadow's own mover in this scope.
    scope.Add<ShadowMover>().As<IHeroMovement>();
}

void AddShadowTypes(TypeTable& types) {
    types.Add<ShadowInstaller, ShadowMono>();
}

}  // namespace Game::HeroAbilities::Shadow
