#pragma once

#include "frame/messages/GameMessages.h"
#include "frame/views/ViewContracts.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"

// Screens never call services: a tap on one of these buttons raises a new request, filled with what its view bound to
// it, on the game bus, and a rule carries it out.
namespace Game::UI::CommandButtons {

/// Something that can be made to take taps or not.
class IButton {
public:
    virtual ~IButton() = default;
    virtual void SetInteractable(bool isInteractable) = 0;
};

/// Raises a fresh `Request` on every tap of the button on its object.
template <class Request>
class EventButtonBase : public Component, public IButton {
public:
    void Construct(GameMessenger& battleMessenger) {
        _battleMessenger = &battleMessenger;
        _button = GetObject().Find<Button>();
        if (_button) Own(_button->Clicked().Subscribe([this] { Activate(); }));
    }

    void Activate() {
        Request request{};
        Fill(request);
        _battleMessenger->RaiseEvent(request);
    }

    void SetInteractable(bool isInteractable) override {
        if (_button) _button->SetInteractable(isInteractable);
    }

    FIELDS(EventButtonBase, (Component));

protected:
    virtual void Fill(Request&) const {}

private:
    GameMessenger* _battleMessenger = nullptr;
    Button* _button = nullptr;
};

/// The same with one bound parameter, raised as `Param`; never bound, it is raised empty.
template <class Request, class Parameter>
class EventButtonClassParameterBase : public EventButtonBase<Request> {
public:
    const Parameter& GetParameter() const { return _parameter; }
    virtual void Bind(Parameter parameter) { _parameter = std::move(parameter); }

    FIELDS(EventButtonClassParameterBase, (EventButtonBase<Request>));

protected:
    void Fill(Request& request) const override { request.Param = _parameter; }

private:
    Parameter _parameter{};
};

/// The same with two, raised as `Param1` and `Param2`.
template <class Request, class Parameter1, class Parameter2>
class EventButtonTwoClassParameterBase : public EventButtonBase<Request> {
public:
    void Bind(Parameter1 parameter1, Parameter2 parameter2) {
        _parameter1 = std::move(parameter1);
        _parameter2 = std::move(parameter2);
    }

    FIELDS(EventButtonTwoClassParameterBase, (EventButtonBase<Request>));

protected:
    void Fill(Request& request) const override {
        request.Param1 = _parameter1;
        request.Param2 = _parameter2;
    }

private:
    Parameter1 _parameter1{};
    Parameter2 _parameter2{};
};

using AdsDoubleRewardMissionSuccessCommand = EventButtonBase<DoubleRewardMissionSuccessRequest>;
using AdsReviveRequestButtonCommand = EventButtonBase<AdsReviveRequest>;
using CurrencyReviveRequestButtonCommand = EventButtonBase<CurrencyReviveRequest>;
using PauseButtonCommand = EventButtonBase<ShowPauseMenuRequest>;
using RestoreEnergyEventCommand = EventButtonBase<RestoreEnergyRequest>;
using ReturnToMenuEventCommand = EventButtonBase<ShowMenuSceneRequest>;
using AssignItemToHeroButtonCommand = EventButtonTwoClassParameterBase<AssignItemRequest, std::string, std::string>;
using ChangeItemButtonCommand = EventButtonTwoClassParameterBase<ChangeItemRequest, std::string, std::string>;
using BuyChestForKeysButtonCommand = EventButtonClassParameterBase<BuyChestRequest, std::string>;
using DisassembleItemButtonCommand = EventButtonClassParameterBase<DisassembleItemRequest, std::string>;
using SelectHeroButtonCommand = EventButtonClassParameterBase<SelectHeroRequest, std::string>;
using SelectItemForAssignmentButtonCommand = EventButtonClassParameterBase<SelectItemForAssignmentRequest, std::string>;
using ShopPurchaseRequestButtonCommand = EventButtonClassParameterBase<ShopPurchaseRequest, std::string>;
using ShowHeroInfoButtonCommand = EventButtonClassParameterBase<ShowHeroInfoRequest, std::string>;
using ShowItemInfoButtonCommand = EventButtonClassParameterBase<ShowItemInfoRequest, std::string>;
using ShowMissionInfoButtonCommand = EventButtonClassParameterBase<ShowMissionInfoRequest, std::string>;
using StartMissionEventCommand = EventButtonClassParameterBase<StartMissionRequest, std::string>;
using UpgradeHeroButtonCommand = EventButtonClassParameterBase<UpgradeHeroRequest, std::string>;
using UpgradeItemButtonCommand = EventButtonClassParameterBase<UpgradeItemRequest, std::string>;

using SelectScreenButtonBase = EventButtonClassParameterBase<SelectScreenRequest, std::string>;

/// A tab of the menu's bottom bar: it asks for its screen, and grows its icon while its screen is the one selected.
class SelectScreenButtonCommand final : public SelectScreenButtonBase {
public:
    static constexpr float TargetScale = 1.2f;
    static constexpr float AnimationTime = 0.5f;

    void Construct(GameMessenger& gameMessenger);
    const std::string& ScreenId() const { return _screenId; }

    FIELDS(SelectScreenButtonCommand, (SelectScreenButtonBase), _icon, _screenId, _title);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { _sequence.End(); }
    void OnSelectScreen(const SelectScreenRequest& request);

    Object* _icon = nullptr;
    std::string _screenId;
    Label* _title = nullptr;
    Vec3 _initialScale{1};
    Subscription _disposable;
    Subscription _sequence;
};

/// Opens a mini-shop.
class ShowMiniShopButtonCommand final : public Component {
public:
    void Construct(GameMessenger& gameMessenger) { _gameMessenger = &gameMessenger; }

    FIELDS(ShowMiniShopButtonCommand, (Component), _miniShopId);

private:
    void OnCreate() override;

    std::string _miniShopId;
    GameMessenger* _gameMessenger = nullptr;
};

/// Closes the view that it sits in, with the close sound.
class CloseParentViewCommand final : public Component {
public:
    void Construct(GameMessenger& gameMessenger);
    void OnClose();

    FIELDS(CloseParentViewCommand, (Component));

private:
    GameMessenger* _gameMessenger = nullptr;
    Handle<Views::IView> _view;
};

/// Something that says whether a button may be used now.
class IButtonEnabler {
public:
    virtual ~IButtonEnabler() = default;
    virtual const Property<bool>& GetEnabler() const = 0;
};

/// Lets its button take taps only while every one of its conditions holds.
class ButtonEnabler final : public Component {
public:
    FIELDS(ButtonEnabler, (Component), _conditions);

private:
    void OnCreate() override;
    void HandleConditionChange();

    std::vector<Object*> _conditions;
    std::vector<const Property<bool>*> _conditionObservable;
    Button* _button = nullptr;
    bool _isEnabled = true;
};

}  // namespace Game::UI::CommandButtons
