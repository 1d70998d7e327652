#include <gmock/gmock.h>

#include "platform/canvas/CanvasSystem.h"
#include "platform/input/Input.h"
#include "scenarios/steps/ScenariosShortcuts.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/MoveJoystick.h"
#include "ui/tutorial/TutorialHints.h"
#include "ui/tutorial/TutorialOverlay.h"

namespace Game::UI::TutorialUi {
namespace {

/// A fixed rectangle, as a resolver would find it.
struct At final : Helpers::IRectResolver {
    explicit At(::Platform::Rect rect) : Value(rect) {}
    ::Platform::Rect Value;
    ::Platform::Rect Rect() const override { return Value; }
};

/// The overlay of a battle scene, driven by the requests that the tutorial's steps raise.
class Overlay : public testing::Test {
protected:
    void SetUp() override {
        world.LoadBattle();
        world.RunFrames(2);
        subscriptions += messenger.Subscribe<TutorialTapAnyWhere>([this] { ++taps; });
    }

    Group& Mask() { return world.SceneRoot().FindNamed("Tutorial/Mask")->Get<Group>(); }
    const Graphic* GraphicAt(Vec2 point) { return world.Get<CanvasSystem>().GraphicAt(point); }
    const Object& Holes() { return *world.SceneRoot().FindNamed("Tutorial/Mask/Holes"); }
    void Tap(Vec2 point) {
        world.Get<Input>().Press(Input::Mouse, point);
        world.RunFrames(1);
        world.Get<Input>().Release(Input::Mouse, point);
        world.RunFrames(1);
    }
    template <class T>
    std::vector<T*> Shown() {
        return world.SceneRoot().FindNamed("Tutorial/Hints")->FindAllBelow<T>();
    }

    Testing::BattleWorld world;
    GameMessenger& messenger = world.ProjectScope().Get<GameMessenger>();
    Scenarios::ScenariosShortcuts shortcuts{world};
    Subscriptions subscriptions;
    int taps = 0;
};

TEST_F(Overlay, TheMaskStopsTouchesButInItsHolesAndEveryTapIsTold) {
    // The pause button, in a round hole.
    const auto pause = Helpers::ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "PauseButton"; });
    const Vec2 inHole = pause->Rect().Center(), outside = {540, 1200};
    const Graphic* underHole = GraphicAt(inHole);
    ASSERT_NE(underHole, nullptr);

    // No holes: a plain dark block that takes no touches.
    TutorialFadeRequest dark;
    dark.Instant = true;
    messenger.RaiseEvent(dark);
    world.RunFrames(1);
    EXPECT_EQ(Mask().Alpha(), 1);
    EXPECT_EQ(GraphicAt(inHole), underHole);

    // A hole over the joystick: black takes the touch, the hole passes it on; either way the tap is told.
    TutorialFadeRequest holed;
    holed.Instant = true;
    holed.DownScale = 2;
    holed.TargetInfos = {Scenarios::HighLightTarget(pause, Scenarios::HighlightShape::Circle)};
    messenger.RaiseEvent(holed);
    world.RunFrames(1);
    EXPECT_EQ(world.Find<TutorialView>()->Fade()->TextureSize(), Vec2(540, 1169));
    EXPECT_EQ(GraphicAt(inHole), underHole);
    ASSERT_NE(GraphicAt(outside), nullptr);
    EXPECT_EQ(&GraphicAt(outside)->GetObject(), &Holes());
    Tap(outside);
    Tap(inHole);
    EXPECT_EQ(taps, 2);

    // A mask whose only target is missing changes nothing; hiding all takes it away at once.
    TutorialFadeRequest lost;
    lost.Instant = true;
    lost.TargetInfos = {Scenarios::HighLightTarget(std::make_shared<At>(Rect{}), Scenarios::HighlightShape::Circle)};
    messenger.RaiseEvent(lost);
    world.RunFrames(1);
    EXPECT_EQ(&GraphicAt(outside)->GetObject(), &Holes());
    messenger.RaiseEvent(TutorialHideAll{});
    EXPECT_EQ(Mask().Alpha(), 0);
    world.RunFrames(1);
    EXPECT_NE(GraphicAt(outside) ? &GraphicAt(outside)->GetObject() : nullptr, &Holes());

    // Fading in takes 0.3 s of real time, even with the game stopped.
    TutorialFadeRequest fading;
    world.Clock().SetScale(0);
    messenger.RaiseEvent(fading);
    world.RunSeconds(0.1f);
    EXPECT_GT(Mask().Alpha(), 0);
    EXPECT_LT(Mask().Alpha(), 1);
    world.RunSeconds(0.4f);
    EXPECT_EQ(Mask().Alpha(), 1);
}

TEST_F(Overlay, ShowsOneHintOfAKindWhereItsTargetIs) {
    TutorialShowFingerOnRectRequest finger;
    finger.ScreenRect = {100, 100, 200, 200};
    messenger.RaiseEvent(finger);
    finger.ScreenRect = {600, 1400, 200, 200};
    finger.Side = FingerSide::LeftTop;
    messenger.RaiseEvent(finger);
    world.RunFrames(1);
    const auto fingers = Shown<Views::TutorialFingerArrowView>();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(Vec2(fingers[0]->GetObject().Position()), Vec2(700, 1500));

    // Above a target centred at (540, 300), 200 high, the arrow's tip touches its top edge.
    TutorialShowTextHintOnRectRequest hint;
    hint.ScreenRect = {440, 200, 200, 200};
    hint.Text = "tutorial_01_1";
    hint.UseArrow = true;
    hint.ElementAlign = ElementAlign::Top;
    messenger.RaiseEvent(hint);
    world.RunFrames(2);
    const auto hints = Shown<Views::TutorialTextHintView>();
    ASSERT_EQ(hints.size(), 1u);
    const Object* tip = hints[0]->GetObject().FindNamed("TipTop");
    EXPECT_NEAR(tip->Position().x, 540, 0.5);
    EXPECT_NEAR(tip->Position().y, 400, 0.5);
    EXPECT_TRUE(hints[0]->GetObject().FindNamed("ArrowTop")->IsActive());
    EXPECT_FALSE(hints[0]->GetObject().FindNamed("ArrowBottom")->IsActive());

    // Near the left edge the box moves onto the screen, while the arrow stays on the target.
    hint.ScreenRect = {0, 600, 100, 100};
    messenger.RaiseEvent(hint);
    world.RunFrames(2);
    const auto moved = Shown<Views::TutorialTextHintView>();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0]->GetObject().FindNamed("TipTop")->Position().x, 50, 0.5);
    EXPECT_GE(moved[0]->GetObject().FindNamed("main")->Get<Element>().ScreenRect().X, -0.5);

    messenger.RaiseEvent(TutorialHideAll{});
    world.RunFrames(1);
    EXPECT_TRUE(Shown<Views::TutorialFingerArrowView>().empty());
    EXPECT_TRUE(Shown<Views::TutorialTextHintView>().empty());
    messenger.RaiseEvent(TutorialHideAll{});
    world.RunFrames(1);
    EXPECT_TRUE(world.Logs.TakeProblems().empty());
}

TEST_F(Overlay, ABounceAnswersItsOwnIdAndEveryBounceStopsAtTheScaleItStartedFrom) {
    // The battle again, with the hero's health bar over its head.
    world.LoadBattle(false, R"("UiInstaller": {"enemyBarTemplate": "EnemyHealthBar", "heroBarTemplate": "HeroHealthBar",
                                               "healthBarRoot": "Overlay/HealthBars"})");
    ASSERT_NE(world.WaitForHero(), nullptr);
    world.RunFrames(2);
    const auto bouncers = world.FindAll<TutorialTransformBouncer>();
    ASSERT_EQ(bouncers.size(), 1u) << "the hero's clip bar";
    const Object& bar = bouncers.front()->GetObject();
    const Vec3 rest = bar.LocalScale();
    const auto bounce = [&](std::string id, int count) {
        TutorialStartBounceRequest request;
        request.Id = std::move(id);
        request.Count = count;
        messenger.RaiseEvent(request);
        world.RunSeconds(0.25f);
    };

    bounce("other_bar", -1);
    EXPECT_EQ(bar.LocalScale(), rest);
    bounce("", -1);
    EXPECT_EQ(bar.LocalScale(), rest) << "an empty id starts nothing";

    // Two pulses of a second each, then it rests where it began.
    bounce("reload_bar", 2);
    EXPECT_GT(bar.LocalScale().x, rest.x);
    world.RunSeconds(2);
    EXPECT_EQ(bar.LocalScale(), rest);

    // Stopped half-way, by its id or by the empty one that stops them all, it snaps back at once.
    bounce("reload_bar", -1);
    messenger.RaiseEvent(TutorialStopBounceRequest{});
    EXPECT_EQ(bar.LocalScale(), rest);
    bounce("reload_bar", -1);
    TutorialStopBounceRequest stop;
    stop.Id = "other_bar";
    messenger.RaiseEvent(stop);
    EXPECT_GT(bar.LocalScale().x, rest.x);
    stop.Id = "reload_bar";
    messenger.RaiseEvent(stop);
    EXPECT_EQ(bar.LocalScale(), rest);
}

TEST_F(Overlay, TheRingAndTheOfficersHeadKeepToTheScreen) {
    // The weapon's reach on the ground, wider than the screen and running off its bottom.
    messenger.RaiseEvent(TutorialShowCircleAnimationRequest(Rect{-400, -300, 1880, 1700}));
    world.RunFrames(2);
    const auto rings = Shown<Views::TutorialCircleView>();
    ASSERT_EQ(rings.size(), 1u);
    const Rect ring = rings[0]->GetObject().FindNamed("Container/Holder/Ring")->Get<Element>().ScreenRect();
    EXPECT_GE(ring.X, -8);
    EXPECT_LE(ring.X + ring.Width, 1088);
    // The ring turns, so its box breathes by a few units.
    EXPECT_NEAR(ring.Y + ring.Height, 1400, 8) << "its top on the reach's far edge";

    // Asked to speak from the right of a box that spans the screen, the head finds a side where all of it shows.
    TutorialShowTalkingHeadRequest head;
    head.ScreenRect = {100, 1000, 880, 200};
    head.ElementAlign = ElementAlign::Right;
    messenger.RaiseEvent(head);
    world.RunFrames(2);
    const auto heads = Shown<Views::TutorialTalkingHeadView>();
    ASSERT_EQ(heads.size(), 1u);
    const Rect panel = heads[0]->GetObject().FindNamed("Panel")->Get<Element>().ScreenRect();
    EXPECT_GE(panel.X, 0);
    EXPECT_LE(panel.X + panel.Width, 1080);
    EXPECT_GE(panel.Y, 0);
    EXPECT_LE(panel.Y + panel.Height, 2338);
}

}  // namespace
}  // namespace Game::UI::TutorialUi
