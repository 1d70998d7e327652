#pragma once

#include <string>

#include "scenarios/steps/ScenariosShortcuts.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace Game::Services {
class GameStateService;
}

namespace Game::Scenarios::Tutorial {

/// A stage played inside one battle level: it may start while that level is the scene last loaded and, when it
/// follows another stage of the level, once that one is passed.
class TutorialFightStage : public TutorialScenarioBase {
public:
    const std::string& SceneName() const { return _sceneName; }
    bool CanStart() const override;

protected:
    TutorialFightStage(TutorialContext& context, GameStateService& gameStateService, const World& world,
                       std::string_view id, std::string_view sceneName, std::string_view after = {});

    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override;

    const ScenariosShortcuts& Shortcuts() const { return _shortcuts; }
    const World& GetWorld() const { return _world; }
    void HideJoystick() const;
    void StopHidingJoystick() const;

    /// What a stage explains on an interface element lifted above the darkened screen.
    struct LiftedHint {
        /// Part of the name of the element's mover.
        std::string_view Element;
        std::shared_ptr<const IRectResolver> Target;
        std::string Text;
        ElementAlign Align;
        std::shared_ptr<const IRectResolver> Head;
    };
    /// Time stops and the element is lifted above the mask; `whileLifted` adds what the element does up there, then
    /// the hint stays until a tap anywhere on the screen, then the element goes back and the fight goes on.
    void ExplainLifted(ScenarioExtensions& steps, const LiftedHint& hint,
                       const std::function<void(ScenarioExtensions&)>& whileLifted) const;
    /// Time stops and the element is lifted above the mask; what it answers puts the element back.
    std::shared_ptr<const IUIMoveResolver> Lift(ScenarioExtensions& steps, std::string_view element) const;

private:
    GameStateService& _gameStateService;
    const World& _world;
    ScenariosShortcuts _shortcuts;
    std::string _sceneName;
    std::string _after;
};

/// The first fight: moving with the stick, following the way on, the weapon's reach, and the officer's first shot
/// seen in slow motion before the fight is finished.
class TutorialFirstFight final : public TutorialFightStage {
public:
    static constexpr std::string_view TutorialSceneName = "Level_Tutorial_01";

    TutorialFirstFight(TutorialContext& context, GameStateService& gameStateService, const World& world);

private:
    void InitSequence(ScenarioExtensions& steps) override;
    /// The way-on arrow, shown again 5 s after each touch of the stick.
    std::shared_ptr<ScenarioSequence> DirectionHint();
};

/// On the hero's first reload in the second level: time stops and the health bar, with the reload bar under it, is
/// lifted above the darkened screen and explained.
class TutorialFightWeaponReload final : public TutorialFightStage {
public:
    static constexpr std::string_view TutorialSceneName = "Level_Tutorial_02";

    /// It starts only after the first fight.
    TutorialFightWeaponReload(TutorialContext& context, GameStateService& gameStateService, const World& world);

private:
    void InitSequence(ScenarioExtensions& steps) override;
};

/// Soon after the second zone opens: time stops, the ability panel is lifted and charged with 100 anger, and the
/// charge is explained.
class TutorialFightAbilityFill final : public TutorialFightStage {
public:
    static constexpr std::string_view TutorialSceneName = "Level_Tutorial_02";

    /// It starts only after the reload.
    TutorialFightAbilityFill(TutorialContext& context, GameStateService& gameStateService, const World& world);

private:
    void InitSequence(ScenarioExtensions& steps) override;
};

/// When the ability is ready: time stops and a finger points at its button until the player uses it.
class TutorialFightAbilityUse final : public TutorialFightStage {
public:
    static constexpr std::string_view TutorialSceneName = "Level_Tutorial_02";

    /// It starts only after the charge.
    TutorialFightAbilityUse(TutorialContext& context, GameStateService& gameStateService, const World& world);

private:
    void InitSequence(ScenarioExtensions& steps) override;
};

}  // namespace Game::Scenarios::Tutorial
