/*
 * Plays finger input against two touch targets on a canvas and checks which events each one hears.
 * A listener per target turns its events into words; the tests move a finger, run frames and take
 * the words heard since the last look. Input takes effect in a frame, so the number of frames
 * between two steps is part of what is tested.
 */
#include <gmock/gmock.h>

#include "frame/touch/TouchUI2DRaycaster.h"
#include "frame/views/FrameViewTypes.h"
#include "platform/input/Input.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what a target hears, as short words with the point rounded.
struct Ear {
    explicit Ear(Touch2dCollider& target) {
        // Builds a handler per event that captures this, so a listener must stay where it was
        // constructed.
        const auto note = [this](std::string word) {
            // An exact half rounds to the even number: 300.5 is written as 300 and 280.5 as 280.
            return [this, word](Vec2 at) { Heard.push_back(fmt::format("{} {:.0f},{:.0f}", word, at.x, at.y)); };
        };
        _subscriptions += target.OnPointerDown().Subscribe(note("down"));
        _subscriptions += target.OnHold().Subscribe(note("hold"));
        _subscriptions += target.OnHoldInside().Subscribe(note("inside"));
        _subscriptions += target.OnDrag().Subscribe(note("drag"));
        _subscriptions += target.OnPointerEnter().Subscribe(note("enter"));
        _subscriptions += target.OnPointerExit().Subscribe(note("exit"));
        _subscriptions += target.OnRelease().Subscribe([this] { Heard.push_back("release"); });
    }
    // Empties the list, so the next check sees just what came after this one.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
    // Declared after the list and so destroyed before it: no handler can write into a list that is
    // gone.
    Subscriptions _subscriptions;
};

class Touches : public testing::Test {
protected:
    // Returns a value so that it can run as a member's initializer. The view types are added
    // before the scene loads, since its JSON names them.
    bool Compose() {
        AddFrameViewTypes(world.Types());
        world.ProjectScope().Add<TouchUI2DRaycaster>().Eager();
        world.ProjectScope().Start();
        // The anchors fix the points used below: A's centre is at 270,1169, B's at 810,1169, and
        // Pause lies around 540,2104. Pause has a picture but no touch target.
        world.LoadSceneJson(
            R"({"children": [{"name": "Canvas", "components": {"Canvas": {}, "Element": {}}, "children": [
            {"name": "A", "components": {"Element": {"anchorMin": [0.25, 0.5], "anchorMax": [0.25, 0.5], "size": 400},
                                         "Touch2dCollider": {"deadZoneRatio": 0.5}}},
            {"name": "B", "components": {"Element": {"anchorMin": [0.75, 0.5], "anchorMax": [0.75, 0.5], "size": 400},
                                         "Touch2dCollider": {}}},
            {"name": "Pause", "components": {"Element": {"anchorMin": [0.5, 0.9], "anchorMax": [0.5, 0.9], "size": 200},
                                             "Image": {}}}]}]})");
        world.RunFrames(2);
        return true;
    }
    Touch2dCollider& Target(std::string_view name) { return world.SceneRoot().FindNamed(name)->Get<Touch2dCollider>(); }
    void Frame() { world.RunFrames(1); }

    Testing::TestWorld world;
    // The order of these members matters: the world comes first, then the scene, and after it the
    // listeners that look up their targets in it.
    bool composed = Compose();
    Input& input = world.Get<Input>();
    Ear a{Target("A")}, b{Target("B")};
};

TEST_F(Touches, HoldingNearTheCentreReportsTheCentreUntilTheFingerLeavesTheDeadZone) {
    input.Press(Input::Mouse, {300, 1169});
    Frame();
    EXPECT_THAT(a.Take(), ElementsAre("down 300,1169"));
    Frame();
    // At 30 from the centre the finger is in the dead zone: hold gives the centre, while inside
    // and enter give the real point.
    EXPECT_THAT(a.Take(), ElementsAre("hold 270,1169", "inside 300,1169", "enter 300,1169"));
    input.Move(Input::Mouse, {300.5f, 1169});
    Frame();
    EXPECT_THAT(a.Take(), ElementsAre("hold 270,1169", "inside 300,1169"));

    // 150 from the centre is outside the dead zone, so from here on hold follows the finger.
    input.Move(Input::Mouse, {420, 1169});
    Frame();
    EXPECT_THAT(a.Take(), ElementsAre("hold 420,1169", "inside 420,1169", "drag 420,1169"));
    input.Move(Input::Mouse, {280, 1169});  // Back near the centre, it no longer snaps there.
    Frame();
    EXPECT_THAT(a.Take(), ElementsAre("hold 280,1169", "inside 280,1169", "drag 280,1169"));
    input.Move(Input::Mouse, {280.5f, 1169});  // Less than a pixel is no drag.
    Frame();
    EXPECT_THAT(a.Take(), ElementsAre("hold 280,1169", "inside 280,1169"));
    input.Release(Input::Mouse, {280, 1169});
    world.RunFrames(3);
    EXPECT_EQ(a.Take().back(), "release");
}

TEST_F(Touches, SlidingOntoAnotherTargetMovesEnterAndExitWhileTheHoldStaysWithThePressed) {
    input.Press(Input::Mouse, {270, 1169});
    world.RunFrames(2);
    a.Take();
    input.Move(Input::Mouse, {810, 1169});
    Frame();
    // A keeps hold and drag at a point outside it but loses inside. B hears the finger enter, yet
    // no down, as the press still belongs to A.
    EXPECT_THAT(a.Take(), ElementsAre("hold 810,1169", "drag 810,1169", "exit 810,1169"));
    EXPECT_THAT(b.Take(), ElementsAre("enter 810,1169"));
}

TEST_F(Touches, TheCanvasAndOtherFingersDoNotPress) {
    input.Press(Input::Mouse, {540, 2104});  // On the pause button's picture.
    world.RunFrames(2);
    // Nothing was pressed so far, so the finger that slides onto A presses it there.
    input.Move(Input::Mouse, {270, 1169});
    world.RunFrames(2);
    EXPECT_THAT(a.Take(), ElementsAre("down 270,1169", "hold 270,1169", "inside 270,1169", "enter 270,1169"));

    // While the first finger holds A, a second one on B is ignored.
    input.Press(7, {810, 1169});
    world.RunFrames(2);
    EXPECT_THAT(b.Take(), IsEmpty());
    input.Move(Input::Mouse, {540, 2104});  // Over the canvas the press ends.
    Frame();
    EXPECT_EQ(a.Take().back(), "release");
}

TEST_F(Touches, APressedTargetThatGoesLetsTheFingerPressAnother) {
    input.Press(Input::Mouse, {270, 1169});
    world.RunFrames(2);
    // The finger stays down throughout. With its pressed target gone it can press B, which would
    // otherwise hear just an enter.
    Target("A").GetObject().Destroy();
    world.RunFrames(2);
    input.Move(Input::Mouse, {810, 1169});
    world.RunFrames(2);
    EXPECT_EQ(b.Take().front(), "down 810,1169");
}

TEST_F(Touches, ALiftReleasesInItsOwnFrameWithNoHoldAfterIt) {
    // With no hold frames the lift follows directly on the frame of the down. The second finger
    // rests at 540,300, away from both targets.
    const struct {
        const char* name;
        int holdFrames;
        bool otherFingerStays;
    } cases[] = {{"held", 2, false}, {"tapped", 0, false}, {"held beside another finger", 2, true}};
    for (const auto& [name, holdFrames, otherFingerStays] : cases) {
        SCOPED_TRACE(name);
        input.Press(Input::Mouse, {270, 1169});
        if (otherFingerStays) input.Press(7, {540, 300});
        Frame();
        EXPECT_THAT(a.Take(), ElementsAre("down 270,1169"));
        for (int frame = 0; frame < holdFrames; ++frame) Frame();
        a.Take();

        input.Release(Input::Mouse, {270, 1169});
        Frame();
        // The lift gives neither a last hold nor an exit.
        EXPECT_THAT(a.Take(), ElementsAre("release")) << "in the frame of the lift";
        world.RunFrames(3);
        EXPECT_THAT(a.Take(), IsEmpty());
        // The cases share one scene, so all fingers must be up before the next one starts.
        if (otherFingerStays) input.Release(7, {540, 300});
        world.RunFrames(2);
        EXPECT_THAT(b.Take(), IsEmpty());
    }
}

}  // namespace
}  // namespace Game
