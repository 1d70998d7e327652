/*
 * Runs the mission popups: the details on the map, the intro of a battle and its result. Show
 * reads _data at once to fill the widgets, so SetData has to come first. The intro and the result
 * play timed chains of tweens held in _sequence, and both first put their widgets back to
 * positions saved in OnCreate, because a pooled copy still looks the way its last run left it.
 * Hiding takes the close callback out of the view, calls it and returns the copy to the pool.
 */
#include "ui/missions/MissionPopups.h"

#include <fmt/format.h>

#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "records/MissionRecords.h"

namespace Game::UI::Views {

namespace {

Tween FadeGroup(Group& group, float alpha, float seconds, Ease ease = DefaultEase) {
    return GlideTo(group, &Group::Alpha, &Group::SetAlpha, alpha, seconds, ease);
}

Tween MoveElement(Element& element, Vec2 to, float seconds, Ease ease = DefaultEase) {
    return GlideTo(element, &Element::Position, &Element::SetPosition, to, seconds, ease);
}

}  // namespace

void MissionInfoView::Construct(Services::ViewService& viewService,
                                const Services::GameConfigService& gameConfigService) {
    _viewService = &viewService;
    _gameConfigService = &gameConfigService;
}

void MissionInfoView::OnCreate() {
    ClosingViewBase::OnCreate();
    // A fresh copy starts hidden; the show that hands it out cancels that.
    if (_container) _container->SetActive(false);
}

void MissionInfoView::Show(std::function<void()> onCloseCallback) {
    // OnCreate and the end of Hide switch the container off, so without this the popup would play
    // its show with nothing in it.
    if (_container) _container->SetActive(true);
    ClosingViewBase::Show(std::move(onCloseCallback));
    // Stars stored above the widgets' count show all of them.
    for (size_t index = 0; index < _starsList.size(); ++index) {
        // With Stars at 2, widgets 0 and 1 go on and the others are set off, which also clears
        // what the previous mission lit.
        if (_starsList[index]) _starsList[index]->SetOn(static_cast<int>(index) < _data.Stars);
    }
    // Rows are added to those already there, so this counts on Hide having returned the previous
    // mission's rows.
    for (const ItemRewardData& reward : _data.ItemRewardDataList)
        _rewardViews.Add(*_viewService, reward, _rewardsContainer);
    if (_startMissionEventCommand) {
        _startMissionEventCommand->Bind(_data.MissionId);
        _startMissionEventCommand->SetInteractable(_data.IsEnabled);
    }
    if (_missionPrice) {
        const auto& missions = _gameConfigService->Config().MissionsSettings;
        // A mission missing from the settings gets "-" as its price; one that costs 5 energy shows
        // "×5".
        const auto mission = std::ranges::find(missions, _data.MissionId, &MissionsSettings::Id);
        _missionPrice->SetText(mission == missions.end() ? "-" : fmt::format("×{}", mission->EnergyCost));
    }
    if (_missionLand) _missionLand->SetText(fmt::format("<color={}>{}", GameConstants::YellowColor, _data.Land));
    if (_missionName) _missionName->SetText(_data.Name);
}

void MissionInfoView::Hide() {
    PlayHide([this] {
        // The exchange empties _onClose before the call, so a callback that hides the popup again
        // finds nothing left to run. Returning to the pool comes last, since the copy may be
        // handed out again from then on.
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        if (_container) _container->SetActive(false);
        _rewardViews.ReturnAll();
        ReturnToPool();
    });
}

// Remembers where the template placed the moving parts. This happens once, before an intro has
// moved them, so that the shift in Show starts from the same place each time and does not add up
// from battle to battle.
void MissionStartView::OnCreate() {
    UiPooledViewBase::OnCreate();
    if (_missionInfoContainer) _missionInfoContainerSavedAnchoredPosition = _missionInfoContainer->Position();
    if (_ready) _readySavedAnchoredPosition = _ready->Position();
}

// Resets the widgets, builds two groups of parallel tweens and plays them with pauses between.
// With the widgets in place the intro lasts 0.8 + 0.5 + 0.8 + 0.5 + 0.8 = 3.4 seconds, and its
// last step calls Hide.
void MissionStartView::Show(std::function<void()> onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    // The settings pointer may be null; the name and land are then blank, so that the last
    // mission's texts do not stay.
    const MissionsSettings* mission = _data.MissionsSettings;
    if (_missionNameText) _missionNameText->SetText(mission ? mission->MissionName : std::string());
    if (_missionLandText) _missionLandText->SetText(mission ? mission->MissionLand : std::string());
    if (_readyText) _readyText->SetAlpha(0);
    if (_ready) _ready->SetPosition(_readySavedAnchoredPosition);
    if (_goText) _goText->SetAlpha(0);
    // "Go" starts enlarged and shrinks to 1 while it fades in; with the default initial scale it
    // goes from 3 to 1.
    if (_go) _go->GetObject().SetLocalScale(Vec3(_goInitialScale));
    if (_missionInfoContainerCanvasGroup) _missionInfoContainerCanvasGroup->SetAlpha(1);
    if (_missionInfoContainer) {
        _missionInfoContainer->SetPosition(_missionInfoContainerSavedAnchoredPosition);
        _missionInfoContainer->GetObject().SetLocalScale(Vec3(1));
    }
    // First group: the mission's info shrinks and moves by _targetShift while "ready" fades in and
    // moves by the same shift. Targets are counted from the saved positions, so y 100 with a shift
    // of 120 ends at 220.
    Tween rise;
    if (_missionInfoContainer) {
        rise.With(ScaleTo(_missionInfoContainer->GetObject(), _missionInfoTargetScale, 0.5f, Ease::OutBack))
            .With(MoveElement(*_missionInfoContainer, _missionInfoContainerSavedAnchoredPosition + _targetShift, 0.5f,
                              Ease::OutBack));
    }
    if (_readyText) rise.With(FadeGroup(*_readyText, 1, 0.5f, Ease::OutBack));
    if (_ready) rise.With(MoveElement(*_ready, _readySavedAnchoredPosition + _targetShift, 0.5f, Ease::OutBack));
    // Second group: "go" arrives over 0.5 seconds while the info and "ready" fade out in half that
    // time, leaving "go" alone at the end.
    Tween go;
    if (_go) go.With(ScaleTo(_go->GetObject(), 1.0f, 0.5f, Ease::OutBack));
    if (_goText) go.With(FadeGroup(*_goText, 1, 0.5f, Ease::OutBack));
    if (_missionInfoContainerCanvasGroup)
        go.With(FadeGroup(*_missionInfoContainerCanvasGroup, 0, 0.25f, Ease::OutBack));
    if (_readyText) go.With(FadeGroup(*_readyText, 0, 0.25f, Ease::OutBack));
    // A hide from elsewhere ends the intro with it, so that a late step cannot close the next mission's copy.
    _sequence = Tween()
                    .Wait(0.8f)
                    .Then(std::move(rise))
                    .Wait(0.8f)
                    .Then(std::move(go))
                    .Wait(0.8f)
                    .Call([this] { Hide(); })
                    .Play(*this);
}

// Reached both from the intro's own last step and from outside. It closes at once, without
// PlayHide.
void MissionStartView::Hide() {
    _sequence.End();
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    ReturnToPool();
}

// Saves the places that Reset restores, before OnShow has moved anything to its anchors.
void MissionFinishView::OnCreate() {
    ClosingViewBase::OnCreate();
    if (_textAndStarsGroup) {
        if (auto* element = _textAndStarsGroup->GetObject().Find<Element>()) {
            _savedAnchoredPositionTextAndStars = element->Position();
        }
    }
    if (_textsRectTransform) _savedAnchoredPositionText = _textsRectTransform->Position();
}

// Brings the popup back to the state from which OnShow animates: texts and rewards transparent,
// stars reset, reward rows returned. It runs before each show and again once the popup is hidden.
void MissionFinishView::Reset() {
    // Ended first, so that a tween still running cannot write over the values set below.
    _sequence.End();
    for (StarAnimatedElement* star : _stars) {
        if (star) star->DoReset();
    }
    if (_textAndStarsGroup) {
        _textAndStarsGroup->SetAlpha(0);
        // Slightly enlarged, so that OnShow can shrink it from 1.2 to 1 while it fades in.
        _textAndStarsGroup->GetObject().SetLocalScale(Vec3(UpScale));
        if (auto* element = _textAndStarsGroup->GetObject().Find<Element>()) {
            element->SetPosition(_savedAnchoredPositionTextAndStars);
        }
    }
    if (_textsRectTransform) _textsRectTransform->SetPosition(_savedAnchoredPositionText);
    if (_rewardsCanvasGroup) _rewardsCanvasGroup->SetAlpha(0);
    _rewardViews.ReturnAll();
    if (_doubleRewardCanvasGroup) _doubleRewardCanvasGroup->SetAlpha(0);
    if (_skipDoubleRewardCanvasGroup) _skipDoubleRewardCanvasGroup->SetAlpha(0);
}

// Calls PlayShow itself instead of the base Show, which passes an empty callback: here OnShow has
// to follow to start the stars and the rewards.
void MissionFinishView::Show(std::function<void()> onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    Reset();
    // Both lists are set for either result, because the same copy may show a defeat after a
    // victory.
    for (Object* defeat : _defeatEnabled) {
        if (defeat) defeat->SetActive(!_data.IsSuccess);
    }
    for (Object* success : _successEnabled) {
        if (success) success->SetActive(_data.IsSuccess);
    }
    if (_rewardsGroup) {
        if (Element* anchor = _data.IsSuccess ? _rewardsAnchorSuccess : _rewardsAnchorDefeat) {
            _rewardsGroup->SetPosition(anchor->Position());
        }
    }
    const auto& rewards = _data.ItemRewardDataList;
    for (size_t index = 0; index < rewards.size(); ++index) {
        // Up to four rewards share the first container. From five on, the first three stay there
        // and the rest go to the second: 5 split into 3 and 2, 7 into 3 and 4.
        Object* parent = rewards.size() >= 5 && index >= 3 ? _rewardsContainer2 : _rewardsContainer;
        _rewardViews.Add(*_viewService, rewards[index], parent);
    }
    if (_missionInfoText) {
        _missionInfoText->SetText(
            _data.MissionName.empty() && _data.MissionLand.empty()
                ? GetObject().GetWorld().SceneName()
                : fmt::format("{}. <color={}> {}", _data.MissionName, GameConstants::YellowColor, _data.MissionLand));
    }
    PlayShow([this] { OnShow(); });
}

// Plays the result step by step: Then waits for the steps before it, With runs beside them. A
// defeat has no star steps, so with the other widgets in place it takes 0.4 + 0.6 + 0.6 + 0.6 +
// 0.3 = 2.5 seconds.
void MissionFinishView::OnShow() {
    _sequence.End();
    Tween sequence = Tween().Wait(WaitTime);
    if (_textAndStarsGroup) {
        sequence.Then(FadeGroup(*_textAndStarsGroup, 1, DefaultDuration))
            .With(ScaleTo(_textAndStarsGroup->GetObject(), 1.0f, DefaultDuration));
    }
    if (_data.IsSuccess) {
        // Stars beyond the widgets' count have none to light.
        const int stars = std::min(_data.StarsCount, static_cast<int>(_stars.size()));
        for (int index = 0; index < stars; ++index) {
            StarAnimatedElement* star = _stars[static_cast<size_t>(index)];
            if (!star) continue;
            star->DoReset();
            sequence.Then(star->GetTurnOnSequence(StarTime));
        }
    }
    // Text and stars make room by moving to the anchors of this result while the rewards fade in.
    // A part without its anchor stays where it is.
    Tween rise;
    Element* textAndStars = _textAndStarsGroup ? _textAndStarsGroup->GetObject().Find<Element>() : nullptr;
    if (Element* anchor = _data.IsSuccess ? _textAndStarsUpPositionAnchorSuccess : _textAndStarsUpPositionAnchorDefeat;
        anchor && textAndStars) {
        rise.With(MoveElement(*textAndStars, anchor->Position(), DefaultDuration, Ease::InBack));
    }
    if (_textsRectTransform && _textUpPositionAnchor) {
        rise.With(MoveElement(*_textsRectTransform, _textUpPositionAnchor->Position(), DefaultDuration, Ease::InBack));
    }
    if (_rewardsCanvasGroup) rise.With(FadeGroup(*_rewardsCanvasGroup, 1, DefaultDuration, Ease::InBack));
    sequence.Then(std::move(rise)).Wait(0.6f);
    if (_skipDoubleRewardCanvasGroup) {
        sequence.Then(FadeGroup(*_skipDoubleRewardCanvasGroup, 1, DefaultAppear, Ease::InBack));
    }
    _sequence = sequence.Unscaled().Play(*this);
}

void MissionFinishView::Hide() {
    PlayHide([this] {
        // Reset waits for this callback, so that the stars and rewards stay visible while the
        // popup is closing.
        Reset();
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

}  // namespace Game::UI::Views
