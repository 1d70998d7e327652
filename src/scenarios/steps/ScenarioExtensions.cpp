/*
 * Builds a tutorial scenario by appending steps to the sequence that the builder refers to, and
 * returns the same builder so that calls chain. Steps take one of three routes: a wait or flow
 * action added directly, a message wrapped in a callback by Raise, or a message built from a
 * target's rectangle by RaiseOnTarget. Nothing is sent or looked up while the chain is being
 * written, apart from the check for the view service in WaitLastViewShown. The callbacks made here
 * capture the messenger and their own arguments rather than the builder, so a temporary builder
 * will do, but the messenger has to outlive the steps.
 */
#include "scenarios/steps/ScenarioExtensions.h"

#include "frame/views/ViewService.h"
#include "platform/reactive/Scheduler.h"

namespace Game::Scenarios {

ScenarioExtensions& ScenarioExtensions::WaitSeconds(float seconds) {
    // The last argument chooses the time: false counts scaled game time, so after Pause(0, 0) this
    // wait makes no progress until the game is unpaused.
    _sequence.Add<WaitSecondsScenarioAction>(_sequence.FrameDriver().Clock(), seconds, false);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::WaitSecondsUnscaled(float seconds) {
    // Same action and same clock, with the flag set to count real time. Steps placed between a
    // Pause and its Unpause need this form.
    _sequence.Add<WaitSecondsScenarioAction>(_sequence.FrameDriver().Clock(), seconds, true);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::WaitFrames(int frames) {
    _sequence.Add<WaitFramesScenarioAction>(frames);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::Callback(std::function<void()> callback, std::string_view name) {
    _sequence.Add<CallbackScenarioAction>(std::move(callback), name);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::AddSubSequence(std::shared_ptr<ScenarioSequence> subSequence) {
    // The sub-sequence is shared, not copied, so the caller may keep its pointer and add the same
    // one elsewhere.
    _sequence.Add(std::move(subSequence));
    return *this;
}

ScenarioExtensions& ScenarioExtensions::AddSkippedSubSequence(std::shared_ptr<ScenarioSequence> subSequence,
                                                              std::shared_ptr<IScenarioAction> scenarioAction) {
    // The second argument is a ready-made action that is not appended to the sequence itself. It
    // belongs to the loop and decides when the loop ends, so each loop should get its own.
    _sequence.Add<LoopedSequenceScenarioAction>(std::move(subSequence), std::move(scenarioAction));
    return *this;
}

ScenarioExtensions& ScenarioExtensions::AddSkipCondition(std::function<bool()> condition) {
    // The action receives the sequence the condition is added to, so a condition placed in a
    // sub-sequence concerns that sub-sequence and not the one around it.
    _sequence.Add<ConditionalSequenceSkipScenarioAction>(_sequence, std::move(condition));
    return *this;
}

ScenarioExtensions& ScenarioExtensions::WaitForTapAnyWhere() {
    return WaitForGameEvent<TutorialTapAnyWhere>();
}

ScenarioExtensions& ScenarioExtensions::WaitZoneActivation(std::string id) {
    // The message type is given explicitly and the id is moved into the step as the value to wait
    // for, so a caller's temporary string is fine.
    return WaitForGameEventParameter<ZoneActivatedEvent, std::string>(std::move(id));
}

ScenarioExtensions& ScenarioExtensions::WaitZoneDeActivation(std::string id) {
    return WaitForGameEventParameter<ZoneDeActivatedEvent, std::string>(std::move(id));
}

ScenarioExtensions& ScenarioExtensions::WaitScreenSelectRequest(std::string id) {
    return WaitForGameEventParameter<SelectScreenRequest, std::string>(std::move(id));
}

ScenarioExtensions& ScenarioExtensions::WaitViewClosed(std::string name) {
    return WaitForGameEventParameter<ViewClosed, std::string>(std::move(name));
}

ScenarioExtensions& ScenarioExtensions::WaitEnemyWeaponShot(std::string weaponId) {
    // This wait carries two parameters, the weapon and the attitude of the shooter, because the
    // weapon id alone would not tell an enemy's shot from another unit's shot with the same
    // weapon.
    _sequence.Add<WaitForStructClassParamGameEventScenarioAction<UnitShotsGameEvent, std::string, Attitude>>(
        _sequence.Messenger(), std::move(weaponId), Attitude::Enemy);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::WaitLastViewShown(std::string viewName) {
    // The view service is optional for a sequence, and it is checked when the step is added.
    // Without it no step is added at all, so the chain goes on and the following steps run with no
    // wait in between.
    if (!_sequence.Views()) {
        Log::Error("A wait for the view {} needs the view service", viewName);
        return *this;
    }
    _sequence.Add<WaitForObservable<std::string>>(_sequence.Views()->LastViewShown(), std::move(viewName));
    return *this;
}

ScenarioExtensions& ScenarioExtensions::Pause(float tweenTime, float targetScale) {
    // Pause(0, 0) asks for a full stop at once, while Pause(0.9f, 0.01f) eases down to a hundredth
    // of normal speed. At that speed one second of scaled waiting would last about 100 real
    // seconds.
    return Raise(PauseRequest(tweenTime, targetScale), "Pause");
}

ScenarioExtensions& ScenarioExtensions::Unpause() {
    return Raise(UnpauseRequest{}, "Unpause");
}

ScenarioExtensions& ScenarioExtensions::EnableControl() {
    return Raise(EnableControlRequest(true), "EnableControl");
}

ScenarioExtensions& ScenarioExtensions::DisableControl() {
    return Raise(EnableControlRequest(false), "DisableControl");
}

ScenarioExtensions& ScenarioExtensions::SetRayCastBlocked(bool isBlocked) {
    return Raise(EnableRayCastBlockRequest(isBlocked), "SetRayCastBlocked");
}

ScenarioExtensions& ScenarioExtensions::HideAllTutorialVisuals() {
    return Raise(TutorialHideAll{}, "HideAllTutorialVisuals");
}

ScenarioExtensions& ScenarioExtensions::ShowTapToContinue(bool useText, bool useFade) {
    TutorialShowTapToContinueRequest request;
    request.UseText = useText;
    request.UseFade = useFade;
    return Raise(request, "ShowTapToContinue");
}

ScenarioExtensions& ScenarioExtensions::ShowBigSpeechOnly(std::string title, std::string body) {
    TutorialShowBigSpeechRequest request;
    request.Title = std::move(title);
    request.Body = std::move(body);
    // Raise keeps the filled request inside the callback and sends it from there without moving it
    // out, so a step inside a repeated sub-sequence sends the same texts on every pass.
    return Raise(std::move(request), "ShowBigSpeechOnly");
}

ScenarioExtensions& ScenarioExtensions::ClearHighlight(bool instant) {
    return Raise(TutorialFadeClearRequest(instant), "ClearHighlight");
}

ScenarioExtensions& ScenarioExtensions::ShowDirectionForwardArrow(std::string id) {
    TutorialShowDirectionArrowRequest request;
    request.Text = std::move(id);
    return Raise(std::move(request), "ShowDirectionForwardArrow");
}

ScenarioExtensions& ScenarioExtensions::StartBouncingAnimation(std::string id, int bouncesCount) {
    TutorialStartBounceRequest request;
    request.Id = std::move(id);
    request.Count = bouncesCount;
    return Raise(std::move(request), "StartBouncingAnimation");
}

ScenarioExtensions& ScenarioExtensions::StopBouncingAnimation(std::string id) {
    TutorialStopBounceRequest request;
    request.Id = std::move(id);
    return Raise(std::move(request), "StopBouncingAnimation");
}

ScenarioExtensions& ScenarioExtensions::ShowBigSpeechMacro(std::string title, std::string body) {
    // The wait comes last because a tap counts only while its step runs, so one made before the
    // speech is requested does not end it. Nothing here removes the speech after the tap; the
    // caller adds HideAllTutorialVisuals for that.
    return ShowTapToContinue(true, true).ShowBigSpeechOnly(std::move(title), std::move(body)).WaitForTapAnyWhere();
}

ScenarioExtensions& ScenarioExtensions::HighlightArea(std::vector<HighLightTarget> targets, bool instant,
                                                      bool useDirectTexture, int downScale, bool transparent) {
    _sequence.Add<HighlightAreaScenarioAction>(_sequence.Messenger(), std::move(targets), instant, useDirectTexture,
                                               downScale, transparent);
    return *this;
}

ScenarioExtensions& ScenarioExtensions::HighlightAreaRayCastsOnly(std::vector<HighLightTarget> targets) {
    // The arguments in order are instant, no direct texture, no downscaling and transparent.
    return HighlightArea(std::move(targets), true, false, 0, true);
}

ScenarioExtensions& ScenarioExtensions::FadeAll(bool instant) {
    // An empty target list leaves nothing to cut out, and the remaining defaults keep the mask
    // visible rather than transparent.
    return HighlightArea({}, instant);
}

ScenarioExtensions& ScenarioExtensions::ShowJoystickAnimation(RectResolver rectResolver) {
    // The rectangle is read once, when the step runs, and goes into the request by value, so a
    // target that moves afterwards does not change a request already sent. A null resolver is
    // treated like a target that was not found.
    return RaiseOnTarget(
        std::move(rectResolver), [](const Rect& rect) { return TutorialShowJoystickAnimationRequest(rect); },
        "ShowJoystickAnimation");
}

ScenarioExtensions& ScenarioExtensions::ShowCircleAnimation(RectResolver rectResolver) {
    return RaiseOnTarget(
        std::move(rectResolver), [](const Rect& rect) { return TutorialShowCircleAnimationRequest(rect); },
        "ShowCircleAnimation");
}

ScenarioExtensions& ScenarioExtensions::ShowArrow(RectResolver screenRectResolver) {
    return RaiseOnTarget(
        std::move(screenRectResolver), [](const Rect& rect) { return TutorialShowArrowOnRectRequest(rect); },
        "ShowArrow");
}

ScenarioExtensions& ScenarioExtensions::ShowFinger(RectResolver screenRectResolver, FingerSide side) {
    return RaiseOnTarget(
        std::move(screenRectResolver),
        [side](const Rect& rect) {
            // The side is captured by value because this runs long after ShowFinger has returned.
            TutorialShowFingerOnRectRequest request;
            request.ScreenRect = rect;
            request.Side = side;
            return request;
        },
        "ShowFinger");
}

ScenarioExtensions& ScenarioExtensions::ShowTextHint(RectResolver screenRectResolver, std::string text, bool useArrow,
                                                     ElementAlign elementAlign) {
    // The text is copied into the maker, not moved, because the step's name is built from it in
    // the same call and the order in which arguments are evaluated is not fixed. The name then
    // reads, for example, "ShowTextHint tutorial_01_1".
    return RaiseOnTarget(
        std::move(screenRectResolver),
        [text, useArrow, elementAlign](const Rect& rect) {
            TutorialShowTextHintOnRectRequest request;
            request.ScreenRect = rect;
            request.Text = text;
            request.UseArrow = useArrow;
            request.ElementAlign = elementAlign;
            return request;
        },
        "ShowTextHint " + text);
}

ScenarioExtensions& ScenarioExtensions::ShowTalkingHead(RectResolver screenRectResolver, ElementAlign elementAlign) {
    return RaiseOnTarget(
        std::move(screenRectResolver),
        [elementAlign](const Rect& rect) {
            TutorialShowTalkingHeadRequest request;
            request.ScreenRect = rect;
            request.ElementAlign = elementAlign;
            return request;
        },
        "ShowTalkingHead");
}

ScenarioExtensions& ScenarioExtensions::MoveElement(std::shared_ptr<const IUIMoveResolver> resolver,
                                                    std::shared_ptr<const ITransformResolver> transformResolver) {
    // The move sends no message: the callback finds the element and its new parent and acts on
    // them directly. Both resolvers are held by shared pointer until the step runs.
    return Callback(
        [resolver, transformResolver] {
            // A null resolver and one that finds nothing end the same way, with a warning and no
            // move, and the sequence carries on.
            IUIElementMove* mover = resolver ? resolver->MoveElementHandler() : nullptr;
            if (!mover) {
                Log::Warning("cant resolve by IUIMoveResolver");
                return;
            }
            // The parent is looked up only once there is something to move. Move takes a
            // reference, so the null check has to come before it.
            Object* newParent = transformResolver ? transformResolver->Transform() : nullptr;
            if (!newParent) {
                Log::Warning("new parent null");
                return;
            }
            mover->Move(*newParent);
        },
        "MoveElement");
}

ScenarioExtensions& ScenarioExtensions::MoveElementBack(std::shared_ptr<const IUIMoveResolver> resolver) {
    return Callback(
        [resolver] {
            // Pass the resolver that was given to MoveElement, so that the lookup leads to the
            // same mover. A missing mover is passed over without a warning.
            if (IUIElementMove* mover = resolver ? resolver->MoveElementHandler() : nullptr) mover->RestoreState();
        },
        "MoveElementBack");
}

}  // namespace Game::Scenarios
