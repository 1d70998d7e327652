#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/messages/Messengers.h"
#include "meta/player/MissionService.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/ScrollView.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/EventButtons.h"
#include "ui/views/PooledViewBase.h"

namespace Game::Services {
class GameConfigService;
class GameStateService;
class ViewService;
}  // namespace Game::Services

namespace Game::Settings {
class SpritesRegistry;
}

// The map of missions: a road of nodes through the lands, a marker on the mission to play and the start button.
namespace Game::UI::Views {

/// One star of the mission details: on, off, or lighting up.
class StarElement final : public Component {
public:
    void Construct(UiMessenger& uiMessenger) { _uiMessenger = &uiMessenger; }
    void SetOn(bool isOn);
    Tween GetTurnOnSequence(float time);

    FIELDS(StarElement, (Component), _star, _time);

private:
    Image* _star = nullptr;
    float _time = 0.5f;
    UiMessenger* _uiMessenger = nullptr;
};

/// One star of the mission result, which lights up with a burst.
class StarAnimatedElement final : public Component {
public:
    void Construct(UiMessenger& uiMessenger) { _uiMessenger = &uiMessenger; }
    void DoReset();
    Tween GetTurnOnSequence(float time);

    FIELDS(StarAnimatedElement, (Component), _animatedPart, _effect, _time);

private:
    Object* _animatedPart = nullptr;
    Object* _effect = nullptr;
    float _time = 0.5f;
    UiMessenger* _uiMessenger = nullptr;
};

/// The marker on the selected mission; it flies from node to node with a quarter turn.
class MissionSelector final : public Component {
public:
    void Select(Object& anchor);
    void Select(Object& anchor, float time, std::function<void()> onFinish);
    Tween GetSelectSequence(Object& anchor, float time, std::function<void()> onFinish);

    FIELDS(MissionSelector, (Component));

private:
    void Attach(Object& anchor, bool keepPlace);

    Subscription _currentSequence;
};

/// One mission on the road: its number, stars, lock and boss, and the way on to the next one.
class MissionView final : public UiPooledViewBase {
public:
    void Construct(const Settings::SpritesRegistry& spritesRegistry) { _spritesRegistry = &spritesRegistry; }
    void Init(const std::string& id, bool isEnabled, int number, int stars, bool isLeft, bool isLast, bool nextEnabled,
              const std::string& bossIconId);
    void SetStars(int starsCount);
    void SetEnabled(bool isEnabled);
    void HidePathToNext();
    void SetPathToNextEnabled(bool isNextEnabled);
    void InitElementsPositions(bool isLeft);
    Tween GetStarsSequence(int updatedStarsCount, float time);

    const std::string& MissionId() const { return _missionId; }
    Object* SelectionContainer() const { return _selectionContainer; }
    int StarsShown() const { return _currentStarsCount; }

    FIELDS(MissionView, (UiPooledViewBase), _elementsMirror, _elementsReverseShift, _missionDisabledElements,
           _missionEnabledElements, _name, _nextPathDisabled, _nextPathEnabled, _selectionContainer, _showInfo,
           _starsActive, _bossIconBig, _bossIconSmall);

private:
    std::vector<Element*> _elementsMirror;
    std::vector<Element*> _elementsReverseShift;
    std::vector<Object*> _missionDisabledElements;
    std::vector<Object*> _missionEnabledElements;
    Label* _name = nullptr;
    Object* _nextPathDisabled = nullptr;
    Object* _nextPathEnabled = nullptr;
    Object* _selectionContainer = nullptr;
    CommandButtons::ShowMissionInfoButtonCommand* _showInfo = nullptr;
    std::vector<Image*> _starsActive;
    Image* _bossIconBig = nullptr;
    Image* _bossIconSmall = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    int _currentStarsCount = 0;
    std::string _missionId;
};

/// The menu's map screen: builds the road from the missions, keeps the marker and the start button on the mission
/// to play, and animates what a battle changed.
class MissionStartScreen final : public Component {
public:
    static constexpr float SelectionAnimationTime = 0.4f;

    void Construct(GameMessenger& gameMessenger, Services::Common::MissionService& missionService,
                   Services::GameStateService& gameStateService, Services::ViewService& viewService,
                   const Services::GameConfigService& gameConfigService);

    void ShowList();
    MissionView* ViewOf(std::string_view id) const;
    const std::vector<MissionView*>& Views() const { return _missionsListViews; }
    /// The content's offset that puts the node in view, counted downwards from the map's bottom.
    float ScrollFor(const MissionView& view) const;
    bool IsAnimating() const { return static_cast<bool>(_missionStatusChangeSequence); }

    FIELDS(MissionStartScreen, (Component), _selector, _startMissionEventCommand, _missionsListContainer,
           _missionsListScrollRect, _missionPrice, _listShiftUp, _onSelectScrollShiftUp);

private:
    void OnDestroy() override { _missionStatusChangeSequence.End(); }
    void OnDataLoaded();
    void SpawnMissionViews(const std::vector<Data::MissionData>& list);
    void SelectAndScrollToView(const std::string& id);
    void InitStartButton(const std::string& id);
    void HandleMissionStatusChange(const Services::Common::MissionService::MissionStarsData& data);
    Tween FirstPassed(const Services::Common::MissionService::MissionStarsData& data);
    Tween StarsUpdated(const Services::Common::MissionService::MissionStarsData& data);
    void ScrollToMissionView(const MissionView& view);
    Tween GetScrollToViewSequence(const MissionView& view, float time);
    Tween GetStarsChangedSequence(const std::string& id, int count);
    void OnSelect(const MissionSelectRequest& request);
    void InitScrollListener();
    void SetScroll(float down);
    float Scroll() const;
    float ScrollRange() const;
    /// How far up the road the map may scroll: to the last node, or to the top of the picture if that comes first.
    float ScrollLimit() const;
    void OnLateFrame() override;

    MissionSelector* _selector = nullptr;
    CommandButtons::StartMissionEventCommand* _startMissionEventCommand = nullptr;
    Element* _missionsListContainer = nullptr;
    ScrollView* _missionsListScrollRect = nullptr;
    Label* _missionPrice = nullptr;
    Vec2 _listShiftUp{0, 400};
    Vec2 _onSelectScrollShiftUp{0, 300};

    std::vector<MissionView*> _missionsListViews;
    std::unordered_map<std::string, MissionView*> _missionsViewsById;
    Vec2 _currentMaxUpScroll{0};
    Services::Common::MissionService* _missionService = nullptr;
    Services::ViewService* _viewService = nullptr;
    const Services::GameConfigService* _gameConfigService = nullptr;
    std::optional<float> _pendingScroll;
    Subscription _missionChangedStream;
    Subscription _missionStatusChangeSequence;
};

}  // namespace Game::UI::Views
