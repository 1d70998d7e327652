#pragma once

#include "frame/messages/Messengers.h"
#include "platform/canvas/Element.h"
#include "platform/container/Participants.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "platform/scene/Component.h"
#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

class Touch2dCollider;

namespace Platform {
class Input;
class TypeTable;
}  // namespace Platform

namespace Game::Services {
class DebugValuesService;
class GameConfigService;
class TimeScaleService;
class UserControlService;
}  // namespace Game::Services

namespace Game {

/// The player's move input: components in [-1, 1], length at most 1 (exactly 0 or 1 when normalised).
class IMoveJoystick : public virtual Tracked {
public:
    virtual const Property<Vec2>& MoveVector() const = 0;
};

/// The floating stick of the battle overlay. Its picture jumps to where a finger comes down on its touch area, the
/// knob follows the finger within the radius that the area's measure gives, and both go back to rest when the finger
/// lets go. The published vector eases towards the knob's share of the radius.
class MoveJoystickUI final : public Component, public IMoveJoystick {
public:
    void Construct(Services::GameConfigService& gameConfigService, Services::UserControlService& controlService,
                   GameMessenger& gameMessenger, Services::TimeScaleService& timeScaleService,
                   Services::DebugValuesService* debugValuesService);

    const Property<Vec2>& MoveVector() const override { return _moveVector; }
    /// The knob's travel in screen units; known from the second frame on.
    float Radius() const { return _joystickRadius; }
    bool IsMeasured() const { return _measured; }

    FIELDS(MoveJoystickUI, (Component), _visual, _selfCanvasGroup, _stick, _workCollider, _joystickAreaCollider,
           _changeValueSpeed, _deadZoneRatio, _normalizeValue);

private:
    void OnFrame() override;
    void CalcJoystickParams();
    void ShowJoystick(Vec2 screenPosition);
    void HandleOnTap();
    void OnDragStick(Vec2 screenPosition);
    void Release();
    bool Ignores() const;
    Vec2 VisualCentre() const;

    Element* _visual = nullptr;
    Group* _selfCanvasGroup = nullptr;
    Element* _stick = nullptr;
    Touch2dCollider* _workCollider = nullptr;
    Element* _joystickAreaCollider = nullptr;
    float _changeValueSpeed = 100;
    float _deadZoneRatio = 0.1f;
    bool _normalizeValue = true;

    float _joystickRadius = 0.01f;
    Vec2 _stickDefaultPosition{0};
    Vec2 _stickDefaultLocal{0};
    Property<Vec2> _moveVector{Vec2(0)};
    Vec2 _targetValue{0};
    float _sqrDeadZoneRatio = 0;
    Vec2 _startPosition{0};
    bool _useSettingsOverride = false;
    bool _overridedNormalization = false;
    bool _measured = false;
    int _framesSeen = 0;
    Services::TimeScaleService* _timeScaleService = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    Services::UserControlService* _controlService = nullptr;
};

/// Steering with WASD or the arrows, for desktop play beside the stick.
class KeyboardJoystick final : public IMoveJoystick, public Ticker {
public:
    KeyboardJoystick(Services::UserControlService& userControlService, GameMessenger& gameMessenger, Input& input);

    const Property<Vec2>& MoveVector() const override { return _moveVector; }
    void Tick() override;

private:
    bool _controlEnabled = true;
    Property<Vec2> _moveVector{Vec2(0)};
    GameMessenger& _gameMessenger;
    Input& _input;
    Subscription _controlSubscription;
};

/// Both at once: the stick while it is off centre, else the keys. What the hero's movement reads on a desktop.
class CombinedMoveJoystick final : public IMoveJoystick {
public:
    CombinedMoveJoystick(const IMoveJoystick& stick, const IMoveJoystick& keys);
    const Property<Vec2>& MoveVector() const override { return _moveVector; }

private:
    void Update();

    const IMoveJoystick& _stick;
    const IMoveJoystick& _keys;
    Property<Vec2> _moveVector{Vec2(0)};
    Subscriptions _subscriptions;
};

/// Gives the battle the player's move input: the scene's stick together with the keys.
class ControlInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(ControlInstaller, (Installer), _uiJoystick);

private:
    MoveJoystickUI* _uiJoystick = nullptr;
};

/// Lets assets name the battle overlay's components.
void AddBattleUiTypes(TypeTable& types);

}  // namespace Game
