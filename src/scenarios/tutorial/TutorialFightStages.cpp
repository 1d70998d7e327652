/*
 * Writes the fight lessons of the tutorial as step sequences: each InitSequence only records
 * steps, which play later in the recorded order. The base class ties a stage to one scene and to
 * the stage before it, and offers Lift and ExplainLifted for lessons about an interface element.
 * The stages follow one another by type name: first fight, reload, ability charge, ability use. A
 * lesson that stops time, takes control away or blocks touches has to add the steps that undo this
 * before it ends.
 */
#include "scenarios/tutorial/TutorialFightStages.h"

#include "frame/state/GameStateService.h"
#include "scenarios/tutorial/TutorialService.h"
#include "ui/battle/Abilities.h"
#include "ui/battle/HealthBars.h"
#include "ui/tutorial/ScreenResolvers.h"
#include "ui/tutorial/TutorialOverlay.h"
#include "ui/views/PooledViewBase.h"

namespace Game::Scenarios::Tutorial {
namespace {

using ::Game::HeroAbilities::UI::AbilityButtonView;
using ::Game::UI::Helpers::ScreenRectResolver;
using ::Game::UI::Helpers::TransformResolver;
using ::Game::UI::Helpers::UiMoveResolver;
using ::Game::UI::TutorialUi::TutorialUiElementMover;
using ::Game::UI::Views::ViewHolder;

// Matched as part of an enemy object's name, both for the ring and for the hint. If no enemy's
// name contains it, the hint step sends nothing.
constexpr std::string_view OfficerName = "Officer";
// Given whole as the weapon id to wait for, unlike the name above. The steps for the officer's
// shot stay waiting until an enemy shot carries this id.
constexpr std::string_view OfficerWeapon = "Weapon_mob_OfficerGun_lvl_T";

// Copies the view into a string, since the predicate is kept by a resolver and called after the
// caller's text may be gone.
template <class T>
std::function<bool(const T&)> NameContains(std::string_view part) {
    return [part = std::string(part)](const T& component) {
        return component.GetObject().Name().find(part) != std::string::npos;
    };
}

/// The layer above the fade mask onto which a stage lifts interface elements.
std::shared_ptr<const ITransformResolver> MovedViews(const World& world) {
    return TransformResolver::Create<ViewHolder>(world, NameContains<ViewHolder>("MovedViews"));
}

// Only describes the lookup; the mover is searched for when a MoveElement or MoveElementBack step
// runs.
std::shared_ptr<const IUIMoveResolver> Mover(const World& world, std::string_view name) {
    return UiMoveResolver::Create<TutorialUiElementMover>(world, NameContains<TutorialUiElementMover>(name));
}

}  // namespace

// The id is the stage's own type name, and the next stage passes that same name as its `after`.
// Both names are copied into strings, so the views need to last only for the call.
TutorialFightStage::TutorialFightStage(TutorialContext& context, GameStateService& gameStateService, const World& world,
                                       std::string_view id, std::string_view sceneName, std::string_view after)
    : TutorialScenarioBase(context, id),
      _gameStateService(gameStateService),
      _world(world),
      _shortcuts(world),
      _sceneName(sceneName),
      _after(after) {}

// The reload stage, for example, names the first fight here, so loading its level is not enough
// while the first fight has not been passed.
bool TutorialFightStage::CanStart() const {
    // A stage that started ahead of the one before it would wait for a moment that one has already used.
    return TutorialScenarioBase::CanStart() && (_after.empty() || Context().Tutorial.IsTutorialPassed(_after));
}

Subscription TutorialFightStage::GetRequirementsObservable(std::function<void(bool)> onValue) {
    // Each scene load reports true or false by comparing the whole name: loading
    // "Level_Tutorial_02" gives false to the first fight and true to the other stages. The handler
    // captures this stage, so the subscription must not outlive it.
    return _gameStateService.SceneLoaded().Subscribe(
        [this, onValue = std::move(onValue)](const std::string& scene) { onValue(scene == _sceneName); });
}

std::shared_ptr<const IUIMoveResolver> TutorialFightStage::Lift(ScenarioExtensions& steps,
                                                                std::string_view element) const {
    auto mover = Mover(_world, element);
    // The mask is requested before the element is moved onto the layer above it. From here on time
    // stands still, so later waits must be unscaled, and the caller has to add the way back:
    // MoveElementBack with the returned mover, EnableControl, SetRayCastBlocked(false),
    // HideAllTutorialVisuals and Unpause.
    steps.Pause(0, 0).DisableControl().SetRayCastBlocked(true).FadeAll(true).MoveElement(mover, MovedViews(_world));
    return mover;
}

// The short unscaled wait before the tap step keeps a tap made just as the hint appears from
// closing it, because taps count only while their step runs. After the tap the element goes back
// first and time restarts last, once control and touches have been returned.
void TutorialFightStage::ExplainLifted(ScenarioExtensions& steps, const LiftedHint& hint,
                                       const std::function<void(ScenarioExtensions&)>& whileLifted) const {
    const auto mover = Lift(steps, hint.Element);
    // Called now, while the sequence is being written, and not when it plays. The steps it adds
    // therefore land between the lift and the prompt, and it may refer to the caller's local
    // variables.
    whileLifted(steps);
    // The prompt asks for a tap anywhere, and the tap is the answer: waiting on for the stick as well would leave the
    // lesson on screen and time stopped after a tap above the stick's area, as if the game had frozen.
    steps.ShowTapToContinue(true, false)
        .ShowTextHint(hint.Target, hint.Text, true, hint.Align)
        .ShowTalkingHead(hint.Head, ElementAlign::Top)
        .WaitSecondsUnscaled(0.2f)
        .WaitForTapAnyWhere()
        .MoveElementBack(mover)
        .EnableControl()
        .SetRayCastBlocked(false)
        .HideAllTutorialVisuals()
        .Unpause();
}

// Raises the message at once, so a sequence has to wrap it in a Callback step; a direct call from
// InitSequence would hide the joystick while the steps are still being written.
void TutorialFightStage::HideJoystick() const {
    Messenger().RaiseEvent(EventsToUiFromTutor::HideJoystick{});
}

// The counterpart of HideJoystick. In the first fight each hide is followed by this once the
// player has used the stick or the keyboard.
void TutorialFightStage::StopHidingJoystick() const {
    Messenger().RaiseEvent(EventsToUiFromTutor::StopHidingJoystick{});
}

// The first fight.

TutorialFirstFight::TutorialFirstFight(TutorialContext& context, GameStateService& gameStateService, const World& world)
    : TutorialFightStage(context, gameStateService, world, TypeName<TutorialFirstFight>(), TutorialSceneName) {}

std::shared_ptr<ScenarioSequence> TutorialFirstFight::DirectionHint() {
    // A separate sequence on the same messenger, frame driver and views, written as one pass: 5 s
    // of game time, the arrow, a touch of the stick or keyboard, then hiding. The repetition comes
    // from the loop it is placed in.
    auto hint = std::make_shared<ScenarioSequence>(Context().Messenger, Context().FrameDriver, &Context().Views);
    ScenarioExtensions(*hint)
        .WaitSeconds(5)
        .ShowDirectionForwardArrow("tutorial_direction_text")
        .WaitForAnyGameEvent<JoystickTaped, KeyboardJoystickMoved>()
        .HideAllTutorialVisuals();
    return hint;
}

// Every lesson here returns control before it waits for the stick or keyboard, since that input is
// what ends it. In the two lessons that change the time scale, Unpause comes after the input, so
// the enemies stay held until the player has answered. The enemy waits follow Unpause because the
// fight has to run for them to end.
void TutorialFirstFight::InitSequence(ScenarioExtensions& steps) {
    const ScenariosShortcuts& shortcuts = Shortcuts();
    GameMessenger& messenger = Messenger();
    // Makes the wait without appending it, because AddSkippedSubSequence takes it as an argument;
    // WaitZoneActivation would add it to the main sequence instead. Each call gives a new action,
    // so the loops for "Zone_1-2" and "Zone_2" do not share one.
    const auto untilZone = [&messenger](std::string zone) {
        return std::make_shared<WaitForClassParamGameEventScenarioAction<ZoneActivatedEvent, std::string>>(
            messenger, std::move(zone));
    };
    // Captures this stage, which must stay alive as long as its sequence can play. The same lambda
    // is copied into several Callback steps.
    const auto hideJoystick = [this] { HideJoystick(); };
    const auto stopHidingJoystick = [this] { StopHidingJoystick(); };
    // Both loops use this one sequence. A zone can be entered while the arrow is showing, before
    // the pass reaches its own hiding step, which is why HideAllTutorialVisuals is added again
    // after the loops.
    const std::shared_ptr<ScenarioSequence> directionHint = DirectionHint();

    // The stick, shown and explained while nothing else moves.
    steps.DisableControl()
        .SetRayCastBlocked(true)
        .Callback(hideJoystick, "HideJoystick")
        .WaitSeconds(3)
        .FadeAll(true)
        .ShowJoystickAnimation(shortcuts.JoystickResolver)
        .ShowTextHint(shortcuts.JoystickResolver, "tutorial_01_1", false, ElementAlign::Top)
        .ShowTalkingHead(shortcuts.TextHintResolver, ElementAlign::Top)
        .WaitSeconds(0.1f)
        .SetRayCastBlocked(false)
        .EnableControl()
        .WaitForAnyGameEvent<JoystickTaped, KeyboardJoystickMoved>()
        .HideAllTutorialVisuals()
        .Callback(stopHidingJoystick, "StopHidingJoystick");

    // The way on, pointed out again whenever the player stands still, through the first two zones.
    steps.AddSkippedSubSequence(directionHint, untilZone("Zone_1-2"))
        .AddSkippedSubSequence(directionHint, untilZone("Zone_2"))
        .HideAllTutorialVisuals();

    // The weapon's reach, with time stopped as the first enemy comes.
    steps.DisableControl()
        .Pause(0, 0)
        .FadeAll(false)
        .WaitSecondsUnscaled(0.1f)
        .ShowCircleAnimation(shortcuts.RangeCircle3DResolver)
        .ShowTextHint(shortcuts.RangeCircleTopPointResolver, "tutorial_01_2", true, ElementAlign::Bottom)
        .ShowTalkingHead(shortcuts.RangeCircleTopPointResolver, ElementAlign::Top)
        .WaitSecondsUnscaled(1)
        .Callback(hideJoystick, "HideJoystick")
        .ShowJoystickAnimation(shortcuts.JoystickResolver)
        .EnableControl()
        .WaitForAnyGameEvent<JoystickTaped, KeyboardJoystickMoved>()
        .HideAllTutorialVisuals()
        .Callback(stopHidingJoystick, "StopHidingJoystick")
        .Unpause()
        .WaitForGameEvent<EnemyDestroyedGameEvent>()
        .WaitSeconds(1.5f)
        .ShowDirectionForwardArrow("tutorial_direction_text")
        .WaitZoneActivation("Zone_3")
        .HideAllTutorialVisuals();

    // The officer's first shot, slowed nearly to a stop and ringed.
    steps.WaitEnemyWeaponShot(std::string(OfficerWeapon))
        .Pause(0.9f, 0.01f)
        .DisableControl()
        .HighlightArea({shortcuts.EnemyTarget(std::string(OfficerName), 1.5f)}, false, true, 0, false)
        .ShowTextHint(shortcuts.EnemyMonoRectResolver(std::string(OfficerName)), "tutorial_01_3", true,
                      ElementAlign::Bottom)
        .ShowTalkingHead(shortcuts.TextHintResolver, ElementAlign::Right)
        .WaitSecondsUnscaled(1)
        .Callback(hideJoystick, "HideJoystick")
        .ShowJoystickAnimation(shortcuts.JoystickResolver)
        .EnableControl()
        .WaitForAnyGameEvent<JoystickTaped, KeyboardJoystickMoved>()
        .ClearHighlight(true)
        .HideAllTutorialVisuals()
        .Callback(stopHidingJoystick, "StopHidingJoystick")
        .Unpause()
        .WaitForGameEvent<EnemyDestroyedGameEvent>()
        .WaitSeconds(2);
}

// The reload.

TutorialFightWeaponReload::TutorialFightWeaponReload(TutorialContext& context, GameStateService& gameStateService,
                                                     const World& world)
    : TutorialFightStage(context, gameStateService, world, TypeName<TutorialFightWeaponReload>(), TutorialSceneName,
                         TypeName<TutorialFirstFight>()) {}

void TutorialFightWeaponReload::InitSequence(ScenarioExtensions& steps) {
    // Finds the health bar's rectangle, which serves both the hint and the talking head. The
    // "HeroHealthBar" passed to ExplainLifted is a separate lookup, for the mover that lifts the
    // element.
    const auto bar =
        ScreenRectResolver::Create<HealthBar>(GetWorld(), NameContains<HealthBar>("HeroHealthBar"), "tutorial_marker");
    // These waits stand before ExplainLifted because it stops time: the reload has to happen in a
    // running fight, and 0.2 s of scaled time would not pass after the pause.
    steps.WaitForGameEvent<PlayerWeaponReloadingGameEvent>().WaitSeconds(0.2f);
    ExplainLifted(
        steps, {"HeroHealthBar", bar, "tutorial_04_1", ElementAlign::Bottom, bar},
        [](ScenarioExtensions& lifted) { lifted.StartBouncingAnimation("reload_bar", 2).WaitSecondsUnscaled(0.2f); });
}

// The ability's charge.

TutorialFightAbilityFill::TutorialFightAbilityFill(TutorialContext& context, GameStateService& gameStateService,
                                                   const World& world)
    : TutorialFightStage(context, gameStateService, world, TypeName<TutorialFightAbilityFill>(), TutorialSceneName,
                         TypeName<TutorialFightWeaponReload>()) {}

void TutorialFightAbilityFill::InitSequence(ScenarioExtensions& steps) {
    const auto button = ScreenRectResolver::Create<AbilityButtonView>(GetWorld());
    GameMessenger& messenger = Messenger();
    // The messenger is captured by reference and belongs to the context, not to this method, so
    // the callback can still use it when the step runs.
    const auto charge = [&messenger] {
        PlayerAddAngerGameEventRequest request;
        request.Anger = 100;
        messenger.RaiseEvent(request);
    };
    // This is the second level's "Zone_2"; the first fight waits for a zone of the same id in its
    // own level.
    steps.WaitZoneActivation("Zone_2").WaitSeconds(2);
    // The charge is sent only after the panel has been lifted, with half a second of real time
    // before the hint. Capturing the local lambda by reference is fine here, since ExplainLifted
    // calls the outer one at once and Callback stores its own copy of the inner one.
    ExplainLifted(
        steps, {"AbilitiesForm", button, "tutorial_05_1", ElementAlign::Left, Shortcuts().TextHintResolver},
        [&charge](ScenarioExtensions& lifted) { lifted.Callback(charge, "AddAnger").WaitSecondsUnscaled(0.5f); });
}

// The ability's use.

TutorialFightAbilityUse::TutorialFightAbilityUse(TutorialContext& context, GameStateService& gameStateService,
                                                 const World& world)
    : TutorialFightStage(context, gameStateService, world, TypeName<TutorialFightAbilityUse>(), TutorialSceneName,
                         TypeName<TutorialFightAbilityFill>()) {}

void TutorialFightAbilityUse::InitSequence(ScenarioExtensions& steps) {
    // No name filter is given, so the component type alone picks the button. The same resolver
    // places both the hint and the finger.
    const auto button = ScreenRectResolver::Create<AbilityButtonView>(GetWorld());
    steps.WaitSeconds(2).WaitForGameEvent<PlayerAbilityReadyEvent>();
    // Uses Lift without ExplainLifted because this lesson ends with the ability being used and not
    // with a tap anywhere, so the steps that undo the lift are added below.
    const auto mover = Lift(steps, "AbilitiesForm");
    // Control and touches come back before the wait, unlike in ExplainLifted, because the player
    // must be able to press the lifted button. Time stays stopped until the ability is activated,
    // and the panel is put back before the fight resumes.
    steps.WaitSecondsUnscaled(0.5f)
        .ShowTextHint(button, "tutorial_06_1", true, ElementAlign::Left)
        .ShowTalkingHead(Shortcuts().TextHintResolver, ElementAlign::Top)
        .ShowFinger(button, FingerSide::LeftBottom)
        .WaitSecondsUnscaled(0.2f)
        .EnableControl()
        .SetRayCastBlocked(false)
        .WaitForGameEvent<PlayerAbilityActivatedEvent>()
        .MoveElementBack(mover)
        .HideAllTutorialVisuals()
        .Unpause();
}

}  // namespace Game::Scenarios::Tutorial
