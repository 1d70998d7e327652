#pragma once

#include <string>

#include "platform/reactive/Property.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace Platform {
class World;
}
namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroService;
class ItemsService;
class PendingEventsService;
}  // namespace Game::Services
namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
}  // namespace Game::Services::Common

namespace Game::Scenarios::Tutorial {

/// What the menu's stages share: the scene they point into, and whether a popup stands or is about to. A stage
/// that leads through the screens waits until none does, so that it never points at what a popup covers.
class MenuTutorialStage : public TutorialScenarioBase {
protected:
    MenuTutorialStage(TutorialContext& context, std::string_view id, const World& world, GameStateService& gameState,
                      PendingEventsService& pendingEvents, ::Game::Services::Common::PlayerLevelService& playerLevels);

    /// The stage's own condition, read anew at every call.
    virtual bool Condition() const = 0;
    /// Its requirement: the condition, now and whenever one of the sources tells of a change.
    template <class... Sources>
    Subscription EvaluateOn(std::function<void(bool)> onValue, const Sources&... sources) {
        Subscriptions subscriptions;
        const auto evaluate = [this, onValue] { onValue(Condition()); };
        ((subscriptions += sources.Subscribe(evaluate)), ...);
        evaluate();
        return Joined(std::move(subscriptions));
    }
    /// Not passed, and its condition holds both as last told and now.
    bool Ready() const { return TutorialScenarioBase::CanStart() && Condition(); }
    /// No popup is open, and none is due: a level's reward shows one as soon as the menu is up.
    bool NoPopupOpenOrDue() const;

    /// The tab of that screen: "map", "hero" or "shop".
    std::shared_ptr<const IRectResolver> Tab(std::string screen) const;

    /// The opening of every lesson: touches blocked, a wait, the officer's words and a tap, then the finger on the tab
    /// of that screen until the player chooses it. `text` is the key of the words, without "_title" and "_body".
    void IntroduceTab(ScenarioExtensions& steps, float wait, const std::string& text, const std::string& screen,
                      FingerSide side) const;
    /// A hole for touches round the target, and the finger pointing at it, or at the finger's own target.
    static void PointAt(ScenarioExtensions& steps, HighLightTarget hole, FingerSide side,
                        std::shared_ptr<const IRectResolver> finger = {});
    /// A lesson on the heroes screen: the words and its tab as in `IntroduceTab`, then the finger on a card until the
    /// player opens its popup, which `Opened` asks for, and then on the popup's button.
    template <class Opened>
    void OpenFromHeroScreen(ScenarioExtensions& steps, float wait, const std::string& text, HighLightTarget card,
                            FingerSide cardSide, HighLightTarget button,
                            std::shared_ptr<const IRectResolver> cardFinger = {}) const {
        IntroduceTab(steps, wait, text, "hero", FingerSide::LeftTop);
        steps.HideAllTutorialVisuals();
        PointAt(steps, std::move(card), cardSide, std::move(cardFinger));
        steps.WaitForGameEvent<Opened>().SetRayCastBlocked(true).HideAllTutorialVisuals().WaitSeconds(0.3f);
        PointAt(steps, std::move(button), FingerSide::RightBottom);
    }

    const World& _world;
    GameStateService& _gameStateService;
    PendingEventsService& _pendingEventsService;
    ::Game::Services::Common::PlayerLevelService& _playerLevelService;
};

/// Upgrading the hero after the first fight, then back to the map for the next mission.
class TutorialHeroUpgrade final : public MenuTutorialStage {
public:
    TutorialHeroUpgrade(TutorialContext& context, const World& world, GameStateService& gameStateService,
                        HeroService& heroService, ::Game::Services::Common::CurrencyService& currencyService,
                        PendingEventsService& pendingEvents,
                        ::Game::Services::Common::PlayerLevelService& playerLevels);

    bool CanStart() const override;

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    HeroService& _heroService;
    ::Game::Services::Common::CurrencyService& _currencyService;
};

/// Collecting the reward of the second player level.
class TutorialPlayerLevelUp final : public MenuTutorialStage {
public:
    TutorialPlayerLevelUp(TutorialContext& context, const World& world, GameStateService& gameStateService,
                          ::Game::Services::Common::CurrencyService& currencyService,
                          ::Game::Services::Common::PlayerLevelService& playerLevelService,
                          PendingEventsService& pendingEventsService, const GameConfigService& configs);

    bool CanStart() const override { return Ready(); }

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    ::Game::Services::Common::CurrencyService& _currencyService;
    const GameConfigService& _configs;
    int levelToReward = 2;
};

/// Opening the first chest in the shop with the key that level brought.
class TutorialOpenChest final : public MenuTutorialStage {
public:
    static constexpr std::string_view TutorialChestSopItemId = "tutorial_chest";
    static constexpr std::string_view ChestsGroup = "ChestsShopGroup";

    TutorialOpenChest(TutorialContext& context, const World& world, GameStateService& gameStateService,
                      ::Game::Services::Common::CurrencyService& currencyService, PendingEventsService& pendingEvents,
                      ::Game::Services::Common::PlayerLevelService& playerLevels);

    bool CanStart() const override;

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    ::Game::Services::Common::CurrencyService& _currencyService;
};

/// Upgrading the carried weapon once the player can pay for it.
class TutorialWeaponUpgrade final : public MenuTutorialStage {
public:
    TutorialWeaponUpgrade(TutorialContext& context, const World& world, GameStateService& gameStateService,
                          ItemsService& itemsService, ::Game::Services::Common::CurrencyService& currencyService,
                          PendingEventsService& pendingEvents,
                          ::Game::Services::Common::PlayerLevelService& playerLevels);

    bool CanStart() const override { return Ready() && NoPopupOpenOrDue(); }

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    ItemsService& _itemsService;
    ::Game::Services::Common::CurrencyService& _currencyService;
};

/// Taking the second hero into battle once the player owns one.
class TutorialNewHeroSelect final : public MenuTutorialStage {
public:
    TutorialNewHeroSelect(TutorialContext& context, const World& world, GameStateService& gameStateService,
                          HeroService& heroService, PendingEventsService& pendingEvents,
                          ::Game::Services::Common::PlayerLevelService& playerLevels);

    bool CanStart() const override { return Ready() && NoPopupOpenOrDue(); }

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    HeroService& _heroService;
};

/// Giving the selected hero a new weapon it can carry; passed at once, showing nothing, when it can carry none.
class TutorialNewWeaponAssign final : public MenuTutorialStage {
public:
    TutorialNewWeaponAssign(TutorialContext& context, const World& world, GameStateService& gameStateService,
                            HeroService& heroService, ItemsService& itemsService, PendingEventsService& pendingEvents,
                            ::Game::Services::Common::PlayerLevelService& playerLevels);

    bool CanStart() const override { return Ready() && NoPopupOpenOrDue(); }
    void Dispose() override;

private:
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;
    void InitSequence(ScenarioExtensions& steps) override;
    bool Condition() const override;

    HeroService& _heroService;
    ItemsService& _itemsService;
    /// True when the selected hero can carry none of the new weapons, and the stage has nothing to show.
    Property<bool> _selectedHeroHasNowSuitableWeapon{false};
    Subscription _hasSubscription;
};

}  // namespace Game::Scenarios::Tutorial
