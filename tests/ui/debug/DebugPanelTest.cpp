/*
 * Drives the debug panel by taps in a whole menu world and checks its controls mostly by the game
 * state they change. A settings asset given to the world switches the panel on; one test leaves it
 * out and expects the panel inactive. The long test keeps one world throughout, so its steps build
 * on each other: a value is read before a tap and compared after it, and the reset comes last
 * because it throws that player's state away. The last test puts the panel into a mission's scene
 * and wins from there.
 */
#include <gmock/gmock.h>

#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/TextField.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using ::Testing::MenuWorld;

// Ends in a slash, so that a control's own path can be appended as it is.
constexpr std::string_view List = "Debug/Content/Panel/List/Content/";

// The debug settings go in behind the caller's assets: with no argument the world gets one asset,
// with the mission test's scene it gets two.
MenuWorld::Options WithPanel(std::vector<std::pair<std::string, std::string>> more = {}) {
    // The panel's reset starts a new player, whom the tutorial would lead away from the menu.
    more.emplace_back("settings/DebugSettings.json", R"({"EnableDebugPanel": true, "IgnoreTutors": true})");
    return {.Assets = std::move(more)};
}

// The model is used at once without a check, so the id must name a hero of the roster, owned or
// not.
int Cards(MenuWorld& world, std::string_view hero) {
    return world.Get<Services::HeroService>().GetHeroById(hero)->CardsTotal;
}

/// Empties the text field and types into it, as a player with a keyboard would.
void TypeInto(MenuWorld& world, std::string_view field, std::string_view text) {
    world.Tap(field);
    auto& input = world.Get<Input>();
    // Forty presses empty a text of up to forty characters, one for each press. A longer text
    // would keep a remainder, and the typed text would join it.
    for (int key = 0; key < 40; ++key) {
        input.PressKey(Key::Backspace);
        world.RunFrames(1);
        input.ReleaseKey(Key::Backspace);
    }
    input.Type(text);
    world.RunFrames(2);
}

TEST(DebugPanel, EveryControlWorksWhereTheDebugSettingsSwitchItOn) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path(), WithPanel());
    EXPECT_TRUE(world.At("Debug/Fps").IsActive());
    // The regex has to match the whole label, so an empty text fails; a second of frames gives the
    // counter something to show.
    world.RunSeconds(1);
    EXPECT_THAT(world.At("Debug/Fps").Get<Label>().Text(), testing::MatchesRegex("[0-9]+"));
    EXPECT_FALSE(world.At("Debug/Content").IsActive());
    world.Tap("Debug/Open");
    ASSERT_TRUE(world.At("Debug/Content").IsActive());
    // Looks the control up by its full path on each call. The views are turned into strings first
    // because two string views cannot be joined with a plus.
    const auto at = [&](std::string_view path) -> Object& { return world.At(std::string(List) + std::string(path)); };

    // Currency and cards, each its own button.
    const int gems = world.Held(CurrencyType::Gems);
    // The caption carries the amount inside colour markup, the same 1000 that the tap below must
    // add.
    EXPECT_EQ(at("Buttons/Gems/Caption").Get<Label>().Text(), "ADD\nGems <color=#F00>1000");
    world.Tap(at("Buttons/Gems"));
    EXPECT_EQ(world.Held(CurrencyType::Gems), gems + 1000);
    const int rangers = Cards(world, "Ranger");
    world.Tap(at("Buttons/CardsRanger"));
    EXPECT_EQ(Cards(world, "Ranger"), rangers + 10);

    // A hero card by id: the list fills the field with the first hero; typed blanks round an id do not count.
    EXPECT_EQ(at("HeroCard/Id").Get<TextField>().Text(), "Ranger");
    world.Tap(at("HeroCard/Add"));
    // Ten cards came from the Ranger button above and one from this tap, hence eleven over the
    // first count.
    EXPECT_EQ(Cards(world, "Ranger"), rangers + 11);
    // The feedback colour is read 0.3 seconds after the tap, while it shows; a second later, as
    // checked after the refusal, it is white again.
    world.RunSeconds(0.3f);
    EXPECT_EQ(at("HeroCard/Feedback").Get<Image>().Tint(), Color(0, 0.56f, 0, 1)) << "green for done";
    TypeInto(world, std::string(List) + "HeroCard/Id", "  Wisp ");
    const int wisps = Cards(world, "Wisp");
    world.Tap(at("HeroCard/Add"));
    EXPECT_EQ(Cards(world, "Wisp"), wisps + 1);
    TypeInto(world, std::string(List) + "HeroCard/Id", "Nobody");
    world.Tap(at("HeroCard/Add"));
    world.RunSeconds(0.3f);
    EXPECT_EQ(at("HeroCard/Feedback").Get<Image>().Tint(), Color(0.67f, 0.1f, 0, 1)) << "red for refused";
    world.RunSeconds(1);
    EXPECT_EQ(at("HeroCard/Feedback").Get<Image>().Tint(), Color(1, 1, 1, 1));
    // Takes the log entries about the refused id out of the log. Their number is not checked here,
    // unlike that of the video's message below.
    world.Logs.Take("Nobody");

    // An item picked from the list of all of them.
    auto& pick = at("Item/Pick").Get<DropDown>();
    world.Tap(pick.GetObject());
    ASSERT_TRUE(pick.IsOpen());
    // Index 2 is used in the list and in the item configs alike, so the rows have to keep the
    // configs' order with nothing extra before them.
    Object* row = pick.List()->FindNamed("Content")->Children()[2];
    world.Tap(*row);
    const std::string itemId = world.Get<GameConfigService>().Config().ItemConfigs[2].Id;
    EXPECT_EQ(at("Item/Id").Get<TextField>().Text(), itemId);
    const size_t items = world.Get<Services::ItemsService>().ItemsList().size();
    world.Tap(at("Item/Add"));
    EXPECT_EQ(world.Get<Services::ItemsService>().ItemsList().size(), items + 1);

    // The battle's switches and the projectiles' limit, read where the battle reads them.
    auto& values = world.Get<Services::DebugValuesService>();
    // Reading the value first and expecting its opposite keeps the check independent of the
    // default.
    const bool turning = values.UseAlternativeAngularSpeed().Value();
    world.Reveal(at("Switches/Turn"));
    world.Tap(at("Switches/Turn/Switch"));
    world.RunFrames(2);
    EXPECT_EQ(values.UseAlternativeAngularSpeed().Value(), !turning);
    // A copy, not a reference into the config: the switch changes the config itself, and a
    // reference would change along with it.
    const bool limited = world.Get<GameConfigService>().Config().GeneralConfig.LimitProjectileFlight;
    world.Reveal(at("Flight/Limit"));
    world.Tap(at("Flight/Limit/Switch"));
    world.RunFrames(2);
    EXPECT_EQ(world.Get<GameConfigService>().Config().GeneralConfig.LimitProjectileFlight, !limited);

    EXPECT_EQ(at("Killed").Get<Label>().Text(), "killed total: 0");
    world.Get<GameMessenger>().RaiseEvent(EnemyDestroyedGameEvent());
    // No frame runs after the event, so the label must follow it at once. The first kill also
    // replaces the whole opening text by the bare number.
    EXPECT_EQ(at("Killed").Get<Label>().Text(), "1");

    // The missions, a test video, and a reset to a new player.
    world.Reveal(at("Buttons/OpenMissions"));
    world.Tap(at("Buttons/OpenMissions"));
    // Goes through the missions of the config, so a mission added there is covered too; the id in
    // the message tells which one stayed locked.
    for (const MissionsSettings& mission : world.Get<GameConfigService>().Config().MissionsSettings) {
        EXPECT_TRUE(world.Get<Services::Common::MissionService>().IsMissionPassed(mission.Id)) << mission.Id;
    }
    world.Tap(at("Buttons/Video"));
    world.RunSeconds(4);
    // Exactly one message after four seconds: none would mean that the video did not finish, two
    // that it was rewarded twice.
    EXPECT_EQ(world.Logs.Take("success"), 1);
    world.Tap("Debug/Content/Panel/Close");
    EXPECT_FALSE(world.At("Debug/Content").IsActive());
    world.Tap("Debug/Open");
    world.Tap(at("Buttons/Reset"));
    world.RunSeconds(2);
    EXPECT_EQ(world.SceneName(), "Menu");
    // The first button added 1000 gems to this number. Finding the first number again shows that
    // the old player's state was dropped, not just that the menu was loaded again.
    EXPECT_EQ(world.Held(CurrencyType::Gems), gems) << "a new player's gems";
}

TEST(DebugPanel, IsNotThereWithoutTheSwitch) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    // The objects are still found by their paths in the menu; being switched off means that they
    // are inactive, not missing.
    EXPECT_FALSE(world.At("Debug/Open").IsActive());
    EXPECT_FALSE(world.At("Debug/Fps").IsActive());
}

TEST(DebugPanel, EndsARunningMissionAsAVictory) {
    ::Testing::TemporaryFolder folder;
    // The asset stands in for the mission's scene with just the view layers and the battle's
    // panel, so the mission can be ended without playing a level.
    MenuWorld world(folder.Path(), WithPanel({{"scenes/Level_Outskirts_01.json",
                                               R"({"name": "Level_Outskirts_01", "children": [
                                      {"name": "Screen", "extends": "ViewLayers"},
                                      {"name": "Debug", "extends": "DebugPanelBattle"}]})"}}));
    world.Tap("Interface/Screens/MapHolder/MapScreen/Start");
    ASSERT_TRUE(world.RunUntil([&] { return world.Find<MissionStartView>() != nullptr; }));
    world.RunSeconds(4);
    world.Tap("Debug/Open");
    // The scene above names its panel "Debug" as the menu does, so the same path prefix reaches
    // the button here.
    world.Tap(std::string(List) + "Buttons/Win");
    ASSERT_TRUE(world.RunUntil([&] { return world.Find<MissionFinishView>() != nullptr; }));
    // The view is used without a check, which the ASSERT above allows by ending the test when it
    // never appears.
    EXPECT_TRUE(world.Find<MissionFinishView>()->Data().IsSuccess);
}

}  // namespace
}  // namespace Game
