/*
 * Plays the inventory on the heroes screen: equipping, upgrading, swapping and refusing weapons,
 * and what the slot and the list show for each hero. Actions are taps on cards and popups; the
 * results are read from the hero and item services as well as from where the cards stand in the
 * scene. A card's parent tells whether it is equipped, since carried weapons stand in the slot's
 * holder and the others in the list. Most tests use HeroesMenu, while the last needs a battle too
 * and goes from menu to battle and back in one world.
 */
#include <gmock/gmock.h>

#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/BattleWorld.h"
#include "support/game/Taps.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/heroes/HeroViews.h"
#include "ui/heroes/HeroesMenu.h"
#include "ui/items/ItemViews.h"
#include "ui/popups/Popups.h"
#include "units/contracts/UnitContracts.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game {
namespace {

using Services::Common::CurrencyService;
using Testing::HeroesMenu;
using Testing::IsActive;
using Testing::TextOf;

/// Opens the card's details with a tap.
Object& OpenDetails(HeroesMenu& menu, std::string_view itemId) {
    menu.Tap(menu.CardOf(itemId).GetObject());
    // Waits for the popup to finish opening, so that its buttons can be tapped.
    menu.World.RunSeconds(0.4f);
    ItemInfoPopupView* popup = menu.Shown<ItemInfoPopupView>();
    // A reference has to be returned, so a popup that stayed away ends the test here with a clear
    // message.
    if (!popup) throw std::logic_error("the details did not open");
    return popup->GetObject();
}

// One long walk through a weapon's life, then a second start on the same folder. The first game
// lives in its own block so that it is gone before the second one reads the data.
TEST(ItemsScreen, AWeaponIsCarriedUpgradedAndSwappedBackByTapsAndAllOfItSurvivesARestart) {
    ::Testing::TemporaryFolder folder;
    // Declared outside the block because the checks after the restart look the same two items up
    // by id.
    std::string rifle, spiral;
    {
        HeroesMenu menu(folder.Path());
        const auto ranger = menu.Get<HeroService>().GetHeroById("Ranger");
        rifle = ranger->CurrentWeaponItemId();
        spiral = menu.AddItem("SpiralGun_Common_1");
        // Added last on purpose: the check on the hidden card below finds the shotgun as the last
        // item of the list.
        menu.AddItem("Shotgun_Common_1");
        // Enough scrap for the upgrade to level 2, which takes 10, but not for level 3, which
        // takes 20: the 5 left over decide the second tap.
        menu.Get<CurrencyService>().AddCurrency(CurrencyType::Scrap, 15);
        menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1000);
        // The new items get their cards in these frames; the lookups below would throw without
        // them.
        menu.World.RunFrames(2);
        Object* slot = menu.Screen("Inventory/Slot/Holder").Parent()->FindNamed("Holder");
        Object* list = &menu.Screen("Inventory/List/View/Content");
        EXPECT_EQ(menu.CardOf(rifle).GetObject().Parent(), slot);
        EXPECT_EQ(menu.CardOf(spiral).GetObject().Parent(), list);
        // The rifle, the spiral gun and the shotgun. A card hidden from the shown hero still
        // counts.
        EXPECT_EQ(menu.Items().Views().size(), 3u) << "one card for each weapon";
        EXPECT_FALSE(menu.Items().ViewOf(menu.Get<ItemsService>().ItemsList().back()->Id())->GetObject().IsActive())
            << "the ranger cannot carry a shotgun";
        EXPECT_TRUE(IsActive(menu.CardOf(spiral).GetObject(), "Content/New"));

        // The details mark the item seen; equipping it swaps the two cards with a glide, the old weapon taking the
        // new one's place in the list.
        const size_t place = menu.CardOf(spiral).GetObject().SiblingIndex();
        Object& details = OpenDetails(menu, spiral);
        EXPECT_FALSE(IsActive(menu.CardOf(spiral).GetObject(), "Content/New"));
        // What is held, then what the next level takes.
        EXPECT_EQ(TextOf(details, "Panel/Scrap/Amount"), "15/10");
        EXPECT_EQ(TextOf(details, "Panel/Stats/Level"), "等级 1<color=#7FFF57>>2");
        ASSERT_EQ(menu.Shown<ItemInfoPopupView>()->ParameterRows().size(), 3u);
        // The first parameter is 30 now and would be 34 at the next level.
        EXPECT_EQ(TextOf(menu.Shown<ItemInfoPopupView>()->ParameterRows()[0]->GetObject(), "Value"),
                  "30<color=#7FFF57> +4");
        menu.Tap(*details.FindNamed("Panel/Assign"));
        EXPECT_EQ(ranger->CurrentWeaponItemId(), spiral);
        // The swap is done in the data at once; only the cards are still on their way.
        EXPECT_TRUE(menu.Items().IsSwitching());
        // The card already belongs to the slot, while its content is drawn at an offset from it. A
        // length over 100 means that the glide has only begun.
        EXPECT_GT(Length(menu.CardOf(spiral).GetObject().FindNamed("Content")->Get<Element>().Position()), 100)
            << "drawn where it was, on its way to the slot";
        EXPECT_EQ(menu.CardOf(spiral).GetObject().Parent(), slot);
        EXPECT_EQ(menu.CardOf(rifle).GetObject().Parent(), list);
        EXPECT_EQ(menu.CardOf(rifle).GetObject().SiblingIndex(), place);
        EXPECT_TRUE(IsActive(details, "Panel/Change"));
        EXPECT_FALSE(IsActive(details, "Panel/Assign"));

        // Upgraded once for its whole price, however quickly the second tap follows.
        menu.Tap(*details.FindNamed("Panel/Upgrade"));
        menu.Tap(*details.FindNamed("Panel/Upgrade"));
        // The first tap took 10 of the 15 scrap. The second finds 5 where 20 are needed, so the
        // level stays at 2.
        EXPECT_EQ(menu.Get<ItemsService>().GetItemById(spiral)->Level.Value(), 2);
        EXPECT_EQ(menu.Held(CurrencyType::Scrap), 5) << "the second tap lacks the scrap for level 3";
        // The amount held turns red once it is below the price.
        EXPECT_EQ(TextOf(details, "Panel/Scrap/Amount"), "<color=#D01313>5</color>/20");
        EXPECT_EQ(TextOf(menu.CardOf(spiral).GetObject(), "Content/Level/Text"), "级. 2");
        // The hero carries this item, so its weapon config has to move up with the item's level
        // without equipping it again.
        EXPECT_EQ(ranger->CurrentWeaponConfig->Id, "SpiralGun_Common_2");
        menu.World.RunSeconds(0.6f);
        EXPECT_FALSE(menu.Items().IsSwitching());
        // The offset is back at zero: the content has landed on its card.
        EXPECT_EQ(menu.CardOf(rifle).GetObject().FindNamed("Content")->Get<Element>().Position(), Vec2(0));

        // Change mode: the backdrop dims the rest, the caption asks, and a tap on a framed card swaps them back.
        menu.Tap(*details.FindNamed("Panel/Change"));
        menu.World.RunSeconds(0.6f);
        EXPECT_EQ(menu.Shown<ItemInfoPopupView>(), nullptr) << "the details give way to the choice";
        EXPECT_TRUE(menu.Screen("Inventory/Backdrop").IsActive());
        EXPECT_EQ(TextOf(menu.Screen("Inventory"), "List/Caption"), "Choose an item");
        // The rifle is in the list and can be carried by the ranger, so it is framed as one of the
        // choices.
        EXPECT_EQ(menu.CardOf(rifle).GetObject().FindNamed("Content/Frame")->Get<Image>().Alpha(), 1);
        // In this mode the tap goes to the card's own select area, not to the card as a whole,
        // which opens the details.
        menu.Tap(*menu.CardOf(rifle).GetObject().FindNamed("Select"));
        EXPECT_EQ(ranger->CurrentWeaponItemId(), rifle);
        // The choice ends the mode right away; the frame fades later, so it is checked after the
        // wait.
        EXPECT_FALSE(menu.Get<HeroService>().ChangeMode().Value());
        EXPECT_FALSE(menu.Screen("Inventory/Backdrop").IsActive());
        EXPECT_EQ(TextOf(menu.Screen("Inventory"), "List/Caption"), "收集");
        menu.World.RunSeconds(0.6f);
        EXPECT_EQ(menu.CardOf(rifle).GetObject().Parent(), slot);
        EXPECT_EQ(menu.CardOf(spiral).GetObject().Parent(), list);
        EXPECT_EQ(menu.CardOf(rifle).GetObject().FindNamed("Content/Frame")->Get<Image>().Alpha(), 0);
        EXPECT_THAT(menu.World.Logs.TakeProblems(), testing::IsEmpty());
        menu.World.App().Quit();
    }
    HeroesMenu restarted(folder.Path());
    // The last swap counts, not the first: the rifle is carried again.
    EXPECT_EQ(restarted.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId(), rifle);
    EXPECT_EQ(TextOf(restarted.CardOf(spiral).GetObject(), "Content/Level/Text"), "级. 2");
    EXPECT_EQ(restarted.CardOf(rifle).GetObject().Parent(), &restarted.Screen("Inventory/Slot/Holder"));
    // That the item was seen is saved too, or the mark would return with every start.
    EXPECT_FALSE(IsActive(restarted.CardOf(spiral).GetObject(), "Content/New"));
}

// The equipped card stands in the slot and not in the list, so it needs its own way above the
// backdrop. The test leaves the mode once by cancelling and once by picking that card.
TEST(ItemsScreen, ChangeModeRaisesAndFramesTheSlotsCardTooAndPutsItBackAfter) {
    HeroesMenu menu;
    const std::string rifle = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    const std::string spiral = menu.AddItem("SpiralGun_Common_1");
    menu.World.RunFrames(2);
    Object& backdrop = menu.Screen("Inventory/Backdrop");
    // The raised backdrop has to return to exactly this place among its siblings, or it would
    // cover or uncover the wrong parts next time.
    const size_t backdropPlace = backdrop.SiblingIndex();
    // The opacity of a card's frame: 1 while it is offered as a choice, 0 otherwise.
    const auto frame = [&](const std::string& id) {
        return menu.CardOf(id).GetObject().FindNamed("Content/Frame")->Get<Image>().Alpha();
    };
    std::vector<std::string> chosen;
    int givenUp = 0;
    // Declared after the two variables its callbacks write to, so it is destroyed before them.
    Subscriptions heard;
    heard += menu.Get<GameMessenger>().Subscribe<SelectItemForAssignmentRequest>(
        [&](const SelectItemForAssignmentRequest& request) { chosen.push_back(request.Param); });
    heard += menu.Get<GameMessenger>().Subscribe<CancelChangeModeRequest>([&] { ++givenUp; });
    // Enters the mode from the rifle's details and waits for the frames to show. The ASSERT leaves
    // only this lambda, not the whole test.
    const auto changeMode = [&] {
        menu.Tap(*OpenDetails(menu, rifle).FindNamed("Panel/Change"));
        menu.World.RunSeconds(0.6f);
        ASSERT_TRUE(menu.Get<HeroService>().ChangeMode().Value());
        EXPECT_EQ(frame(rifle), 1) << "the slot's card is framed";
        EXPECT_EQ(frame(spiral), 1);
    };

    // The slot's card stands above the backdrop, which still takes a tap beside it.
    changeMode();
    ::Testing::TapOn(menu.World, menu.Screen("Inventory/Slot/Caption"));
    // The caption lies under the backdrop, so the tap on it is taken by the backdrop and gives the
    // choice up.
    EXPECT_EQ(givenUp, 1);
    EXPECT_FALSE(backdrop.IsActive());
    EXPECT_EQ(backdrop.SiblingIndex(), backdropPlace) << "back below the slot";
    menu.World.RunSeconds(0.6f);
    EXPECT_EQ(frame(rifle), 0);
    EXPECT_EQ(frame(spiral), 0);

    // A tap on it picks it, which leaves the weapon as it was.
    changeMode();
    menu.Tap(*menu.CardOf(rifle).GetObject().FindNamed("Select"));
    // One request with the rifle's id: the tap reached the card through the raised slot and was
    // not sent twice.
    EXPECT_THAT(chosen, testing::ElementsAre(rifle));
    // Still the one from the first round, so picking is not also reported as giving up.
    EXPECT_EQ(givenUp, 1);
    EXPECT_FALSE(menu.Get<HeroService>().ChangeMode().Value());
    EXPECT_EQ(backdrop.SiblingIndex(), backdropPlace);
    // Choosing the weapon already carried must not send it to the list.
    EXPECT_EQ(menu.CardOf(rifle).GetObject().Parent(), &menu.Screen("Inventory/Slot/Holder"));
    menu.World.RunSeconds(0.6f);
    EXPECT_EQ(frame(rifle), 0);
    EXPECT_THAT(menu.World.Logs.TakeProblems(), testing::IsEmpty());
}

// Two refusals with different reasons run through the same steps, and afterwards nothing may have
// been paid, upgraded or assigned.
TEST(ItemsScreen, EachRefusalShowsItsToastInsideTheDetails) {
    HeroesMenu menu;
    const std::string rifle = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    const std::string shotgun = menu.AddItem("Shotgun_Common_1");
    // Gold is plentiful, so the upgrade can fail only for want of scrap.
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 1000);
    const int gold = menu.Held(CurrencyType::Gold);
    struct Case {
        std::string item;
        // The index of the hero's page. The loop below only pages forwards, so the cases have to
        // be listed with rising pages: 0 is Ranger, 1 the still locked Bulwark.
        int page;
        const char* button;
        const char* toast;
    };
    for (const Case& refused : {Case{rifle, 0, "Panel/Upgrade", "Get more scrap to upgrade"},
                                Case{shotgun, 1, "Panel/Assign", "Unlock hero first"}}) {
        SCOPED_TRACE(refused.toast);
        while (menu.Panel().ShownIndex() < refused.page) menu.TapScreen("button_next_hero");
        // Lets the page turn finish before the card is tapped; on a case that needs no paging it
        // does no harm.
        menu.World.RunSeconds(0.4f);
        Object& details = OpenDetails(menu, refused.item);
        menu.Tap(*details.FindNamed(refused.button));
        TextMessageView* toast = menu.Shown<TextMessageView>();
        ASSERT_NE(toast, nullptr);
        // The message has to belong to the popup it is about, not to the screen behind it.
        EXPECT_TRUE(toast->GetObject().IsWithin(details));
        EXPECT_EQ(TextOf(toast->GetObject(), "Pill/Text"), refused.toast);
        menu.Tap(*details.FindNamed("Panel/Close"));
        // Long enough for the toast to run out, and needed before the next case, which would
        // otherwise find this one's message.
        menu.World.RunSeconds(2.5f);
        EXPECT_EQ(menu.Shown<TextMessageView>(), nullptr) << "a toast goes by itself";
    }
    EXPECT_EQ(menu.Held(CurrencyType::Gold), gold);
    EXPECT_EQ(menu.Get<ItemsService>().GetItemById(rifle)->Level.Value(), 1);
    // The locked hero was shown and the button tapped, yet the item must remain free.
    EXPECT_FALSE(menu.Get<ItemsService>().GetItemById(shotgun)->IsAssigned());
}

// Moves the focus between heroes and watches which cards are active. No card is destroyed for
// being hidden; it is only switched off.
TEST(ItemsScreen, TheSlotShowsOnlyTheShownHerosWeaponAndTheListOnlyWhatItCanCarry) {
    HeroesMenu menu;
    const std::string rifle = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    const std::string shotgun = menu.AddItem("Shotgun_Common_1");
    menu.World.RunFrames(1);
    EXPECT_FALSE(menu.CardOf(shotgun).GetObject().IsActive());
    // With an id that is no hero's, nothing is carried and nothing can be ruled out: the slot
    // empties and the shotgun appears in the list.
    menu.Get<HeroService>().SetHeroFocused("NoSuchHero");
    EXPECT_FALSE(menu.CardOf(rifle).GetObject().IsActive());
    EXPECT_TRUE(menu.CardOf(shotgun).GetObject().IsActive());
    menu.Get<HeroService>().SetHeroFocused("Ranger");
    EXPECT_TRUE(menu.CardOf(rifle).GetObject().IsActive());
    EXPECT_FALSE(menu.CardOf(shotgun).GetObject().IsActive());

    // Another hero's weapon waits hidden in the slot until that hero is shown.
    const auto bulwark = menu.Get<HeroService>().GetHeroById("Bulwark");
    // Owning Bulwark brings a weapon of its own into the inventory, which gets a card in the next
    // frame.
    bulwark->AddCards(1);
    const std::string carried = bulwark->CurrentWeaponItemId();
    menu.World.RunFrames(1);
    // Both heroes' weapons share the one holder, so which of them is active decides what the slot
    // shows.
    EXPECT_EQ(menu.CardOf(carried).GetObject().Parent(), &menu.Screen("Inventory/Slot/Holder"));
    EXPECT_FALSE(menu.CardOf(carried).GetObject().IsActive());
    menu.TapScreen("button_next_hero");
    EXPECT_TRUE(menu.CardOf(carried).GetObject().IsActive());
    // Ranger's weapon leaves the slot but does not move to the list, as it is still carried.
    EXPECT_FALSE(menu.CardOf(rifle).GetObject().IsActive());
    EXPECT_TRUE(menu.CardOf(shotgun).GetObject().IsActive()) << "a shotgun the bulwark may carry";
}

// Follows an equipped weapon from the inventory into a fight, then back to a menu built anew. It
// uses a battle world, so the tab has to be opened here by hand.
TEST(ItemsScreen, AWeaponEquippedInTheMenuFiresInTheNextBattle) {
    ::Testing::BattleWorld world;
    auto& heroes = world.Project<HeroService>();
    const auto item = world.Project<ItemsService>().AddNew(
        world.Project<GameConfigService>().Config().GetElement<ItemConfig>("SpiralGun_Common_1"), false);
    // The battle is fought by the selected hero, so it has to be the one that gets the weapon.
    heroes.SetHeroSelected("Ranger");
    world.Project<SceneLoadService>().LoadScene("Menu");
    ASSERT_TRUE(world.RunUntil([&] { return world.Project<GameStateService>().IsMenuLoaded(); }));
    // The menu counts as loaded before it takes touches, hence the wait before the first tap.
    world.RunSeconds(1.5f);
    world.Tap("Interface/BottomBar/Hero");
    world.RunSeconds(0.6f);
    world.Tap(world.Find<::Game::UI::Views::ItemsViewPanel>()->ViewOf(item->Id())->GetObject());
    world.RunSeconds(0.4f);
    world.Tap(*world.Find<ItemInfoPopupView>()->GetObject().FindNamed("Panel/Assign"));
    // Without the weapon in hand the battle would prove nothing, so the test ends here if the tap
    // failed.
    ASSERT_EQ(heroes.GetHeroById("Ranger")->CurrentWeaponItemId(), item->Id());

    world.LoadBattle();
    IPlayerHero* hero = world.WaitForHero();
    ASSERT_NE(hero, nullptr);
    const IUnitWeaponModel* weapon = hero->CurrentWeapon().Value().Get();
    ASSERT_NE(weapon, nullptr);
    // The battle's own weapon model carries the config's id, not the id of the inventory item.
    EXPECT_EQ(weapon->Id(), "SpiralGun_Common_1");
    int shots = 0;
    // Counts attacks as the weapon reports them, from here on.
    Subscription counting = weapon->AttackObservable().Subscribe([&] { ++shots; });
    // Something to shoot at: the walker is placed four units from the origin along x.
    world.SpawnWalker({4, 0, 0});
    world.RunSeconds(2);
    // Any shot will do, as their number depends on the weapon's rate and on when the target is
    // noticed.
    EXPECT_GT(shots, 0);
    // Ended before the scene is left, since the counter listens to a weapon of that battle.
    counting.End();

    // Back in the menu the inventory is built again, from cards the battle's scene gave back.
    world.Project<SceneLoadService>().LoadScene("Menu");
    ASSERT_TRUE(world.RunUntil([&] { return world.Project<GameStateService>().IsMenuLoaded(); }));
    world.RunSeconds(1.5f);
    world.Tap("Interface/BottomBar/Hero");
    world.RunSeconds(0.6f);
    // Looked up again, because the panel used before the battle went away with its scene.
    auto* items = world.Find<::Game::UI::Views::ItemsViewPanel>();
    ASSERT_NE(items, nullptr);
    // One view for each item: a card left over from the first menu or one not built again would
    // upset the count.
    EXPECT_EQ(items->Views().size(), world.Project<ItemsService>().ItemsList().size());
    ASSERT_NE(items->ViewOf(item->Id()), nullptr);
    // The card is put straight into the slot on building, as its item is still carried.
    EXPECT_EQ(items->ViewOf(item->Id())->GetObject().Parent()->Name(), "Holder");
    EXPECT_TRUE(items->ViewOf(item->Id())->GetObject().IsActive());
}

}  // namespace
}  // namespace Game
