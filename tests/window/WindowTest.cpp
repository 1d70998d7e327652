/*
 * Drives a real window with real mouse and keyboard events and checks what the game makes of them.
 * The fixture's tests share one virtual display, but each gets its own world, window and
 * presenter. Input travels from xdotool through the display and the window into the world's Input,
 * and shows up there as frames run. So the helpers pair an action with some frames and gather what
 * those frames saw into fields, which the tests then read. The last test stands apart: it takes
 * the display away through the environment and checks how opening a window fails.
 */
#include <future>

#include <gmock/gmock.h>

#include "platform/canvas/Controls.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/TextField.h"
#include "platform/input/Input.h"
#include "platform/window/Presenter.h"
#include "platform/window/Window.h"
#include "support/platform/TestWorld.h"
#include "support/platform/VirtualDisplay.h"

namespace {

using namespace Platform;
using Testing::TestWorld;
using Testing::VirtualDisplay;

constexpr std::string_view Title = "Cinderfront under test";

/// The game in a real window on a display of its own, worked by xdotool as a user would.
class RealWindow : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Stays null where something is missing, so SetUp must check for that before it touches
        // the display.
        if (!VirtualDisplay::Missing()) display = std::make_unique<VirtualDisplay>(glm::ivec2(1400, 1400));
    }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override {
        // A skip returns from SetUp at once and GoogleTest then leaves out the test body, so the
        // bodies can use the window and presenter without null checks.
        if (const auto missing = VirtualDisplay::Missing()) GTEST_SKIP() << *missing;
        window = std::make_unique<Window>(WindowSettings{
            .Title = std::string(Title), .ScreenSize = world.Settings().ScreenSize, .Size = {{400, 866}}});
        presenter = std::make_unique<Presenter>(*window, world);
        Frames(2);
        windowId = display->Xdotool({"search", "--sync", "--name", std::string(Title)});
        // xdotool ends its answer with a newline, which would spoil the id as an argument: "123\n"
        // becomes "123". With nothing but newlines, npos + 1 wraps to 0 and the whole string goes.
        windowId.erase(windowId.find_last_not_of('\n') + 1);
    }

    /// Runs frames and notes every touch and keystroke that they saw.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            presenter->RunFrame();
            lastFrame = std::chrono::steady_clock::now();
            const Input& input = world.Get<Input>();
            // Gathered after each frame, because a touch that begins and ends within one call
            // would be gone by the time the test looks.
            touches.insert(touches.end(), input.Touches().begin(), input.Touches().end());
            keystrokes.insert(keystrokes.end(), input.Keystrokes().begin(), input.Keystrokes().end());
            // Counts only if all three keys agree in a single frame, and then stays true for the
            // rest of the test.
            shortcut |= input.WasPressed(Key::V) && input.IsHeld(Key::LeftControl) && input.IsHeld(Key::LeftShift);
        }
    }

    /// Has xdotool act while the game runs, as some of what it does lasts only a moment.
    /// Between frames the window is asked for its news every few milliseconds, since a slow frame could miss it.
    void WhileRunning(const std::vector<std::string>& arguments) {
        // The async policy matters: a deferred call would never report ready, and the loop below
        // would not end. Frames stay on this thread, and only xdotool runs on the other.
        auto acting = std::async(std::launch::async, [&] { return display->Xdotool(arguments); });
        while (acting.wait_for(std::chrono::milliseconds(3)) != std::future_status::ready) {
            window->Pump(world.Get<Input>(), world.App());
            if (std::chrono::steady_clock::now() - lastFrame > std::chrono::milliseconds(16)) Frames(1);
        }
        // Rethrows here whatever the xdotool call threw. The frames after it let the last events
        // arrive.
        acting.get();
        Frames(3);
    }

    std::string Typed() const {
        std::string text;
        for (const Keystroke& keystroke : keystrokes) text += keystroke.Text;
        return text;
    }

    /// Moves the mouse to a point of the screen, and there does the rest, if any.
    void Do(Vec2 screen, std::vector<std::string> then = {}) {
        // The action is over before any frame runs, so this suits clicks and presses that wait in
        // the queue. What must be seen while it lasts belongs in WhileRunning.
        display->MoveMouse(*window, windowId, world.Settings().ScreenSize, screen, std::move(then));
        Frames(3);
    }

    static inline std::unique_ptr<VirtualDisplay> display;
    // Declared before the window and presenter, so it is destroyed after them; the presenter is
    // built on both.
    TestWorld world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Presenter> presenter;
    std::string windowId;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    bool shortcut = false;
    std::chrono::steady_clock::time_point lastFrame;
};

TEST_F(RealWindow, TheMouseIsTheFirstFingerWhereverTheScreenLiesInTheWindow) {
    const Vec2 aim(300, 1800);
    Do(aim, {"click", "1"});
    ASSERT_FALSE(touches.empty());
    EXPECT_TRUE(touches.front().Began);
    EXPECT_EQ(touches.front().FingerId, 0);
    // One window pixel spans almost three screen units here.
    EXPECT_NEAR(touches.front().Position.x, aim.x, 3);
    EXPECT_NEAR(touches.front().Position.y, aim.y, 3);
    EXPECT_TRUE(touches.back().Ended && !touches.back().Cancelled);

    // Wide now, so the screen stands in the middle with bars to either side.
    display->Xdotool({"windowsize", "--sync", windowId, "900", "500"});
    Frames(3);
    EXPECT_EQ(window->PixelSize(), glm::ivec2(900, 500));
    touches.clear();
    Do(aim, {"click", "1"});
    ASSERT_FALSE(touches.empty());
    // The screen's height now has to fit 500 pixels, so one pixel spans about 2338 / 500 = 4.7
    // units, and the tolerance grows from 3 to 6.
    EXPECT_NEAR(touches.front().Position.x, aim.x, 6);
    EXPECT_NEAR(touches.front().Position.y, aim.y, 6);
}

TEST_F(RealWindow, ADragMovesTheFingerUntilItIsLifted) {
    Do({540, 600}, {"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) Do({540, 600.f + 250 * step});
    Do({540, 1600}, {"mouseup", "1"});
    // One press, four moves and one lift make at least six touches.
    ASSERT_GE(touches.size(), 6u);
    for (const Touch& touch : touches) EXPECT_EQ(touch.FingerId, 0);
    EXPECT_NEAR(touches.front().Position.y, 600, 3);
    EXPECT_NEAR(touches.back().Position.y, 1600, 3);
    // The path only climbs, through 850, 1100, 1350 and 1600, so a touch out of order or a jump
    // back would show here.
    EXPECT_TRUE(std::ranges::is_sorted(touches, {}, [](const Touch& touch) { return touch.Position.y; }));
}

TEST_F(RealWindow, LosingTheWindowPausesTheGameAndLetsGoOfTheFinger) {
    std::vector<bool> notices;
    const Subscription listening =
        world.App().PauseChanged().Subscribe([&](bool paused) { notices.push_back(paused); });
    display->Xdotool({"windowfocus", "--sync", windowId});
    Do({540, 1000}, {"mousedown", "1"});

    // Minimising takes the window off the display in just this way.
    display->Xdotool({"windowunmap", "--sync", windowId});
    Frames(3);
    EXPECT_TRUE(world.App().IsPaused());
    // Frames are still run while paused, so an unchanged count means that the clock itself stands
    // still.
    const std::int64_t frame = world.Clock().Frame();
    Frames(3);
    EXPECT_EQ(world.Clock().Frame(), frame) << "out of sight, the game stands still";

    display->Xdotool({"windowmap", "--sync", windowId});
    display->Xdotool({"windowfocus", "--sync", windowId});
    Frames(3);
    EXPECT_FALSE(world.App().IsPaused());
    EXPECT_GT(world.Clock().Frame(), frame);
    // Exactly one notice each way, so a repeated pause or resume would fail too.
    EXPECT_EQ(notices, (std::vector{true, false}));
    ASSERT_FALSE(touches.empty());
    EXPECT_TRUE(touches.back().Ended && touches.back().Cancelled) << "the press must not count as a tap";

    touches.clear();
    // The display still holds the button down from before the window went away. Lifting it also
    // keeps it from staying pressed for the next test, which shares the display.
    Do({540, 1000}, {"mouseup", "1"});
    EXPECT_TRUE(touches.empty()) << "letting go later starts nothing new";
}

TEST_F(RealWindow, KeysReachTheGameButTextOnlyAField) {
    display->Xdotool({"windowfocus", "--sync", windowId});
    display->Xdotool({"type", "abc"});
    display->Xdotool({"key", "Escape"});
    Frames(3);
    // No field has the focus, so the letters must leave no text, though Escape still arrives as a
    // keystroke.
    EXPECT_EQ(Typed(), "");
    ASSERT_FALSE(keystrokes.empty());
    EXPECT_EQ(keystrokes.back().Pressed, Key::Escape);
    WhileRunning({"key", "--delay", "100", "ctrl+shift+v"});
    EXPECT_TRUE(shortcut) << "a developer's shortcut";
}

/// A button at the top and a list of twenty rows below it, each row a button of its own.
std::string ButtonAndList() {
    // The rows come to 20 * 160 + 19 * 20 = 3580 units, far more than the list's height of 1500,
    // so there is something to scroll. Doubled braces are fmt's way to write one, and the labels
    // take no touches so that a press reaches the row's button.
    std::string rows;
    for (int row = 1; row <= 20; ++row) {
        rows += fmt::format(R"({}{{"name": "Row{}", "components": {{"Element": {{"size": [800, 160]}},
            "Image": {{"tint": "#2a3a7c", "corner": 24}}, "Button": {{}}}},
            "children": [{{"components": {{"Element": {{"size": [700, 120]}}, "Label": {{"text": "Row {}", "size": 64,
                "takesTouches": false}}}}}}]}})",
                            row > 1 ? "," : "", row, row);
    }
    return R"({"components": {"Canvas": {}, "Element": {}}, "children": [
        {"components": {"Element": {"anchorMin": 0, "anchorMax": 1, "size": 0}, "Image": {"tint": "#101638"}}},
        {"name": "Fire", "components": {"Element": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                    "position": [0, -120], "size": [600, 220]},
                                        "Image": {"tint": "#ffc93c", "corner": 40}, "Button": {}}},
        {"name": "Name", "extends": "ui/TextField", "components": {"Element": {"position": [0, 690]}}},
        {"name": "List", "components": {"Element": {"position": [0, -200], "size": [840, 1500]},
                                        "Image": {"tint": "#070a1c", "corner": 24}, "Clip": {},
                                        "ScrollView": {"content": "Rows"}},
         "children": [{"name": "Rows", "components": {
             "Element": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [800, 0]},
             "Stack": {"spacing": 20}, "FitToContent": {"height": true}},
             "children": [)" +
           rows + "]}]}]}";
}

TEST_F(RealWindow, ClicksAButtonScrollsAndDragsAListAndClicksAgainAfterAResize) {
    Object& scene = world.LoadSceneJson(ButtonAndList());
    Frames(2);
    int fired = 0, rowClicks = 0;
    const Subscription firing = scene.FindNamed("Fire")->Get<Button>().Clicked().Subscribe([&] { ++fired; });
    const Subscription rowClicking = scene.FindNamed("Row3")->Get<Button>().Clicked().Subscribe([&] { ++rowClicks; });
    // The middle of the button: its top edge lies 120 below the screen's top at 2338, and half its
    // height of 220 is another 110.
    const Vec2 fire(540, 2338 - 230);

    Do(fire, {"click", "1"});
    EXPECT_EQ(fired, 1);

    // The wheel turned towards the player takes the list on, and turned away brings it back to its start.
    auto& list = scene.FindNamed("List")->Get<ScrollView>();
    Do({540, 1169}, {"click", "--repeat", "2", "5"});
    EXPECT_GT(list.Scrolled().y, 0.05f);
    // Two more notches back than went forward, so the list must also stop exactly at its start.
    Do({540, 1169}, {"click", "--repeat", "4", "4"});
    EXPECT_EQ(list.Scrolled().y, 0);

    // Up the list by 900 screen units, starting on a row, which is then not clicked.
    Do({540, 1169}, {"mousedown", "1"});
    // Small steps make this a drag. It ends at 2069, above the list and over the Fire button,
    // which spans 1998 to 2218, so the count of fired also proves that a lift there is no click.
    for (int step = 1; step <= 6; ++step) Do({540, 1169 + 150.f * step});
    Do({540, 2069}, {"mouseup", "1"});
    Frames(60);
    EXPECT_GT(list.Scrolled().y, 0.2f);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(fired, 1);

    display->Xdotool({"windowsize", "--sync", windowId, "1000", "700"});
    Frames(3);
    // The same screen point as before, though it now falls on another window pixel.
    Do(fire, {"click", "1"});
    EXPECT_EQ(fired, 2);
}

TEST_F(RealWindow, TypesAnyScriptIntoAFieldOnceItIsTapped) {
    Object& scene = world.LoadSceneJson(ButtonAndList());
    Frames(2);
    auto& field = scene.FindNamed("Name")->Get<TextField>();
    display->Xdotool({"windowfocus", "--sync", windowId});
    // The field sits 690 above the middle of the screen: 1169 + 690 = 1859.
    Do({540, 1859}, {"click", "1"});
    ASSERT_TRUE(field.IsFocused());

    // xdotool lends a key each letter that the keyboard lacks, and only for a while: the game must read it in time.
    WhileRunning({"type", "--delay", "150", "Zoë Ж 火!"});
    // Takes away the "!" alone, so the letters of several bytes before it must stay whole.
    WhileRunning({"key", "BackSpace"});
    EXPECT_EQ(field.Text(), "Zoë Ж 火");

    // Below the list, whose lower edge is at 219, so the tap lands on the bare background and
    // takes the focus away.
    Do({540, 100}, {"click", "1"});
    EXPECT_FALSE(field.IsFocused());
    WhileRunning({"type", "x"});
    EXPECT_EQ(field.Text(), "Zoë Ж 火");
}

TEST_F(RealWindow, DrawsNoFasterThanTheDisplayShows) {
    const auto start = std::chrono::steady_clock::now();
    Frames(30);
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
    // At 60 Hz, for example, 30 frames take 0.5 s and must last over 0.45 s; the tenth is slack
    // for timing.
    EXPECT_GT(passed.count(), 30 * 0.9 * window->RefreshSeconds());
}

/// Sets or clears an environment variable while it lasts.
class Setting {
public:
    Setting(const char* name, const char* value) : _name(name) {
        // Copied at once, since setenv or unsetenv may invalidate the pointer that getenv gave. An
        // empty optional means the variable was not set, which differs from set but empty.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would restore the old value a second time, perhaps too early.
    Setting(const Setting&) = delete;
    ~Setting() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Window, WithoutADisplaySaysSoInOneLine) {
    // Naming the x11 driver keeps SDL from turning to another one that could do without DISPLAY.
    // Both variables return to their old state when the test ends, even after a failure.
    const Setting noDisplay("DISPLAY", nullptr), onlyX("SDL_VIDEODRIVER", "x11");
    try {
        Window window({.Title = std::string(Title)});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("There is no display"));
        EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
    }
}

}  // namespace
