// The tutorial's overlay over Main Street: the screen darkened but for the joystick, a hint beside it with a finger
// on it; and the officer's big speech with its prompt to tap.

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/BattleSessionService.h"
#include "platform/canvas/Element.h"
#include "scenarios/steps/ScenariosShortcuts.h"
#include "ui/tutorial/ScreenResolvers.h"

namespace Tour {
namespace {

using namespace Platform;
using namespace Game;

// Raises the tutorial's requests by hand over a running battle level, without playing the tutorial
// itself. MainStreet gives a fresh world with the mission set before its scene loads and the hero
// already in. The stop then works through three pictures in that one world: each time it raises
// requests on the messenger, lets the world run so that they can come up, and shoots.
Testing::BattleWorld& MainStreet(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.Project<Services::Common::BattleSessionService>().SetCurrentMission("Level_Outskirts_01");
    world.LoadSceneNow("Level_Outskirts_01");
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

// Only this name can be asked for on the command line; it writes tutorial_pointers and
// tutorial_speech too.
const Stop hints("tutorial_hints", [](Studio& studio) {
    Testing::BattleWorld& world = MainStreet(studio);
    GameMessenger& messenger = world.Project<GameMessenger>();
    Scenarios::ScenariosShortcuts shortcuts(world);
    // Measured once and shared by the hint and the joystick animation, so both point at the same
    // place.
    const Rect stick = shortcuts.JoystickResolver->Rect();
    TutorialFadeRequest fade;
    fade.TargetInfos = {shortcuts.JoystickTarget};
    messenger.RaiseEvent(fade);
    TutorialShowTextHintOnRectRequest hint;
    hint.ScreenRect = stick;
    hint.Text = "tutorial_01_1";
    hint.UseArrow = true;
    hint.ElementAlign = Game::UI::TutorialUi::ElementAlign::Top;
    messenger.RaiseEvent(hint);
    messenger.RaiseEvent(TutorialShowJoystickAnimationRequest(stick));
    TutorialShowDirectionArrowRequest arrow;
    arrow.Text = "tutorial_direction_text";
    messenger.RaiseEvent(arrow);
    world.RunSeconds(1.3f);
    studio.Shoot("tutorial_hints");

    // The world is kept between pictures, so the last picture's overlays must be cleared before
    // new ones are raised.
    messenger.RaiseEvent(TutorialHideAll{});
    const Rect pause = world.SceneRoot().FindNamed("Overlay/PauseButton")->Get<Element>().ScreenRect();
    TutorialFadeRequest around;
    // The resolver gets the rectangle by value, so it does not depend on this function's locals
    // when it is called later.
    around.TargetInfos = {
        Scenarios::HighLightTarget(std::make_shared<Game::UI::Helpers::ScreenRectResolver>([pause] { return pause; }),
                                   Scenarios::HighlightShape::Circle, 1.3f)};
    messenger.RaiseEvent(around);
    messenger.RaiseEvent(TutorialShowCircleAnimationRequest(pause));
    TutorialShowFingerOnRectRequest finger;
    finger.ScreenRect = pause;
    finger.Side = Game::UI::TutorialUi::FingerSide::LeftBottom;
    messenger.RaiseEvent(finger);
    TutorialShowTalkingHeadRequest head;
    head.ScreenRect = pause;
    head.ElementAlign = Game::UI::TutorialUi::ElementAlign::Bottom;
    messenger.RaiseEvent(head);
    messenger.RaiseEvent(TutorialShowArrowOnRectRequest(
        world.SceneRoot().FindNamed("Overlay/MoveJoystick")->Get<Element>().ScreenRect()));
    world.RunSeconds(0.8f);
    studio.Shoot("tutorial_pointers");

    messenger.RaiseEvent(TutorialHideAll{});
    TutorialShowTapToContinueRequest prompt;
    prompt.UseText = true;
    prompt.UseFade = true;
    messenger.RaiseEvent(prompt);
    TutorialShowBigSpeechRequest speech;
    speech.Title = "tutorial_03_1_title";
    speech.Body = "tutorial_03_1_body";
    messenger.RaiseEvent(speech);
    // Longer than the waits before, as the prompt to tap comes in only after about two seconds.
    world.RunSeconds(2.6f);
    studio.Shoot("tutorial_speech");
});

}  // namespace
}  // namespace Tour
