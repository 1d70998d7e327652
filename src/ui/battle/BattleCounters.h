#pragma once

#include <string>

#include "frame/messages/BattleMessages.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Component.h"

namespace Game {
class BattleUnits;
}
namespace Game::Services {
class EnemyKillRegistryService;
class ZoneService;
}  // namespace Game::Services
namespace Game::UI::Elements {
class ProgressBarBase;
}

namespace Game {

/// How many enemies are on the field: one more for each that has appeared, one less for each that died.
class EnemyCounterDisplay final : public Component {
public:
    void Construct(BattleMessenger& battleMessenger);

    int EnemyCounter() const { return _enemyCounter; }
    void SetEnemyCounter(int count);

    FIELDS(EnemyCounterDisplay, (Component), _counterLabel);

private:
    Label* _counterLabel = nullptr;
    int _enemyCounter = 0;
};

/// The gold collected in this battle; blank until the first coin.
class CoinsCounterDisplay final : public Component {
public:
    void Construct(BattleMessenger& battleMessenger);

    int Counter() const { return _counter; }
    void SetCounter(int count);

    FIELDS(CoinsCounterDisplay, (Component), _text);

private:
    Label* _text = nullptr;
    int _counter = 0;
};

/// The current zone's enemies, killed of all: a panel that slides in with the zone's first count and out at its
/// last kill.
class EnemiesCountView final : public Component {
public:
    static constexpr float SlideTime = 0.5f;

    void Construct(BattleUnits& battleUnits, Services::ZoneService& zoneService,
                   Services::EnemyKillRegistryService& enemyKillRegistryService);

    bool Appeared() const { return _appeared; }

    FIELDS(EnemiesCountView, (Component), _container, _progressBar, _count, _containerHiddenPosition);

private:
    void OnCreate() override;
    void OnZoneActivated(const std::string& zoneId);
    void OnZoneDeactivated(const std::string& zoneId);
    void Refresh();
    void SlideIn();
    void SlideOut();

    Element* _container = nullptr;
    ::Game::UI::Elements::ProgressBarBase* _progressBar = nullptr;
    Label* _count = nullptr;
    std::string _currentZoneId;
    Element* _containerHiddenPosition = nullptr;
    Subscription _countTotalSubscription;
    Subscription _countLeftSubscription;
    Subscription _sequence;
    Services::EnemyKillRegistryService* _enemyKillRegistryService = nullptr;
    Vec2 _shownPosition{0};
    bool _appeared = false;
};

}  // namespace Game
