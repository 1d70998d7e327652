/*
 * Turns battle events into on-screen numbers. Two counters keep a running integer that messenger
 * events change and a label repeats. The zone panel stores the activated zone's id, listens to its
 * total and left counts, and lets Refresh() read both from the registry again and choose when to
 * slide in or out. Where a label, bar or panel is unset, only the drawing is skipped and the state
 * still changes.
 */
#include "ui/battle/BattleCounters.h"

#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "ui/widgets/Widgets.h"

namespace Game {

void EnemyCounterDisplay::Construct(BattleMessenger& battleMessenger) {
    SetEnemyCounter(0);
    Own(battleMessenger.Subscribe<EnemySpawnCompletedEvent>([this] { SetEnemyCounter(_enemyCounter + 1); }));
    Own(battleMessenger.Subscribe<EnemyDestroyedEvent>([this] { SetEnemyCounter(_enemyCounter - 1); }));
}

void EnemyCounterDisplay::SetEnemyCounter(int count) {
    _enemyCounter = count;
    if (_counterLabel) _counterLabel->SetText(std::to_string(count));
}

void CoinsCounterDisplay::Construct(BattleMessenger& battleMessenger) {
    // It sums GoldAmount, not the number of coins: coins worth 5 and 10 bring the text to 5, then
    // 15.
    Own(battleMessenger.Subscribe<CoinCollectedEvent>(
        [this](const CoinCollectedEvent& coin) { SetCounter(_counter + coin.GoldAmount); }));
}

void CoinsCounterDisplay::SetCounter(int count) {
    _counter = count;
    if (_text) _text->SetText(std::to_string(count));
}

void EnemiesCountView::OnCreate() {
    if (!_container) return;
    // Taken before a slide can move the panel, because SlideIn() glides back to this point.
    _shownPosition = _container->Position();
    _container->GetObject().SetActive(false);
}

void EnemiesCountView::Construct(BattleUnits&, Services::ZoneService& zoneService,
                                 Services::EnemyKillRegistryService& enemyKillRegistryService) {
    // Stored before the subscriptions, since OnZoneActivated() uses the registry without a null
    // check.
    _enemyKillRegistryService = &enemyKillRegistryService;
    Own(zoneService.ZoneActivated().Subscribe(this, &EnemiesCountView::OnZoneActivated));
    Own(zoneService.ZoneDeActivated().Subscribe(this, &EnemiesCountView::OnZoneDeactivated));
    Refresh();
}

void EnemiesCountView::OnZoneActivated(const std::string& zoneId) {
    _currentZoneId = zoneId;
    // Dropped first, so that a zone without counts in the registry does not leave the former
    // zone's listeners running.
    _countTotalSubscription = {};
    _countLeftSubscription = {};
    if (const Property<int>* total = _enemyKillRegistryService->GetTotalByAddressReactive(zoneId))
        _countTotalSubscription = total->Changed().Subscribe([this] { Refresh(); });
    if (const Property<int>* left = _enemyKillRegistryService->GetLeftByAddressReactive(zoneId))
        _countLeftSubscription = left->Changed().Subscribe([this] { Refresh(); });
    Refresh();
}

void EnemiesCountView::OnZoneDeactivated(const std::string& zoneId) {
    // A late message about an earlier zone must not cut off the current one. The id is kept
    // afterwards, so the last Refresh() still finds the counts.
    if (zoneId != _currentZoneId) return;
    _countTotalSubscription = {};
    _countLeftSubscription = {};
    Refresh();
}

void EnemiesCountView::Refresh() {
    if (!_enemyKillRegistryService) return;
    const Property<int>* total = _enemyKillRegistryService->GetTotalByAddressReactive(_currentZoneId);
    const Property<int>* left = _enemyKillRegistryService->GetLeftByAddressReactive(_currentZoneId);
    // A total of zero stops here, before the division below.
    if (!total || !left || total->Value() == 0) return;
    if (total->Value() > 0 && !_currentZoneId.empty() && !_appeared) SlideIn();
    // With a total of 8 and 6 left, killed is 2, the bar goes to 0.25 and the text reads "2/8".
    const int killed = total->Value() - left->Value();
    if (_progressBar) _progressBar->SetValue(static_cast<float>(killed) / static_cast<float>(total->Value()), false);
    if (_count) _count->SetText(fmt::format("{}/{}", killed, total->Value()));
    if (killed >= total->Value()) SlideOut();
}

void EnemiesCountView::SlideIn() {
    _appeared = true;
    _sequence = {};
    if (!_container) return;
    Element& panel = *_container;
    if (_containerHiddenPosition) panel.SetPosition(_containerHiddenPosition->Position());
    panel.GetObject().SetActive(true);
    _sequence =
        GlideTo(panel, &Element::Position, &Element::SetPosition, _shownPosition, SlideTime, Ease::OutBack).Play(*this);
}

void EnemiesCountView::SlideOut() {
    _appeared = false;
    _sequence = {};
    if (!_container) return;
    Element& panel = *_container;
    // Without a marker for the hidden place the panel stays where it is for SlideTime and is then
    // switched off.
    const Vec2 hidden = _containerHiddenPosition ? _containerHiddenPosition->Position() : panel.Position();
    _sequence = GlideTo(panel, &Element::Position, &Element::SetPosition, hidden, SlideTime, Ease::InBack)
                    .Call([handle = Handle<Element>(&panel)] {
                        // Switching off waits for the glide to end. It belongs to the same
                        // sequence, so a SlideIn() that replaces the sequence drops it too.
                        if (handle) handle->GetObject().SetActive(false);
                    })
                    .Play(*this);
}

}  // namespace Game
