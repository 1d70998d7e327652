/*
 * Plays the heroes screen by taps and compares labels, marks and buttons with the hero and
 * currency services behind them. The tests cover paging, the details popup with its upgrades and
 * evolves, the list of all heroes, and the weapon shown in that list. Each test starts its own
 * game, where the roster is Ranger, Bulwark and Wisp in that order and Ranger is the one owned and
 * selected. Cards, gold and configs are set straight on the services, and the rest is done on the
 * screen, with short waits for its animations.
 */
#include <gmock/gmock.h>

#include "HeroesMenu.h"
#include "frame/messages/GameMessages.h"
#include "frame/messages/Messengers.h"
#include "frame/views/ViewService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/HeroRecords.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

using Services::Common::CurrencyService;
using Testing::HeroesMenu;
using Testing::IsActive;
using Testing::TextOf;

// Cards handed back to their pool may still be found in the world, so only the spawned ones are
// counted.
int SpawnedCards(HeroesMenu& menu) {
    int count = 0;
    for (auto* card : menu.World.FindAll<HeroInfoParametersView>()) count += card->IsSpawned() ? 1 : 0;
    return count;
}

TEST(HeroesScreen, PagesThroughTheRosterWithArrowsThatStopAtBothEndsAndOneCardShown) {
    HeroesMenu menu;
    auto& heroes = menu.Get<HeroService>();
    // The indices below rely on this: 0 is the first page, 2 the last, where the next arrow has to
    // vanish.
    ASSERT_EQ(heroes.HeroesList().size(), 3u);
    EXPECT_EQ(menu.Panel().ShownId(), heroes.Selected().Value()) << "the selected hero comes first";
    EXPECT_FALSE(menu.Screen("Prev").IsActive());
    EXPECT_FALSE(menu.Screen("Select").IsActive()) << "already selected";
    Object& first = menu.Panel().Card()->GetObject();
    EXPECT_TRUE(IsActive(first, "Card/Selected"));
    EXPECT_TRUE(IsActive(first, "Card/Stats"));
    EXPECT_EQ(TextOf(first, "Card/Level"), "等级 1");

    // Two quick taps page twice; the cards left behind fade away and go back to their pool.
    menu.TapScreen("button_next_hero");
    menu.TapScreen("button_next_hero");
    // No time passes between the taps beyond their own frames, so both must count even while the
    // first card is still moving: 0 to 1 to 2.
    EXPECT_EQ(menu.Panel().ShownIndex(), 2);
    EXPECT_EQ(heroes.Focused().Value(), heroes.HeroesList()[2]->Id()) << "the inventory acts on the hero shown";
    EXPECT_FALSE(menu.Screen("button_next_hero").IsActive());
    EXPECT_TRUE(menu.Screen("Prev").IsActive());
    // Half a second is enough for the two cards left behind to fade and be returned.
    menu.World.RunSeconds(0.5f);
    EXPECT_EQ(SpawnedCards(menu), 1);
    EXPECT_NE(menu.Get<ViewService>().LastViewShown().Value(), "HeroInfoParametersView")
        << "the card is part of the screen; the tutorial waits on the last popup shown";

    // A hero not owned stands dark and locked, without level, parameters, details or select button.
    Object& locked = menu.Panel().Card()->GetObject();
    EXPECT_TRUE(IsActive(locked, "Card/Locked"));
    EXPECT_FALSE(IsActive(locked, "Card/Level"));
    EXPECT_FALSE(IsActive(locked, "Card/Stats"));
    EXPECT_FALSE(IsActive(locked, "Card/Info"));
    // The portrait itself changes to a common sprite for locked heroes, besides the lock mark
    // being switched on.
    EXPECT_EQ(locked.FindNamed("Card/Portrait")->Get<Image>().Sprite(), "hero_locked");
    EXPECT_FALSE(menu.Screen("Select").IsActive());

    menu.TapScreen("Prev");
    menu.TapScreen("Prev");
    EXPECT_EQ(menu.Panel().ShownIndex(), 0);
    EXPECT_FALSE(menu.Screen("Prev").IsActive());
    // Read at the end, so that a warning or error from any step above fails the test.
    EXPECT_THAT(menu.World.Logs.TakeProblems(), testing::IsEmpty());
}

// The inner block holds the first run of the game. It has to end before the second HeroesMenu
// opens the same folder, so that the restart reads saved data and does not share it with a running
// game.
TEST(HeroesScreen, AHeroClimbsAcrossARarityIsSelectedAndStaysSoAfterARestart) {
    ::Testing::TemporaryFolder folder;
    int paid = 0;
    {
        HeroesMenu menu(folder.Path());
        auto& heroes = menu.Get<HeroService>();
        const auto bulwark = heroes.GetHeroById("Bulwark");
        // The first cards also make this hero an owned one. Four are just what the evolve at the
        // end of Common asks for.
        bulwark->AddCards(4);
        menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 5000);
        // Taken after the gift of 5000, so the difference later is only what was spent.
        const int gold = menu.Held(CurrencyType::Gold);
        menu.TapScreen("button_next_hero");
        menu.World.RunSeconds(0.4f);
        ASSERT_EQ(menu.Panel().ShownId(), "Bulwark");
        EXPECT_TRUE(menu.Screen("Select").IsActive()) << "owned and not selected";
        EXPECT_TRUE(IsActive(menu.Panel().Card()->GetObject(), "Card/Info/Upgrade")) << "the upgrade mark";

        menu.Tap(*menu.Panel().Card()->GetObject().FindNamed("Card/Info"));
        menu.World.RunSeconds(0.4f);
        HeroInfoPopupView* popup = menu.Shown<HeroInfoPopupView>();
        ASSERT_NE(popup, nullptr);
        Object& panel = popup->GetObject();
        EXPECT_EQ(TextOf(panel, "Panel/Stats/Level"), "等级 1<color=#7FFF57>>2");
        // The value now and what the next level adds: 440 with 45 more gives 485 at level 2.
        EXPECT_EQ(TextOf(panel, "Panel/Stats/Health/Value"), "440<color=#7FFF57> +45");
        EXPECT_EQ(TextOf(panel, "Panel/Upgrade/Price/Amount"), "×100");

        // Two steps within the rarity, each celebrated with the lights, then the evolve across it, each paid once.
        for (const char* level : {"等级 2<color=#7FFF57>>3", "等级 3"}) {
            menu.Tap(*panel.FindNamed("Panel/Upgrade"));
            // Read right after the tap, as the lights last less than half a second. They must be
            // out again before the next tap for that one to prove its own celebration.
            EXPECT_TRUE(popup->IsCelebrating());
            EXPECT_EQ(TextOf(panel, "Panel/Stats/Level"), level) << "no preview at the top of a rarity";
            menu.World.RunSeconds(0.5f);
            EXPECT_FALSE(popup->IsCelebrating());
        }
        // The config id is made of hero, rarity and level, so the two taps have led from
        // Bulwark_Common_1 to the last step of Common.
        EXPECT_EQ(bulwark->CurrentHeroConfig->Id, "Bulwark_Common_3");
        // The button stays the same object; at the top of a rarity its evolve part takes the place
        // of the usual caption.
        EXPECT_TRUE(IsActive(panel, "Panel/Upgrade/Evolve"));
        EXPECT_FALSE(IsActive(panel, "Panel/Upgrade/Caption"));
        // Still all four cards: the two steps inside the rarity cost gold alone.
        EXPECT_EQ(TextOf(panel, "Panel/Cards/Count"), "4/4");
        menu.Tap(*panel.FindNamed("Panel/Upgrade"));
        EXPECT_EQ(bulwark->CurrentHeroConfig->Id, "Bulwark_Rare_1");
        paid = gold - menu.Held(CurrencyType::Gold);
        // Level 1 to 2 costs 100, 2 to 3 costs 200 and the evolve 350, together 650. A step paid
        // twice would show here.
        EXPECT_EQ(paid, 100 + 200 + 350);

        // The celebration lies over the details and plays to its prompt; a tap then closes it.
        RarityUpgradeView* celebration = menu.Shown<RarityUpgradeView>();
        // The evolve has opened this view by the end of the tap's own frames, with no further
        // wait.
        ASSERT_NE(celebration, nullptr);
        EXPECT_EQ(celebration->Data().From, Rarity::Common);
        EXPECT_EQ(celebration->Data().To, Rarity::Rare);
        menu.World.RunSeconds(1.5f);
        EXPECT_TRUE(celebration->IsPlaying());
        EXPECT_EQ(TextOf(celebration->GetObject(), "Content/Label/Text"), "Rare Walking wall");
        menu.World.RunSeconds(3);
        // Another three seconds bring the prompt to full opacity, which tells that the animation
        // has run to its end.
        EXPECT_EQ(celebration->GetObject().FindNamed("Content/Continue")->Get<Group>().Alpha(), 1);
        menu.Tap(*celebration->GetObject().FindNamed("Back"));
        menu.World.RunSeconds(0.5f);
        EXPECT_EQ(menu.Shown<RarityUpgradeView>(), nullptr);
        // The tap that closed the celebration lies above the details with their upgrade button;
        // the unchanged sum shows that it did not go through to buy another step.
        EXPECT_EQ(paid, gold - menu.Held(CurrencyType::Gold));
        EXPECT_EQ(TextOf(panel, "Panel/Rarity/Text"), "Rare Walking wall");
        // The level counts from 1 again in the new rarity, and the preview returns because there
        // is a next level within it.
        EXPECT_EQ(TextOf(panel, "Panel/Stats/Level"), "等级 1<color=#7FFF57>>2");

        menu.Tap(*panel.FindNamed("Panel/Select"));
        EXPECT_EQ(heroes.Selected().Value(), "Bulwark");
        EXPECT_FALSE(IsActive(panel, "Panel/Select"));
        EXPECT_TRUE(IsActive(panel, "Panel/Selected"));
        menu.Tap(*panel.FindNamed("Panel/Close"));
        menu.World.RunSeconds(0.5f);
        EXPECT_EQ(menu.Shown<HeroInfoPopupView>(), nullptr);
        // The selection made in the popup has to reach the screen below: the button goes and the
        // card gets its mark.
        EXPECT_FALSE(menu.Screen("Select").IsActive());
        EXPECT_TRUE(IsActive(menu.Panel().Card()->GetObject(), "Card/Selected"));
        EXPECT_THAT(menu.World.Logs.TakeProblems(), testing::IsEmpty());
        // Ends the program properly while the world still exists, ahead of the restart below.
        menu.World.App().Quit();
    }
    HeroesMenu restarted(folder.Path());
    EXPECT_EQ(restarted.Panel().ShownId(), "Bulwark") << "the selected hero is shown first";
    EXPECT_EQ(restarted.Get<HeroService>().GetHeroById("Bulwark")->CurrentHeroConfig->Id, "Bulwark_Rare_1");
    // The health of Bulwark_Rare_1. It is read from the card, so the restored config has to reach
    // the view as well as the service.
    EXPECT_EQ(TextOf(restarted.Panel().Card()->GetObject(), "Card/Stats/Health/Value"), "615");
}

// Repeats a tap at one point of the screen so fast that the second one meets the celebration
// opened by the first.
TEST(HeroesScreen, AQuickSecondTapOnEvolveLandsOnTheCelebrationAndPaysNothingMore) {
    HeroesMenu menu;
    const auto ranger = menu.Get<HeroService>().GetHeroById("Ranger");
    // Sets the hero on the last step of Common directly, without paying for the steps before it,
    // so the first tap is already an evolve.
    ranger->SetHeroConfigById("Ranger_Common_3");
    ranger->AddCards(4);
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 5000);
    const int gold = menu.Held(CurrencyType::Gold);
    menu.Tap(*menu.Panel().Card()->GetObject().FindNamed("Card/Info"));
    menu.World.RunSeconds(0.4f);
    Object& upgrade = *menu.Shown<HeroInfoPopupView>()->GetObject().FindNamed("Panel/Upgrade");
    // The point is taken once, and the taps go to the input directly. HeroesMenu::Tap would report
    // a failure on the second one, because by then the button is covered.
    const Vec2 at = upgrade.Get<Element>().ScreenRect().Center();
    for (int tap = 0; tap < 2; ++tap) {
        menu.World.Get<Input>().Press(Input::Mouse, at);
        menu.World.RunFrames(1);
        menu.World.Get<Input>().Release(Input::Mouse, at);
        menu.World.RunFrames(1);
    }
    // One evolve costs 350; a second purchase from the 5000 would leave less than this.
    EXPECT_EQ(menu.Held(CurrencyType::Gold), gold - 350);
    EXPECT_EQ(ranger->CurrentHeroConfig->Id, "Ranger_Rare_1");
    menu.World.RunSeconds(0.5f);
    EXPECT_EQ(menu.Shown<RarityUpgradeView>(), nullptr) << "the second tap closed it";
    // The second tap closes only the upper view. The details beneath stay open and already show
    // the new rarity.
    ASSERT_NE(menu.Shown<HeroInfoPopupView>(), nullptr);
    EXPECT_EQ(TextOf(menu.Shown<HeroInfoPopupView>()->GetObject(), "Panel/Rarity/Text"), "Rare Frontier scout");
}

// A refusal must leave gold and level as they were and say why, in a toast placed within the
// popup.
TEST(HeroesScreen, AnEvolveWithoutTheCardsIsRefusedInsideTheDetails) {
    HeroesMenu menu;
    const auto ranger = menu.Get<HeroService>().GetHeroById("Ranger");
    ranger->SetHeroConfigById("Ranger_Common_3");
    // More than the 350 an evolve costs, so cards are the only thing missing and the toast has to
    // name them, not gold.
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1000);
    const int gold = menu.Held(CurrencyType::Gold);
    menu.Tap(*menu.Panel().Card()->GetObject().FindNamed("Card/Info"));
    menu.World.RunSeconds(0.4f);
    Object& panel = menu.Shown<HeroInfoPopupView>()->GetObject();
    // The one card held is coloured as missing, the four needed are not.
    EXPECT_EQ(TextOf(panel, "Panel/Cards/Count"), "<color=#D01313>1</color>/4") << "short of cards for the next rarity";
    EXPECT_EQ(TextOf(panel, "Panel/Stats/Level"), "等级 3") << "no preview at the top of a rarity";
    menu.Tap(*panel.FindNamed("Panel/Upgrade"));
    TextMessageView* toast = menu.Shown<TextMessageView>();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->GetObject().IsWithin(panel));
    EXPECT_EQ(TextOf(toast->GetObject(), "Pill/Text"), "Get enough hero cards");
    // The price must not be taken before the cards are checked, or this would read 350 less.
    EXPECT_EQ(menu.Held(CurrencyType::Gold), gold);
    EXPECT_EQ(ranger->CurrentHeroConfig->Id, "Ranger_Common_3");
}

TEST(HeroesScreen, TheListOfAllHeroesOpensOwnedDetailsAndASelectionThereTurnsTheScreen) {
    HeroesMenu menu;
    // One card is enough to own Wisp. Bulwark gets none, so the list has an owned and a locked row
    // to compare.
    menu.Get<HeroService>().GetHeroById("Wisp")->AddCards(1);
    menu.TapScreen("All");
    menu.World.RunSeconds(0.4f);
    AllHeroesView* list = menu.Shown<AllHeroesView>();
    ASSERT_NE(list, nullptr);
    // The rows are reached by index below, in the order of the roster: Ranger, Bulwark, Wisp.
    ASSERT_EQ(list->Rows().size(), 3u);
    Object& bulwark = list->Rows()[1]->GetObject();
    EXPECT_EQ(TextOf(bulwark, "Name"), "Bulwark");
    EXPECT_EQ(TextOf(bulwark, "Level"), "锁定");
    EXPECT_FALSE(IsActive(bulwark, "Info"));
    Object& wisp = list->Rows()[2]->GetObject();
    // The list has a shorter wording for the level than the card and the popup.
    EXPECT_EQ(TextOf(wisp, "Level"), "级. 1");
    EXPECT_TRUE(IsActive(list->Rows()[0]->GetObject(), "Selected"));

    // The details open on top of the list, which stays open; its row can therefore be checked
    // again after the selection.
    menu.Tap(*wisp.FindNamed("Info"));
    menu.World.RunSeconds(0.4f);
    HeroInfoPopupView* popup = menu.Shown<HeroInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    menu.Tap(*popup->GetObject().FindNamed("Panel/Select"));
    // The screen behind stood on Ranger, so it has to jump two pages by itself.
    EXPECT_EQ(menu.Panel().ShownId(), "Wisp") << "the screen follows the selection";
    EXPECT_TRUE(IsActive(wisp, "Selected"));
    // The mark must leave the old row, not only appear on the new one.
    EXPECT_FALSE(IsActive(list->Rows()[0]->GetObject(), "Selected"));
}

// Follows one row through a reopened list and through a change while the list is open, as these
// two can fail separately.
TEST(HeroesScreen, ARowOfTheListShowsTheWeaponItsHeroCarriesFromTheMomentItIsEquipped) {
    HeroesMenu menu;
    const auto bulwark = menu.Get<HeroService>().GetHeroById("Bulwark");
    bulwark->AddCards(1);
    // The weapon that came with the hero once it was owned; it is kept to swap back to at the end.
    const std::string shotgun = bulwark->CurrentWeaponItemId();
    const std::string launcher = menu.AddItem("GrenadeLauncher_Common_1");
    // Finds the open list anew at each call, because the list is closed and opened again in
    // between. Row 1 is Bulwark, and the list has to be open when this is called.
    const auto weaponOfBulwark = [&] {
        return menu.Shown<AllHeroesView>()->Rows()[1]->GetObject().FindNamed("Weapon")->Get<Image>().Sprite();
    };
    menu.TapScreen("All");
    menu.World.RunSeconds(0.4f);
    EXPECT_EQ(weaponOfBulwark(), "Shotgun");
    menu.Tap(*menu.Shown<AllHeroesView>()->GetObject().FindNamed("Panel/Close"));
    menu.World.RunSeconds(0.4f);

    // Equipped from the inventory as a player does: its details, then their button.
    menu.TapScreen("button_next_hero");
    // The inventory acts on the hero shown, so Bulwark's page has to be in place before the
    // launcher's card is tapped.
    menu.World.RunSeconds(0.6f);
    menu.Tap(menu.CardOf(launcher).GetObject());
    menu.World.RunSeconds(0.4f);
    Object& details = menu.Shown<ItemInfoPopupView>()->GetObject();
    menu.Tap(*details.FindNamed("Panel/Assign"));
    // Ends the test if the tap equipped nothing; the sprite checked below would then prove nothing
    // about the list.
    ASSERT_EQ(bulwark->CurrentWeaponItemId(), launcher);
    menu.Tap(*details.FindNamed("Panel/Close"));
    menu.World.RunSeconds(0.4f);
    menu.TapScreen("All");
    menu.World.RunSeconds(0.4f);
    EXPECT_EQ(weaponOfBulwark(), "GrenadeLauncher");

    // A row on screen follows a change that the rules make while the list is open.
    menu.Get<GameMessenger>().RaiseEvent(AssignItemRequest(shotgun, "Bulwark"));
    ASSERT_EQ(bulwark->CurrentWeaponItemId(), shotgun);
    // No frame has run since the event, so the row has to update within it and not on its next
    // opening.
    EXPECT_EQ(weaponOfBulwark(), "Shotgun");
    EXPECT_THAT(menu.World.Logs.TakeProblems(), testing::IsEmpty());
}

// Checks the end of the upgrade path on the card and in the details.
TEST(HeroesScreen, AtTheTopOfTheLadderNothingIsOfferedOrMarked) {
    HeroesMenu menu;
    const auto ranger = menu.Get<HeroService>().GetHeroById("Ranger");
    Object& card = menu.Panel().Card()->GetObject();
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1000);
    // With 1000 gold the mark is shown first. Without this step its absence below could just mean
    // too little gold.
    ASSERT_TRUE(IsActive(card, "Card/Info/Upgrade"));
    ranger->SetHeroConfigById("Ranger_Legendary_3");
    // The extra coin is a change of balance after the change of config, so the mark must also stay
    // away when the gold changes.
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1);
    EXPECT_FALSE(IsActive(card, "Card/Info/Upgrade"));
    menu.Tap(*card.FindNamed("Card/Info"));
    menu.World.RunSeconds(0.4f);
    Object& panel = menu.Shown<HeroInfoPopupView>()->GetObject();
    EXPECT_FALSE(IsActive(panel, "Panel/Upgrade")) << "nothing left to buy";
    // The buy button gives way to this notice.
    EXPECT_TRUE(IsActive(panel, "Panel/MaxLevel"));
    EXPECT_EQ(TextOf(panel, "Panel/Stats/Level"), "等级 3");
}

}  // namespace
}  // namespace Game
