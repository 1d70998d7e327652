/*
 * Drives a drop-down, a text field and a toggle with taps and key strokes, and checks what they
 * show, what they tell their listeners and which touches they take. Taps come from the fixture and
 * run frames of their own; Type does the same for the keyboard. State set directly by a call is
 * mostly read back at once, without a frame between.
 */
#include <gmock/gmock.h>

#include "platform/canvas/CanvasFixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;

/// The shipped controls on a canvas, driven by a finger and a keyboard.
class ControlsTest : public CanvasFixture {
protected:
    // All strokes are handed over before any frame runs, so text and keys of one call arrive
    // together and the field has to apply them in the order given. Each key is pressed and
    // released at once.
    void Type(std::initializer_list<std::variant<std::string, Key>> strokes) {
        for (const auto& stroke : strokes) {
            if (const auto* text = std::get_if<std::string>(&stroke)) {
                input.Type(*text);
            } else {
                input.PressKey(std::get<Key>(stroke));
                input.ReleaseKey(std::get<Key>(stroke));
            }
        }
        world.RunFrames(2);
    }
};

TEST_F(ControlsTest, ADropDownOpensUnderItselfPicksATappedRowAndClosesOnATapElsewhere) {
    Object& root = Show(R"({"name": "Weapon", "extends": "DropDown",
                           "components": {"Element": {"position": [0, 600]}, "DropDown": {"options": ["Rifle", "Pistol", "Shotgun"], "chosen": 1}}},
                          {"name": "Behind", "components": {"Element": {"position": [0, 150], "size": 300}, "Image": {},
                                                            "Button": {}}})");
    auto& dropDown = root.FindNamed("Weapon")->Get<DropDown>();
    auto& behind = root.FindNamed("Behind")->Get<Button>();
    const auto caption = [&] { return root.FindNamed("Weapon/Caption")->Get<Label>().Text(); };
    std::vector<int> picked;
    const Subscription picking = dropDown.Selected().Changed().Subscribe([&](int index) { picked.push_back(index); });
    int behindClicks = 0;
    const Subscription clicking = behind.Clicked().Subscribe([&] { ++behindClicks; });
    // Choices count from 0, so 1 is the second option.
    EXPECT_EQ(caption(), "Pistol");

    Tap(dropDown.GetObject());
    ASSERT_TRUE(dropDown.IsOpen());
    Object& list = *dropDown.List();
    EXPECT_TRUE(list.IsActive());
    const Rect button = dropDown.GetObject().Get<Element>().ScreenRect();
    const Rect opened = list.Get<Element>().ScreenRect();
    // The list hangs from the button: its upper edge meets the button's lower one.
    EXPECT_NEAR(opened.Max().y, button.Y, 0.5f);
    EXPECT_NEAR(opened.Center().x, button.Center().x, 0.5f);
    Object& content = *list.FindNamed("Content");
    ASSERT_EQ(content.ChildCount(), 3u);
    EXPECT_EQ(content.Child(2).FindBelow<Label>()->Text(), "Shotgun");

    // The list lies over the button behind it and takes the tap.
    const Vec2 third = content.Child(2).Get<Element>().ScreenRect().Center();
    // Makes sure the row really lies over the other button, without which a count of no clicks
    // would prove nothing.
    ASSERT_TRUE(behind.GetObject().Get<Element>().Contains(third));
    Tap(third);
    EXPECT_FALSE(dropDown.IsOpen());
    EXPECT_FALSE(list.IsActive());
    EXPECT_EQ(caption(), "Shotgun");
    EXPECT_THAT(picked, ElementsAre(2));
    EXPECT_EQ(behindClicks, 0);

    // A tap elsewhere only closes it, even on another button.
    Tap(dropDown.GetObject());
    ASSERT_TRUE(dropDown.IsOpen());
    // The button behind spans 1169 to 1469 in height, so this tap lands just above its lower edge.
    // It closes the list and is used up by that.
    Tap({540, 1190});
    EXPECT_FALSE(dropDown.IsOpen());
    EXPECT_EQ(behindClicks, 0);
    Tap(behind.GetObject());
    EXPECT_EQ(behindClicks, 1);
    EXPECT_THAT(picked, ElementsAre(2));

    // New options are made into rows when it next opens.
    dropDown.SetOptions({"Saw"});
    // The third option was chosen and only one is left, so the choice has to come back into range.
    // The caption follows at once, before any frame.
    EXPECT_EQ(caption(), "Saw");
    Tap(dropDown.GetObject());
    EXPECT_EQ(content.ChildCount(), 1u);

    // Near the bottom of the screen it opens upwards.
    Tap(dropDown.GetObject());
    dropDown.GetObject().Get<Element>().SetPosition({0, -1000});
    world.RunFrames();
    Tap(dropDown.GetObject());
    ASSERT_TRUE(dropDown.IsOpen());
    // Centred at 1169 - 1000 = 169 it has too little room below, so now the list's lower edge
    // meets the button's upper one.
    EXPECT_NEAR(list.Get<Element>().ScreenRect().Y, dropDown.GetObject().Get<Element>().ScreenRect().Max().y, 0.5f);

    // A screen that goes away while its list is open takes the list along.
    dropDown.GetObject().SetActive(false);
    world.RunFrames();
    EXPECT_FALSE(list.IsActive());
    EXPECT_FALSE(dropDown.IsOpen());
    // The list and its content are gone after the coming frame, and the plain references to them
    // must not be used from there on. The handle can still be asked.
    const Handle<Object> lifted(&list);
    dropDown.GetObject().Destroy();
    world.RunFrames();
    EXPECT_FALSE(lifted);
}

TEST_F(ControlsTest, ATextFieldTakesTypingWhileFocusedAndLetsGoOnEnter) {
    Object& root = Show(R"({"name": "Name", "extends": "TextField", "components": {"TextField": {"limit": 8}}},
                          {"name": "Elsewhere", "components": {"Element": {"position": [0, 800], "size": 200},
                                                               "Image": {}}})");
    auto& field = root.FindNamed("Name")->Get<TextField>();
    Object& hint = *root.FindNamed("Name/Hint");
    std::vector<std::string> changes;
    const Subscription changing = field.Changed().Subscribe([&](const std::string& text) { changes.push_back(text); });

    Type({std::string("ignored")});
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(hint.IsActive());

    Tap(field.GetObject());
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input.WantsText());
    // Focus alone hides the hint, even while the text is empty.
    EXPECT_FALSE(hint.IsActive());
    // Backspace takes a whole letter, though each of these takes two bytes: three letters become
    // two, and the third is typed again. After Home the tag goes in front of them.
    Type({std::string("Жук"), Key::Backspace, std::string("к"), Key::Home, std::string("<b>"), Key::End});
    EXPECT_EQ(field.Text(), "<b>Жук");
    EXPECT_EQ(root.FindNamed("Name/Text")->Get<Label>().Laid().Glyphs().size(), 6u);  // Tags show as typed.
    // The caret stands after what lies before it.
    Type({Key::Left});
    world.RunFrames();
    Label& text = root.FindNamed("Name/Text")->Get<Label>();
    const float before = text.MeasureText(canvas, "<b>Жу").x;
    EXPECT_NEAR(root.FindNamed("Name/Text/Caret")->Get<Element>().ScreenRect().Center().x,
                text.GetElement().ScreenRect().X + before + 2, 0.5f);
    // Six characters are there and the limit is 8, so only 1 and 2 get in. Left puts the caret
    // between them, and Delete takes the 2. Counted in bytes, the text would have been full
    // already.
    Type({Key::End, std::string("12345"), Key::Left, Key::Delete});
    EXPECT_EQ(field.Text(), "<b>Жук1");  // At most 8 characters, and Delete takes the one after the caret.
    Type({Key::Enter});
    EXPECT_EQ(field.Text(), "<b>Жук1");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(input.WantsText());
    EXPECT_FALSE(changes.empty());

    Tap(field.GetObject());
    ASSERT_TRUE(field.IsFocused());
    Tap(root.FindNamed("Elsewhere")->Get<Element>().ScreenRect().Center());
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(ControlsTest, ATogglesMarkFollowsItsState) {
    Object& root = Show(R"({"name": "Sound", "components": {"Element": {"size": 160}, "Image": {},
                                                          "Toggle": {"mark": "Check", "on": true}},
                           "children": [{"name": "Check", "components": {"Element": {"size": 100}}}]})");
    auto& toggle = root.FindNamed("Sound")->Get<Toggle>();
    Object& check = *root.FindNamed("Check");
    EXPECT_TRUE(toggle.IsOn().Value());
    EXPECT_TRUE(check.IsActive());
    Tap(toggle.GetObject());
    EXPECT_FALSE(toggle.IsOn().Value());
    EXPECT_FALSE(check.IsActive());
    toggle.SetOn(true);
    // The mark follows within the call, with no frame run.
    EXPECT_TRUE(check.IsActive());
}

TEST_F(ControlsTest, AToggleSetBeforeItsPanelFirstOpensKeepsThatState) {
    Object& root = Show(R"({"name": "Panel", "active": false, "components": {"Element": {}},
                           "children": [{"name": "Sound", "components": {"Element": {"size": 160}, "Image": {},
                                                                         "Toggle": {"mark": "Check"}},
                                         "children": [{"name": "Check", "components": {"Element": {"size": 100}}}]}]})");
    auto& toggle = root.FindNamed("Panel/Sound")->Get<Toggle>();
    std::vector<bool> changes;
    const Subscription watching = toggle.IsOn().Changed().Subscribe([&](bool on) { changes.push_back(on); });
    // The panel has never been active, so the toggle is set before it first wakes. Waking must not
    // put back the off state it was described with.
    toggle.SetOn(true);

    root.FindNamed("Panel")->SetActive(true);
    world.RunFrames(1);
    EXPECT_TRUE(toggle.IsOn().Value());
    EXPECT_TRUE(root.FindNamed("Panel/Sound/Check")->IsActive());
    // Exactly one change: neither a switch back to off nor a second telling of the same state.
    EXPECT_THAT(changes, ElementsAre(true)) << "opening the panel must not switch it back";
}

}  // namespace
}  // namespace Platform
