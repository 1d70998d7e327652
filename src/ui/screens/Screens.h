#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Component.h"

namespace Game::Services {
class GameStateService;
class MenuScreensService;
class UserControlService;
class ViewService;
}  // namespace Game::Services

// What frames the menu's screens: which screen is up, the tab bar, the curtain over loads and the touch blocker.
namespace Game::UI::Panels {

/// Shows its screen while the menu has it selected.
class ScreenHolder final : public Component {
public:
    void Construct(Services::MenuScreensService& menuScreensService);

    FIELDS(ScreenHolder, (Component), _container, _screenId);

private:
    Object* _container = nullptr;
    std::string _screenId;
};

/// Two masks of the tab bar that slide to the selected tab: fills per tab, blended while the selection moves.
class BottomBarMaskController final : public Component {
public:
    static constexpr float AnimationTime = 0.2f;

    void Construct(Services::MenuScreensService& menuScreensService);
    float CurrentSelection() const { return _currentSelectionValue; }
    void SetDirectPosition(float value);

    FIELDS(BottomBarMaskController, (Component), _elementsOrder, _leftMask, _rightMask, _leftMaskValues,
           _rightMaskValues);

private:
    void OnCreate() override;

    std::vector<std::string> _elementsOrder;
    Image* _leftMask = nullptr;
    Image* _rightMask = nullptr;
    std::vector<float> _leftMaskValues;
    std::vector<float> _rightMaskValues;
    float _currentSelectionValue = 0;
    int _elementsCount = 0;
    Subscription _sequence;
};

/// Fades the battle's interface in and out on request; touches still reach it.
class InterfaceHideController final : public Component {
public:
    void Construct(GameMessenger& gameMessenger);

    FIELDS(InterfaceHideController, (Component), _canvasGroups);

private:
    std::vector<Group*> _canvasGroups;
};

/// Swallows every touch on the interface while the game holds them back.
class RaycastBlockerController final : public Component {
public:
    void Construct(Services::UserControlService& userControlService) { _userControlService = &userControlService; }

    FIELDS(RaycastBlockerController, (Component), _container);

private:
    void OnFirstFrame() override;

    Object* _container = nullptr;
    Services::UserControlService* _userControlService = nullptr;
};

/// The curtain over scene loads: up at once while loading, fading away once play begins.
class LoadingPanel final : public Component {
public:
    void Construct(Services::GameStateService& gameStateService);

    FIELDS(LoadingPanel, (Component), _canvasGroup, _screen, _animation);

private:
    Group* _canvasGroup = nullptr;
    Object* _screen = nullptr;
    Object* _animation = nullptr;
    Subscription _sequence;
};

/// The menu's frame: its settings button opens one settings popup at a time.
class MetaMenuForm final : public Component {
public:
    void Construct(Services::ViewService& viewService);

    FIELDS(MetaMenuForm, (Component), _settingsButton);

private:
    void ShowSettings();

    Button* _settingsButton = nullptr;
    Services::ViewService* _viewService = nullptr;
    bool _someViewOnScreen = false;
};

/// The settings popup's version line.
class SettingsForm final : public Component {
public:
    FIELDS(SettingsForm, (Component), _closeButton, _versionLabel);

private:
    void OnCreate() override;

    Button* _closeButton = nullptr;
    Label* _versionLabel = nullptr;
};

}  // namespace Game::UI::Panels
