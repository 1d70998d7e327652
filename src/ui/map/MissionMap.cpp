/*
 * Shows the missions as a road of pooled views, with a marker on one of them, a start button bound
 * to one mission and a scroll position that follows the marker. ShowList rebuilds the road from
 * the mission service, then places the marker, the scroll and the button. Status changes and
 * select requests build tweens kept in _missionStatusChangeSequence, which is ended before another
 * takes its place or the views go back to the pool. Scroll distances are measured upwards from the
 * bottom of the map and are applied through SetScroll, which clamps them or holds them until the
 * layout is known.
 */
#include "ui/map/MissionMap.h"

#include <fmt/format.h>

#include "frame/messages/BattleMessages.h"
#include "frame/registries/SpritesRegistry.h"
#include "frame/state/GameStateService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "records/MissionRecords.h"

namespace Game::UI::Views {

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color TransparentWhite{1, 1, 1, 0};
constexpr Color Clear{0, 0, 0, 0};

Tween FadeImage(Image& image, float alpha, float seconds, Ease ease = DefaultEase) {
    return GlideTo(image, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds, ease);
}

// Searches the configured missions in order and takes the first match, so an energy cost of 5
// reads "×5". An id that is not in the config gives "-".
std::string PriceText(const Services::GameConfigService& configs, std::string_view id) {
    for (const MissionsSettings& mission : configs.Config().MissionsSettings) {
        if (mission.Id == id) return fmt::format("×{}", mission.EnergyCost);
    }
    return "-";
}

}  // namespace

// The scale goes back to 1 as well as the alpha, because a turn-on sequence that was cut short can
// leave the star enlarged.
void StarElement::SetOn(bool isOn) {
    if (!_star) return;
    _star->SetAlpha(isOn ? 1.0f : 0.0f);
    _star->GetObject().SetLocalScale(Vec3(1));
}

Tween StarElement::GetTurnOnSequence(float time) {
    // A time of zero, or anything below 0.0001, means the element's own _time.
    if (time < 1e-4f) time = _time;
    if (!_star) return Tween();
    Object& star = _star->GetObject();
    return Tween()
        .Call([this] { SetOn(false); })
        .Call([this, &star] {
            star.SetLocalScale(Vec3(1.1f));
            if (_uiMessenger) _uiMessenger->RaiseEvent<MissionStarCountEvent>();
        })
        .Then(ScaleTo(star, 1.0f, time, Ease::OutQuad))
        .Then(FadeImage(*_star, 1, time, Ease::OutQuad));
}

void StarAnimatedElement::DoReset() {
    if (_animatedPart) _animatedPart->SetActive(false);
    if (_effect) _effect->SetActive(false);
}

Tween StarAnimatedElement::GetTurnOnSequence(float time) {
    if (time < 1e-4f) time = _time;
    return Tween()
        .Call([this] {
            if (!_animatedPart) return;
            _animatedPart->SetActive(true);
            // The part starts at 1.6 times its size and shrinks to 1 in the next step, so the size
            // has to be set before that step begins.
            _animatedPart->SetLocalScale(Vec3(1.6f));
        })
        .Then(_animatedPart ? ScaleTo(*_animatedPart, 1.0f, time, Ease::OutBack) : Tween().Wait(time))
        .Call([this] {
            if (_effect) _effect->SetActive(true);
            if (_uiMessenger) _uiMessenger->RaiseEvent<MissionStarCountEvent>();
        })
        .Unscaled();
}

void MissionSelector::Attach(Object& anchor, bool keepPlace) {
    Object& self = GetObject();
    Element* element = self.Find<Element>();
    // Read before the parent changes, since taking the new parent with the local pose kept moves
    // the marker on screen.
    const Vec3 was = self.Position();
    self.SetParent(&anchor, Keep::LocalPose);
    self.SetActive(true);
    if (!element) return;
    // The layout places the marker by its element: an offset from the anchor keeps it where it stood on screen.
    element->SetPosition(keepPlace ? Vec2(was - anchor.Position()) : Vec2(0));
}

void MissionSelector::Select(Object& anchor) {
    // A glide still under way would go on moving the element after it has been put on the new
    // anchor.
    _currentSequence.End();
    Attach(anchor, false);
}

void MissionSelector::Select(Object& anchor, float time, std::function<void()> onFinish) {
    _currentSequence.End();
    _currentSequence = GetSelectSequence(anchor, time, std::move(onFinish)).Play(*this);
}

// Building the tween already ends the running one, even if the result is played later as part of a
// longer sequence. Attaching is the first step and must come before the glide, because it leaves
// the offset that the glide takes to zero.
Tween MissionSelector::GetSelectSequence(Object& anchor, float time, std::function<void()> onFinish) {
    _currentSequence.End();
    // The anchor belongs to a view that may be gone by the time the tween plays, so it is held by
    // handle and looked up when the step runs.
    Handle<Object> target(&anchor);
    Element* element = GetObject().Find<Element>();
    Tween move = element ? GlideTo(*element, &Element::Position, &Element::SetPosition, Vec2(0), time, Ease::OutBack)
                         : Tween().Wait(time);
    return Tween()
        .Call([this, target] {
            if (Object* anchorObject = target.Get()) Attach(*anchorObject, true);
        })
        .Then(std::move(move))
        .With(TurnBy(GetObject(), Vec3(0, 0, 90), time, Ease::OutBack))
        .Call([element] {
            if (element) element->SetPosition(Vec2(0));
        })
        .Call(std::move(onFinish));
}

void MissionView::Init(const std::string& id, bool isEnabled, int number, int stars, bool isLeft, bool isLast,
                       bool nextEnabled, const std::string& bossIconId) {
    _missionId = id;
    SetStars(stars);
    SetEnabled(isEnabled);
    for (Image* boss : {_bossIconBig, _bossIconSmall}) {
        if (!boss) continue;
        // Views come from a pool, so both icons are hidden first; otherwise a mission without a
        // boss could show the icon of the view's previous mission. With a boss, a locked mission
        // shows the big icon and an open one the small icon.
        boss->GetObject().SetActive(false);
        if (!bossIconId.empty() && _spritesRegistry) {
            const std::string* sprite = _spritesRegistry->GetById(bossIconId);
            boss->SetSprite(sprite ? *sprite : std::string());
        }
    }
    if (!bossIconId.empty()) {
        if (_bossIconBig) _bossIconBig->GetObject().SetActive(!isEnabled);
        if (_bossIconSmall) _bossIconSmall->GetObject().SetActive(isEnabled);
    }
    if (_showInfo) _showInfo->Bind(id);
    InitElementsPositions(isLeft);
    // Both paths are hidden first, and the last mission on the road stays that way because nothing
    // follows it.
    HidePathToNext();
    if (!isLast) SetPathToNextEnabled(nextEnabled);
    // SetStars left the unearned stars black at zero alpha. Here they become white at zero alpha,
    // so that raising the alpha alone brings up a white star.
    for (size_t index = 0; index < _starsActive.size(); ++index) {
        if (_starsActive[index])
            _starsActive[index]->SetTint(static_cast<int>(index) < stars ? White : TransparentWhite);
    }
    // Pads to two digits: mission 7 reads "07" and mission 12 reads "12".
    if (_name) _name->SetText(fmt::format("{:02}", number));
}

void MissionView::SetStars(int starsCount) {
    for (size_t index = 0; index < _starsActive.size(); ++index) {
        Image* star = _starsActive[index];
        if (!star) continue;
        star->GetObject().SetLocalScale(Vec3(1));
        star->SetTint(static_cast<int>(index) < starsCount ? White : Clear);
    }
    // GetStarsSequence starts from this count, so it decides which stars count as new.
    _currentStarsCount = starsCount;
}

void MissionView::SetEnabled(bool isEnabled) {
    for (Object* locked : _missionDisabledElements) {
        if (locked) locked->SetActive(!isEnabled);
    }
    for (Object* open : _missionEnabledElements) {
        if (open) open->SetActive(isEnabled);
    }
    if (_showInfo) _showInfo->SetInteractable(isEnabled);
}

void MissionView::HidePathToNext() {
    if (_nextPathDisabled) _nextPathDisabled->SetActive(false);
    if (_nextPathEnabled) _nextPathEnabled->SetActive(false);
}

void MissionView::SetPathToNextEnabled(bool isNextEnabled) {
    if (_nextPathEnabled) _nextPathEnabled->SetActive(isNextEnabled);
    if (_nextPathDisabled) _nextPathDisabled->SetActive(!isNextEnabled);
}

// Works from absolute values, so running it again on a reused view gives the same result whichever
// side the view was on before. An x of 40 or -40 becomes -40 on the left and 40 on the right,
// while the mirrored elements get a positive x scale on the left and a negative one on the right.
void MissionView::InitElementsPositions(bool isLeft) {
    for (Element* shifted : _elementsReverseShift) {
        if (!shifted) continue;
        const Vec2 at = shifted->Position();
        shifted->SetPosition({(isLeft ? -1.0f : 1.0f) * std::abs(at.x), at.y});
    }
    for (Element* mirrored : _elementsMirror) {
        if (!mirrored) continue;
        Object& object = mirrored->GetObject();
        Vec3 scale = object.LocalScale();
        scale.x = (isLeft ? 1.0f : -1.0f) * std::abs(scale.x);
        object.SetLocalScale(scale);
    }
}

// Animates the stars between the current count and the new one, one after another, each fading in
// while it shrinks. With 1 star shown, a new count of 3 and three images, the stars at index 1 and
// 2 play and last twice the given time. A count that is not higher gives an empty sequence.
Tween MissionView::GetStarsSequence(int updatedStarsCount, float time) {
    Tween sequence;
    const int last = std::min(updatedStarsCount, static_cast<int>(_starsActive.size()));
    for (int index = _currentStarsCount; index < last; ++index) {
        Image* star = _starsActive[static_cast<size_t>(index)];
        if (!star) continue;
        // Runs while the sequence is being built, so the new stars are already hidden and enlarged
        // before it plays. The tint must be white because the fade changes the alpha alone.
        star->SetTint(TransparentWhite);
        star->GetObject().SetLocalScale(Vec3(1.5f));
        sequence.Then(ScaleTo(star->GetObject(), 1.0f, time)).With(FadeImage(*star, 1, time));
    }
    return sequence;
}

void MissionStartScreen::Construct(GameMessenger& gameMessenger, Services::Common::MissionService& missionService,
                                   Services::GameStateService& gameStateService, Services::ViewService& viewService,
                                   const Services::GameConfigService& gameConfigService) {
    _missionService = &missionService;
    _viewService = &viewService;
    _gameConfigService = &gameConfigService;
    Own(gameMessenger.Subscribe<MissionSelectRequest>(this, &MissionStartScreen::OnSelect));
    Own(missionService.MissionsStatusChanged().Subscribe([this] { ShowList(); }));
    Own(gameStateService.OnMenuLoaded().Subscribe([this, &gameMessenger](bool loaded) {
        if (!loaded) return;
        // The list is built before the event is raised, so its listeners find the views in place.
        OnDataLoaded();
        gameMessenger.RaiseEvent<MissionsViewShownEvent>();
    }));
    InitScrollListener();
}

void MissionStartScreen::InitScrollListener() {
    if (!_missionsListScrollRect) return;
    // A finger may drag the map only as far as the road goes, whatever the size of the picture behind it.
    Own(_missionsListScrollRect->Changed().Subscribe([this] {
        // While a scroll is pending, Scroll returns that pending value and not the content's
        // place, and without a range there is nothing to clamp against.
        if (_pendingScroll || ScrollRange() <= 0) return;
        const float down = Scroll();
        if (down < 0 || down > ScrollLimit()) SetScroll(down);
    }));
}

void MissionStartScreen::OnDataLoaded() {
    ShowList();
}

void MissionStartScreen::ShowList() {
    // Ended before the views are returned, because its steps animate those same views.
    _missionStatusChangeSequence.End();
    // SpawnMissionViews adds the height of each view to this, so it has to start again from the
    // shift on every rebuild. The views must also be spawned before the selection, whose scroll
    // depends on their positions and on this sum.
    _currentMaxUpScroll = _listShiftUp;
    for (MissionView* view : std::exchange(_missionsListViews, {})) view->ReturnToPool();
    _missionsViewsById.clear();
    SpawnMissionViews(_missionService->GetMissionsData());
    const std::string id = _missionService->GetLastEnabledMissionId();
    SelectAndScrollToView(id);
    InitStartButton(id);
    _missionChangedStream = _missionService->MissionStatusChanged().Subscribe(
        [this](const Services::Common::MissionService::MissionStarsData& data) { HandleMissionStatusChange(data); });
}

void MissionStartScreen::SpawnMissionViews(const std::vector<Data::MissionData>& list) {
    for (size_t index = 0; index < list.size(); ++index) {
        const Data::MissionData& mission = list[index];
        const int number = static_cast<int>(index) + 1;
        const bool nextEnabled = index + 1 < list.size() && list[index + 1].IsEnabled;
        MissionView* view = _viewService->GetPooledView<MissionView>();
        if (!view) return;
        view->Init(mission.Id, mission.IsEnabled, number, mission.Stars, index % 2 == 0,
                   number == static_cast<int>(list.size()), nextEnabled, mission.BossIconId);
        _missionsListViews.push_back(view);
        // If an id occurs twice, the map keeps the first view, while the list holds both so that
        // both return to the pool.
        _missionsViewsById.emplace(mission.Id, view);
        view->SetParent(_missionsListContainer ? &_missionsListContainer->GetObject() : nullptr);
        Element* element = view->RectTransform();
        const float height = element ? element->SizeDelta().y : 0;
        // With a shift of 50 and a height of 200, mission 1 lies at y 250 and mission 2 at 450.
        // The sum in _currentMaxUpScroll then also stands at 450, the height of the last view.
        if (element) element->SetPosition(_listShiftUp + Vec2(0, height * static_cast<float>(number)));
        _currentMaxUpScroll += Vec2(0, height);
    }
}

MissionView* MissionStartScreen::ViewOf(std::string_view id) const {
    const auto found = _missionsViewsById.find(std::string(id));
    return found == _missionsViewsById.end() ? nullptr : found->second;
}

// An id without a view leaves the marker and the scroll where they are.
void MissionStartScreen::SelectAndScrollToView(const std::string& id) {
    MissionView* view = ViewOf(id);
    if (!view) return;
    if (_selector && view->SelectionContainer()) _selector->Select(*view->SelectionContainer());
    ScrollToMissionView(*view);
}

void MissionStartScreen::InitStartButton(const std::string& id) {
    if (_startMissionEventCommand) _startMissionEventCommand->Bind(id);
    if (_missionPrice) _missionPrice->SetText(PriceText(*_gameConfigService, id));
}

// Aims to keep the view a quarter of the screen height above the bottom, less the configured
// shift. On a screen 1600 high with a shift of 50, a view at y 1000 gives 1000 - 400 - 50 = 550. A
// view at y 300 gives -50, which SetScroll raises to 0.
float MissionStartScreen::ScrollFor(const MissionView& view) const {
    const Element* element = view.RectTransform();
    const float y = element ? element->Position().y : 0;
    const float quarter = GetObject().GetWorld().Settings().ScreenSize.y / 4;
    return (y > quarter ? y - quarter : 0) - _onSelectScrollShiftUp.y;
}

// How far the content can travel: a map 3000 high in a viewport of 1200 gives 1800. Zero means
// that the map fits, that a part is missing or that the layout has not run yet, and callers treat
// these cases alike.
float MissionStartScreen::ScrollRange() const {
    if (!_missionsListScrollRect || !_missionsListContainer) return 0;
    const Element* viewport = _missionsListScrollRect->GetObject().Find<Element>();
    return std::max(_missionsListContainer->Size().y - (viewport ? viewport->Size().y : 0), 0.0f);
}

float MissionStartScreen::Scroll() const {
    // A scroll waiting for layout counts as the current position, so a glide started meanwhile
    // sets off from there.
    if (_pendingScroll) return *_pendingScroll;
    return _missionsListContainer ? ScrollRange() - _missionsListContainer->Position().y : 0;
}

void MissionStartScreen::SetScroll(float down) {
    // The map hangs from its top and starts scrolled to its bottom: going up the road lowers the content.
    const float range = ScrollRange();
    if (range <= 0) {
        // Not laid out yet, as when the screen has just been switched on: the next frame places it.
        _pendingScroll = down;
        return;
    }
    // Cleared as the value is applied, so Scroll reads the content again and OnLateFrame stops
    // retrying.
    _pendingScroll.reset();
    // ScrollTo takes a fraction that is 1 at the bottom of the map. With a range of 1800 and a
    // limit of 1500, a distance of 600 gives 1200 / 1800, about 0.67, and a distance of 2000 is
    // cut to 1500 and gives about 0.17.
    _missionsListScrollRect->ScrollTo({0, (range - std::clamp(down, 0.0f, ScrollLimit())) / range});
}

float MissionStartScreen::ScrollLimit() const {
    // The lower of the two ends wins: with a range of 1800, a road of 1500 stops the scroll at
    // 1500, and a road of 2500 stops it at 1800.
    return std::min(ScrollRange(), _currentMaxUpScroll.y);
}

void MissionStartScreen::OnLateFrame() {
    if (_pendingScroll && ScrollRange() > 0) SetScroll(*_pendingScroll);
}

void MissionStartScreen::ScrollToMissionView(const MissionView& view) {
    SetScroll(ScrollFor(view));
}

// The target is worked out when the tween is built. Each step goes through SetScroll, so the
// overshoot of the easing is cut off at the ends of the road.
Tween MissionStartScreen::GetScrollToViewSequence(const MissionView& view, float time) {
    const float target = ScrollFor(view);
    return Tween(
        Glide([this] { return Scroll(); }, [this](float down) { SetScroll(down); }, target, time, Ease::OutBack));
}

Tween MissionStartScreen::GetStarsChangedSequence(const std::string& id, int count) {
    MissionView* view = ViewOf(id);
    return view ? view->GetStarsSequence(count, 0.3f) : Tween();
}

void MissionStartScreen::HandleMissionStatusChange(const Services::Common::MissionService::MissionStarsData& data) {
    _missionStatusChangeSequence.End();
    Tween animation = data.SetMissionPassed ? FirstPassed(data) : StarsUpdated(data);
    _missionStatusChangeSequence = animation.Play(*this);
    // Done straight away and not at the end of the animation, so the button already has its
    // mission and price while the stars play. The sequences bind the button but leave the price
    // alone.
    InitStartButton(_missionService->GetLastEnabledMissionId());
}

// Jumps to the mission whose stars changed, pauses, plays the new stars, pauses again and then
// glides the marker and the scroll to the last enabled mission. With two new stars the glide
// starts after 0.8 + 2 × 0.3 + 0.8 = 2.2 seconds.
Tween MissionStartScreen::StarsUpdated(const Services::Common::MissionService::MissionStarsData& data) {
    Tween sequence = Tween()
                         .Call([this, id = data.Id] { SelectAndScrollToView(id); })
                         .Wait(0.8f)
                         .Then(GetStarsChangedSequence(data.Id, data.Stars))
                         .Wait(0.8f);
    const std::string last = _missionService->GetLastEnabledMissionId();
    if (MissionView* node = ViewOf(last)) {
        if (_startMissionEventCommand) _startMissionEventCommand->Bind(last);
        if (_selector && node->SelectionContainer()) {
            sequence.Then(_selector->GetSelectSequence(*node->SelectionContainer(), SelectionAnimationTime, {}))
                .With(GetScrollToViewSequence(*node, SelectionAnimationTime));
        }
    }
    return sequence;
}

Tween MissionStartScreen::FirstPassed(const Services::Common::MissionService::MissionStarsData& data) {
    MissionView* view = ViewOf(data.Id);
    if (!view) return Tween();
    const std::string nextId = _missionService->GetNextMissionSettingsId(data.Id);
    // The service returning the same id is taken to mean that no mission follows.
    MissionView* next = nextId == data.Id ? nullptr : ViewOf(nextId);
    Handle<MissionView> passed(view);
    // The path opens after the stars have played. The view is held by handle in case it is gone by
    // then.
    Tween sequence = GetStarsChangedSequence(data.Id, data.Stars).Call([passed, hasNext = next != nullptr] {
        MissionView* node = passed.Get();
        if (!node) return;
        node->HidePathToNext();
        if (hasNext) node->SetPathToNextEnabled(true);
    });
    if (!next) {
        view->HidePathToNext();
        return sequence;
    }
    if (_startMissionEventCommand) _startMissionEventCommand->Bind(nextId);
    // The next mission opens while the sequence is being built, so it already looks enabled when
    // the marker glides to it.
    next->SetEnabled(true);
    if (_selector && next->SelectionContainer()) {
        sequence.Then(_selector->GetSelectSequence(*next->SelectionContainer(), SelectionAnimationTime, {}))
            .With(GetScrollToViewSequence(*next, SelectionAnimationTime));
    }
    return sequence;
}

void MissionStartScreen::OnSelect(const MissionSelectRequest& request) {
    if (MissionView* view = ViewOf(request.Param)) {
        // A status animation may be moving the same marker and scroll, so it ends before the new
        // glide is built.
        _missionStatusChangeSequence.End();
        if (_selector && view->SelectionContainer()) {
            _missionStatusChangeSequence =
                _selector->GetSelectSequence(*view->SelectionContainer(), SelectionAnimationTime, {})
                    .With(GetScrollToViewSequence(*view, SelectionAnimationTime))
                    .Play(*this);
        }
    }
    // The button takes the requested mission whether or not a view was found for it, and without
    // waiting for the glide.
    InitStartButton(request.Param);
}

}  // namespace Game::UI::Views
