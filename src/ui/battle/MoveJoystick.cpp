/*
 * Turns touches and keys into one published move vector. Touch callbacks set a target, each frame
 * eases the stick's vector towards it, and a release zeroes both at once. The keys are polled on
 * each tick, and the combined source recomputes when either vector changes. The stick subscribes
 * to touches only once it has been measured, in its second frame, and by then Construct must have
 * stored the services.
 */
#include "ui/battle/MoveJoystick.h"

#include <glm/geometric.hpp>

#include "frame/messages/GameMessages.h"
#include "frame/time/TimeScaleService.h"
#include "frame/touch/TouchUI2DRaycaster.h"
#include "frame/views/InterfaceServices.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/assets/TypeTable.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "ui/battle/BattleCounters.h"
#include "ui/battle/DangerArrows.h"
#include "ui/battle/HealthBars.h"
#include "ui/battle/HeroDisplays.h"
#include "ui/battle/UiInstaller.h"
#include "ui/battle/WeaponDisplays.h"
#include "ui/widgets/Widgets.h"

namespace Game {
namespace {

// Shortens but never lengthens: for a length of 10, (30, 40) becomes (6, 8), while (3, 4) comes
// back unchanged.
Vec2 ClampLength(Vec2 value, float length) {
    const float current = glm::length(value);
    return current > length ? value * (length / current) : value;
}

// Within one step of the goal it returns the goal itself, so the value arrives exactly and does
// not swing past it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 step = to - from;
    const float distance = glm::length(step);
    return distance <= maxStep || distance == 0 ? to : from + step * (maxStep / distance);
}

// A zero vector stays zero instead of dividing by its length.
Vec2 Normalized(Vec2 value) {
    const float length = glm::length(value);
    return length > 0 ? value / length : Vec2(0);
}

}  // namespace

void MoveJoystickUI::Construct(Services::GameConfigService& gameConfigService,
                               Services::UserControlService& controlService, GameMessenger& gameMessenger,
                               Services::TimeScaleService& timeScaleService,
                               Services::DebugValuesService* debugValuesService) {
    const GeneralConfig& general = gameConfigService.Config().GeneralConfig;
    _changeValueSpeed = general.JoyStickChangeSpeed;
    _deadZoneRatio = general.JoyStickDeadZone;
    _normalizeValue = general.JoyStickNormalizeVector;
    _controlService = &controlService;
    _gameMessenger = &gameMessenger;
    _timeScaleService = &timeScaleService;
    // The debug service is optional: when it is there its switch decides on normalising, otherwise
    // the config's value does.
    _useSettingsOverride = debugValuesService != nullptr;

    // The tutorial may fade the whole stick out; it keeps steering all the same.
    Own(gameMessenger.Subscribe<GameMessages::EventsToUiFromTutor::HideJoystick>([this] {
        if (_selfCanvasGroup) _selfCanvasGroup->SetAlpha(0);
    }));
    Own(gameMessenger.Subscribe<GameMessages::EventsToUiFromTutor::StopHidingJoystick>([this] {
        if (_selfCanvasGroup) _selfCanvasGroup->SetAlpha(1);
    }));
    if (debugValuesService) {
        Own(debugValuesService->UseJoystickNormalization().Subscribe(
            [this](bool normalize) { _overridedNormalization = normalize; }));
    }
}

void MoveJoystickUI::OnFrame() {
    // The layout places the picture in the first frame, so it is measured in the second.
    if (!_measured) {
        if (++_framesSeen < 2) return;
        CalcJoystickParams();
    }

    Vec2 value(0);
    // Squared lengths are compared, which spares a root. With a dead zone of 0.1 the limit is
    // 0.01, so a target of (0.03, 0.04), squared length 0.0025, publishes zero at once without
    // easing.
    if (glm::dot(_targetValue, _targetValue) >= _sqrDeadZoneRatio) {
        value = MoveTowards(_moveVector.Value(), _targetValue, _changeValueSpeed * Clock().Delta());
        const bool normalize = _useSettingsOverride ? _overridedNormalization : _normalizeValue;
        // From rest towards (0.5, 0), a step of 0.2 gives (0.2, 0), which is published as (1, 0).
        // With normalising on, the easing therefore shows in the direction and not in the length.
        if (normalize) value = Normalized(value);
    }
    _moveVector.Set(value);
}

void MoveJoystickUI::CalcJoystickParams() {
    // Set first and never cleared, so this runs once; a second run would subscribe every touch
    // callback again.
    _measured = true;
    _startPosition = VisualCentre();
    _stickDefaultLocal = _stick->Position();
    _stickDefaultPosition = _startPosition + _stickDefaultLocal;
    if (_joystickAreaCollider) {
        const Vec2 half = _joystickAreaCollider->ScreenRect().Size() * 0.5f;
        // Half the longer side: an area of 200 by 160 gives a radius of 100. Without an area the
        // field's small default stands, which keeps the division in OnDragStick off zero.
        _joystickRadius = std::max(half.x, half.y);
        _joystickAreaCollider->GetObject().SetActive(false);
    }
    _sqrDeadZoneRatio = _deadZoneRatio * _deadZoneRatio;

    Own(_workCollider->OnPointerDown().Subscribe([this](Vec2 at) { ShowJoystick(at); }));
    Own(_workCollider->OnPointerDown().Subscribe([this] { HandleOnTap(); }));
    Own(_workCollider->OnDrag().Subscribe([this](Vec2 at) { OnDragStick(at); }));
    Own(_workCollider->OnRelease().Subscribe([this] { Release(); }));
    // Drags are ignored once control is off, but OnFrame goes on easing towards the last target,
    // so without this the hero would keep walking.
    Own(_controlService->ControlEnabled().Changed().Subscribe([this](bool enabled) {
        if (!enabled) Release();
    }));
}

// Bars new touches and drags only. Release does not ask it, so a finger lifted during a pause
// still lets the stick go.
bool MoveJoystickUI::Ignores() const {
    return _timeScaleService->IsPaused() || !_controlService->ControlEnabled().Value();
}

Vec2 MoveJoystickUI::VisualCentre() const {
    return _visual->ScreenRect().Center();
}

void MoveJoystickUI::ShowJoystick(Vec2 screenPosition) {
    if (Ignores()) return;
    _visual->PlaceAt(screenPosition);
    _visual->GetObject().SetActive(true);
    // The picture has just moved, so both origins are taken anew: drags are measured from the
    // screen one, and the knob is placed from the local one.
    _stickDefaultPosition = screenPosition + _stick->Position();
    _stickDefaultLocal = _stick->Position();
}

void MoveJoystickUI::HandleOnTap() {
    // A paused game still tells the tutorial that the stick was touched.
    if (_controlService->ControlEnabled().Value()) _gameMessenger->RaiseEvent<JoystickTaped>();
}

void MoveJoystickUI::OnDragStick(Vec2 screenPosition) {
    if (Ignores()) return;
    // Clamping before the division keeps the target's length within 1: with a radius of 100, a
    // finger 150 to the right gives an offset of 100 and a target of (1, 0).
    const Vec2 offset = ClampLength(screenPosition - _stickDefaultPosition, _joystickRadius);
    _stick->SetPosition(_stickDefaultLocal + offset);
    _targetValue = offset / _joystickRadius;
}

void MoveJoystickUI::Release() {
    _stick->SetPosition(Vec2(0));
    _targetValue = Vec2(0);
    // A target at rest publishes no move at once; waiting for the next frame would walk the hero on through its
    // fixed steps.
    _moveVector.Set(Vec2(0));
    _visual->PlaceAt(_startPosition);
}

KeyboardJoystick::KeyboardJoystick(Services::UserControlService& userControlService, GameMessenger& gameMessenger,
                                   Input& input)
    : _gameMessenger(gameMessenger), _input(input) {
    _controlSubscription =
        userControlService.ControlEnabled().Subscribe([this](bool enabled) { _controlEnabled = enabled; });
}

void KeyboardJoystick::Tick() {
    // Axes of (1, 1) become about (0.71, 0.71), so a diagonal is no faster than a straight line.
    const Vec2 axes = Normalized(Vec2(_input.Axis("Horizontal"), _input.Axis("Vertical")));
    using enum Key;
    // One event a tick is enough, however many keys are held. It is raised even while control is
    // off, since only the vector below depends on that.
    for (const Key key : {A, D, W, S, Left, Right, Up, Down}) {
        if (_input.IsHeld(key)) {
            _gameMessenger.RaiseEvent<KeyboardJoystickMoved>();
            break;
        }
    }
    _moveVector.Set(_controlEnabled ? axes : Vec2(0));
}

CombinedMoveJoystick::CombinedMoveJoystick(const IMoveJoystick& stick, const IMoveJoystick& keys)
    : _stick(stick), _keys(keys) {
    _subscriptions += stick.MoveVector().Changed().Subscribe([this] { Update(); });
    _subscriptions += keys.MoveVector().Changed().Subscribe([this] { Update(); });
    // Takes over what the two sources hold already, without waiting for one of them to change.
    Update();
}

void CombinedMoveJoystick::Update() {
    const Vec2 stick = _stick.MoveVector().Value();
    // The stick replaces the keys and is not added to them: (0.5, 0) with keys at (0, 1) gives
    // (0.5, 0). The exact comparison works because a resting stick publishes exactly zero.
    _moveVector.Set(stick != Vec2(0) ? stick : _keys.MoveVector().Value());
}

void ControlInstaller::InstallBindings(Scope& scope) {
    scope.Share(*_uiJoystick);
    scope.Add<KeyboardJoystick>().Eager();
    // A local copy lets the maker below capture the stick itself and not depend on this installer.
    MoveJoystickUI* stick = _uiJoystick;
    scope
        .AddMadeBy<CombinedMoveJoystick>(
            [stick](Scope& inner) { return new CombinedMoveJoystick(*stick, inner.Get<KeyboardJoystick>()); })
        .As<IMoveJoystick>()
        .Eager();
}

void AddBattleUiTypes(TypeTable& types) {
    types.Add<MoveJoystickUI, ControlInstaller, WeaponReloadingDisplay, HeroWeaponRangeDisplay, StunEffectDisplay,
              HeroUiInstaller, UiInstaller>();
    types.Add<HealthBar, EnemyCounterDisplay, CoinsCounterDisplay, EnemiesCountView, UnitDangerArrowsView>();
}

}  // namespace Game
