#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/tutorial/TutorialTargets.h"
#include "scenarios/engine/ScenarioActions.h"

namespace Game::Services {
class ViewService;
}

namespace Game::Scenarios {

/// The tutorial's words for steps: `ScenarioExtensions(sequence).FadeAll().ShowTextHint(...).WaitForTapAnyWhere()`.
/// Each call adds its steps to the sequence in the order of the calls. A step that sends a request sends it when it
/// is reached, not when it is added, and a skipped one sends nothing.
class ScenarioExtensions {
public:
    explicit ScenarioExtensions(ScenarioSequence& sequence) : _sequence(sequence) {}

    ScenarioSequence& Sequence() const { return _sequence; }

    // Time and flow

    ScenarioExtensions& WaitSeconds(float seconds);
    /// On real time, which runs while the game is stopped.
    ScenarioExtensions& WaitSecondsUnscaled(float seconds);
    ScenarioExtensions& WaitFrames(int frames);
    ScenarioExtensions& Callback(std::function<void()> callback, std::string_view name = {});
    ScenarioExtensions& AddSubSequence(std::shared_ptr<ScenarioSequence> subSequence);
    /// Repeats the sub-sequence until the wait step ends.
    ScenarioExtensions& AddSkippedSubSequence(std::shared_ptr<ScenarioSequence> subSequence,
                                              std::shared_ptr<IScenarioAction> scenarioAction);
    /// When reached with the condition true, skips the rest of this sequence.
    ScenarioExtensions& AddSkipCondition(std::function<bool()> condition);

    // Waits for messages; a message counts only while its step runs

    template <class T>
    ScenarioExtensions& WaitForGameEvent() {
        _sequence.Add<WaitForGameEventScenarioAction<T>>(_sequence.Messenger());
        return *this;
    }
    template <class T1, class T2>
    ScenarioExtensions& WaitForAnyGameEvent() {
        _sequence.Add<WaitForGameEventsScenarioAction<T1, T2>>(_sequence.Messenger());
        return *this;
    }
    template <class T, class T1>
    ScenarioExtensions& WaitForGameEventParameter(T1 parameter) {
        _sequence.Add<WaitForClassParamGameEventScenarioAction<T, T1>>(_sequence.Messenger(), std::move(parameter));
        return *this;
    }
    ScenarioExtensions& WaitForTapAnyWhere();
    ScenarioExtensions& WaitZoneActivation(std::string id);
    ScenarioExtensions& WaitZoneDeActivation(std::string id);
    ScenarioExtensions& WaitScreenSelectRequest(std::string id);
    /// `name` is the view's class name.
    ScenarioExtensions& WaitViewClosed(std::string name);
    ScenarioExtensions& WaitEnemyWeaponShot(std::string weaponId);
    /// Ends at once when that view is already the last one shown.
    template <class T>
    ScenarioExtensions& WaitViewShownAsObservable() {
        return WaitLastViewShown(std::string(TypeName<T>()));
    }
    ScenarioExtensions& WaitLastViewShown(std::string viewName);

    // Requests to the overlay, to time and to control

    ScenarioExtensions& Pause(float tweenTime = 0, float targetScale = 0);
    ScenarioExtensions& Unpause();
    ScenarioExtensions& EnableControl();
    ScenarioExtensions& DisableControl();
    ScenarioExtensions& SetRayCastBlocked(bool isBlocked);
    ScenarioExtensions& HideAllTutorialVisuals();
    ScenarioExtensions& ShowTapToContinue(bool useText, bool useFade);
    ScenarioExtensions& ShowBigSpeechOnly(std::string title, std::string body);
    ScenarioExtensions& ClearHighlight(bool instant = true);
    /// `id` is a text key.
    ScenarioExtensions& ShowDirectionForwardArrow(std::string id = {});
    ScenarioExtensions& StartBouncingAnimation(std::string id, int bouncesCount = -1);
    ScenarioExtensions& StopBouncingAnimation(std::string id = {});
    /// The prompt, the big speech, and a wait for a tap anywhere.
    ScenarioExtensions& ShowBigSpeechMacro(std::string title, std::string body);

    // The fade mask; the overlay reads the targets' resolvers when it builds it

    ScenarioExtensions& HighlightArea(std::vector<HighLightTarget> targets, bool instant = false,
                                      bool useDirectTexture = false, int downScale = 0, bool transparent = false);
    /// An invisible mask that only stops touches outside the holes.
    ScenarioExtensions& HighlightAreaRayCastsOnly(std::vector<HighLightTarget> targets);
    /// The whole screen darkened, no holes.
    ScenarioExtensions& FadeAll(bool instant = true);

    // Pointers on a target found when the step is reached; a target not found sends nothing

    using RectResolver = std::shared_ptr<const IRectResolver>;
    ScenarioExtensions& ShowJoystickAnimation(RectResolver rectResolver);
    ScenarioExtensions& ShowCircleAnimation(RectResolver rectResolver);
    ScenarioExtensions& ShowArrow(RectResolver screenRectResolver);
    ScenarioExtensions& ShowFinger(RectResolver screenRectResolver, FingerSide side);
    ScenarioExtensions& ShowTextHint(RectResolver screenRectResolver, std::string text, bool useArrow,
                                     ElementAlign elementAlign);
    ScenarioExtensions& ShowTalkingHead(RectResolver screenRectResolver, ElementAlign elementAlign);

    // Interface elements lifted onto the tutorial's layer and put back

    ScenarioExtensions& MoveElement(std::shared_ptr<const IUIMoveResolver> resolver,
                                    std::shared_ptr<const ITransformResolver> transformResolver);
    ScenarioExtensions& MoveElementBack(std::shared_ptr<const IUIMoveResolver> resolver);

private:
    template <class Message>
    ScenarioExtensions& Raise(Message message, std::string_view name) {
        GameMessenger& messenger = _sequence.Messenger();
        return Callback([&messenger, message] { messenger.RaiseEvent(message); }, name);
    }
    /// Raises the message made from the target's rectangle, when the target is found.
    template <class Make>
    ScenarioExtensions& RaiseOnTarget(RectResolver resolver, Make make, std::string_view name) {
        GameMessenger& messenger = _sequence.Messenger();
        return Callback(
            [&messenger, resolver, make] {
                const Rect rect = resolver ? resolver->Rect() : Rect{};
                if (!IsZeroRect(rect)) messenger.RaiseEvent(make(rect));
            },
            name);
    }

    ScenarioSequence& _sequence;
};

}  // namespace Game::Scenarios
