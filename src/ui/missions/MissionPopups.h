/*
 * Declares the popups that go with a mission: its details on the map, the intro before the battle
 * and the result after it. Each keeps its own copy of the data from SetData and shows it only when
 * Show is called, so the data must be set before. Widgets start as null and are tested before a
 * call on them, which lets a template leave some out. The services are not tested, so Construct
 * has to run before Show.
 */
#pragma once

#include <functional>
#include <vector>

#include "meta/rules/RuleViews.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/Label.h"
#include "ui/buttons/EventButtons.h"
#include "ui/map/MissionMap.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"

namespace Game::Services {
class GameConfigService;
}

namespace Game::UI::Views {

/// A mission's details on the map: land, name, stars, what it pays, its energy price and the start button.
class MissionInfoView final : public ClosingViewBase, public IViewParameters<MissionInfoViewData> {
public:
    // Keeps only the addresses, so both services must outlive the view.
    void Construct(Services::ViewService& viewService, const Services::GameConfigService& gameConfigService);
    // Changes nothing on screen by itself; a popup already open keeps its old texts until the next
    // Show.
    void SetData(MissionInfoViewData data) override { _data = std::move(data); }
    const MissionInfoViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    // The reward rows now on show; the reference points into this view and must not be kept longer
    // than it.
    const std::vector<RewardView*>& Rows() const { return _rewardViews.All(); }

    FIELDS(MissionInfoView, (ClosingViewBase), _container, _missionLand, _missionName, _missionPrice, _rewardsContainer,
           _starsList, _startMissionEventCommand);

private:
    void OnCreate() override;

    // Holds the popup's content and is switched off between uses, from creation or the end of Hide
    // until the next Show.
    Object* _container = nullptr;
    Label* _missionLand = nullptr;
    Label* _missionName = nullptr;
    Label* _missionPrice = nullptr;
    Object* _rewardsContainer = nullptr;
    // Order matters: the widget at index n is lit when the mission has more than n stars.
    std::vector<StarElement*> _starsList;
    CommandButtons::StartMissionEventCommand* _startMissionEventCommand = nullptr;
    RewardRows _rewardViews;
    Services::ViewService* _viewService = nullptr;
    const Services::GameConfigService* _gameConfigService = nullptr;
    MissionInfoViewData _data;
};

/// The battle's intro: the mission's name and land, then "ready", then "go", and it closes itself.
class MissionStartView final : public UiPooledViewBase, public IView, public IViewParameters<MissionStartViewData> {
public:
    std::string Holder() const override { return std::string(GameConstants::PopupViewHolder); }
    void SetData(MissionStartViewData data) override { _data = std::move(data); }
    const MissionStartViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    // Also the last step of the intro, so it must work both from inside the running sequence and
    // from outside.
    void Hide() override;

    FIELDS(MissionStartView, (UiPooledViewBase), _missionNameText, _missionLandText, _missionInfoContainer,
           _missionInfoContainerCanvasGroup, _ready, _readyText, _go, _goText, _goInitialScale, _missionInfoTargetScale,
           _targetShift);

private:
    void OnCreate() override;

    Label* _missionNameText = nullptr;
    Label* _missionLandText = nullptr;
    Element* _missionInfoContainer = nullptr;
    Group* _missionInfoContainerCanvasGroup = nullptr;
    Element* _ready = nullptr;
    Group* _readyText = nullptr;
    Element* _go = nullptr;
    Group* _goText = nullptr;
    // Scale at which "go" appears before it shrinks to 1.
    float _goInitialScale = 3;
    float _missionInfoTargetScale = 0.5f;
    // Added to the saved positions of both the mission's info and "ready", so the two move by the
    // same amount.
    Vec2 _targetShift{0, 120};
    // Resting places read once in OnCreate; Show starts from them and never overwrites them.
    Vec2 _readySavedAnchoredPosition{0};
    Vec2 _missionInfoContainerSavedAnchoredPosition{0};
    // The intro being played. Hide ends it, otherwise its closing step could still fire after the
    // copy has been given to another battle.
    Subscription _sequence;
    // This view does not derive from ClosingViewBase, so it keeps the close callback itself; Hide
    // empties it before calling.
    std::function<void()> _onClose;
    MissionStartViewData _data;
};

/// The battle's result: victory or defeat, the mission, the stars one by one and the rewards.
class MissionFinishView final : public ClosingViewBase, public IViewParameters<MissionFinishedData> {
public:
    // Seconds, except UpScale, which is the scale from which the text and stars shrink to 1.
    static constexpr float DefaultDuration = 0.6f, DefaultAppear = 0.3f, WaitTime = 0.4f, StarTime = 0.4f,
                           UpScale = 1.2f;

    void Construct(Services::ViewService& viewService) { _viewService = &viewService; }
    void SetData(MissionFinishedData data) override { _data = std::move(data); }
    const MissionFinishedData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    // Stops the animation, returns the reward rows and makes the animated parts transparent again;
    // the close callback is left alone.
    void Reset();
    const std::vector<RewardView*>& Rows() const { return _rewardViews.All(); }

    FIELDS(MissionFinishView, (ClosingViewBase), _defeatEnabled, _successEnabled, _doubleRewardCanvasGroup,
           _skipDoubleRewardCanvasGroup, _missionInfoText, _rewardsAnchorDefeat, _rewardsAnchorSuccess,
           _rewardsCanvasGroup, _rewardsContainer, _rewardsContainer2, _rewardsGroup, _stars, _textAndStarsGroup,
           _textAndStarsUpPositionAnchorDefeat, _textAndStarsUpPositionAnchorSuccess, _textsRectTransform,
           _textUpPositionAnchor);

private:
    void OnCreate() override;
    // Starts the result's animation; Show hands it to PlayShow as the callback.
    void OnShow();

    // Objects for a defeat, and below those for a success; Show switches one list on and the other
    // off.
    std::vector<Object*> _defeatEnabled;
    std::vector<Object*> _successEnabled;
    Group* _doubleRewardCanvasGroup = nullptr;
    Group* _skipDoubleRewardCanvasGroup = nullptr;
    Label* _missionInfoText = nullptr;
    Element* _rewardsAnchorDefeat = nullptr;
    Element* _rewardsAnchorSuccess = nullptr;
    Group* _rewardsCanvasGroup = nullptr;
    Object* _rewardsContainer = nullptr;
    // Takes the rewards from the fourth on, but only when there are at least five.
    Object* _rewardsContainer2 = nullptr;
    Element* _rewardsGroup = nullptr;
    // Lit one after another in this order, up to the number of stars earned.
    std::vector<StarAnimatedElement*> _stars;
    Group* _textAndStarsGroup = nullptr;
    // Where the text and stars move to make room for the rewards, one anchor for each result.
    Element* _textAndStarsUpPositionAnchorDefeat = nullptr;
    Element* _textAndStarsUpPositionAnchorSuccess = nullptr;
    Element* _textsRectTransform = nullptr;
    Element* _textUpPositionAnchor = nullptr;
    // Places from the template, restored by Reset after the move to the anchors.
    Vec2 _savedAnchoredPositionText{0};
    Vec2 _savedAnchoredPositionTextAndStars{0};
    RewardRows _rewardViews;
    Subscription _sequence;
    Services::ViewService* _viewService = nullptr;
    MissionFinishedData _data;
};

}  // namespace Game::UI::Views
