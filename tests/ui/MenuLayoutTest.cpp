// The shipped screens laid out as a player meets them, measured: what one element paints must keep clear of what
// another paints beside it, and a price that cannot be paid must still be read on its button.

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/MissionService.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/BattleWorld.h"
#include "support/game/MenuTutorial.h"
#include "support/game/PassedTutorial.h"
#include "ui/heroes/HeroViews.h"
#include "ui/heroes/HeroesMenu.h"
#include "ui/items/ItemViews.h"
#include "ui/map/MissionMap.h"
#include "ui/tutorial/TutorialHints.h"
#include "ui/widgets/ParameterElementView.h"
#include "units/contracts/UnitContracts.h"

namespace Game {
namespace {

using Services::Common::CurrencyService;
using Testing::HeroesMenu;

/// Half a step of the interface's 24-unit grid: the least room between two things that must not touch.
constexpr float Clearance = 12;

/// The screen's rectangle round a rectangle of an object's own space.
Rect Around(const Mat4& matrix, const Rect& local) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (Vec2 corner : {local.Min(), local.Max(), Vec2(local.X, local.Max().y), Vec2(local.Max().x, local.Y)}) {
        const Vec2 at = Vec2(matrix * Vec4(corner, 0, 1));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::Between(low, high);
}

/// What the object paints on the screen: a label's glyphs with their outline as last drawn, anything else its
/// rectangle.
Rect Painted(Object& object) {
    Element& element = object.Get<Element>();
    const Label* label = object.Find<Label>();
    if (!label || label->Laid().Glyphs().empty()) return element.ScreenRect();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const PlacedGlyph& glyph : label->Laid().Glyphs()) {
        low = glm::min(low, glyph.Area.Min());
        high = glm::max(high, glyph.Area.Max());
    }
    // A glyph's quad holds the room its outline needs.
    const Rect& rect = element.LocalRect();
    return Around(object.Matrix(), Rect::Between(rect.Min() + low, rect.Min() + high));
}

/// How far apart two rectangles lie; below 0 when they overlap.
float Gap(const Rect& a, const Rect& b) {
    const float across = std::max(b.X - a.Max().x, a.X - b.Max().x);
    const float along = std::max(b.Y - a.Max().y, a.Y - b.Max().y);
    return std::max(across, along);
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f}..{:.0f} x {:.0f}..{:.0f}]", rect.X, rect.Max().x, rect.Y, rect.Max().y);
}

/// Two things on one screen, by their paths below a root, that must keep clear of each other.
struct Apart {
    std::string First, Second;
};

void ExpectApart(Object& root, const std::vector<Apart>& pairs, const std::string& where) {
    for (const Apart& pair : pairs) {
        Object* first = root.FindNamed(pair.First);
        Object* second = root.FindNamed(pair.Second);
        ASSERT_TRUE(first && second) << where << ": no " << (first ? pair.Second : pair.First);
        ASSERT_TRUE(first->IsActive() && second->IsActive())
            << where << ": " << pair.First << " or " << pair.Second << " is not shown";
        const Rect a = Painted(*first), b = Painted(*second);
        EXPECT_GE(Gap(a, b), Clearance) << where << ": " << pair.First << " " << Describe(a) << " and " << pair.Second
                                        << " " << Describe(b);
    }
}

float Luminance(const Color& color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

/// The contrast ratio of two colours as the web's accessibility guidelines count it: 1 to 21.
float Contrast(const Color& a, const Color& b) {
    const float light = std::max(Luminance(a), Luminance(b)), dark = std::min(Luminance(a), Luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

std::optional<Color> BottomTintOf(const Image& image) {
    std::optional<Color> found;
    ForEachField<Image>([&](std::string_view key, auto member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(image.*member)>, std::optional<Color>>) {
            if (key == "bottomTint") found = image.*member;
        }
    });
    return found;
}

/// Lays over `colour`, in the order they are drawn, the plain boxes from this object down that cover the point and
/// come before `until`; true once `until` is reached. Sprites are the icons beside a price, never behind it.
bool Underneath(Object& object, const Object& until, Vec2 point, Color& colour) {
    if (&object == &until) return true;
    if (!object.IsActive()) return false;
    const Image* image = object.Find<Image>();
    if (image && image->Sprite().empty() && object.Get<Element>().Contains(point)) {
        const Rect rect = object.Get<Element>().ScreenRect();
        const std::optional<Color> bottom = BottomTintOf(*image);
        const Color tint = (bottom ? Lerp(*bottom, image->Tint(), (point.y - rect.Y) / rect.Height) : image->Tint()) *
                           image->StateTint();
        colour = Color{tint.R * tint.A + colour.R * (1 - tint.A), tint.G * tint.A + colour.G * (1 - tint.A),
                       tint.B * tint.A + colour.B * (1 - tint.A), 1};
    }
    for (Object* child : object.Children()) {
        if (Underneath(*child, until, point, colour)) return true;
    }
    return false;
}

/// A label's outline, drawn around every glyph: none when it has no width.
std::optional<Color> OutlineOf(const Label& label) {
    Color colour{0, 0, 0, 0};
    float width = 0;
    ForEachField<Label>([&](std::string_view key, auto member) {
        using Field = std::remove_cvref_t<decltype(label.*member)>;
        if constexpr (std::is_same_v<Field, Color>) {
            if (key == "outline") colour = label.*member;
        } else if constexpr (std::is_same_v<Field, float>) {
            if (key == "outlineWidth") width = label.*member;
        }
    });
    return width > 0 && colour.A > 0 ? std::optional(colour) : std::nullopt;
}

/// How well the least legible of a label's glyphs reads on the button that it lies on, as a contrast: a glyph reads
/// against what lies behind it, or, inside an outline that stands out from what lies behind, against its outline.
float ContrastOnItsButton(Object& text) {
    Object* button = &text;
    while (button && !button->Find<Button>()) button = button->Parent();
    if (!button) throw std::logic_error(text.Name() + " lies on no button");
    const Label& label = text.Get<Label>();
    Color behind{0, 0, 0, 1};
    Underneath(*button, text, Painted(text).Center(), behind);
    const std::optional<Color> outline = OutlineOf(label);
    float least = 21;
    for (const PlacedGlyph& glyph : label.Laid().Glyphs()) {
        const Color fill = glyph.Tint * label.ShownTint();
        float reads = Contrast(fill, behind);
        if (outline) reads = std::max(reads, std::min(Contrast(fill, *outline), Contrast(*outline, behind)));
        least = std::min(least, reads);
    }
    return least;
}

Object& OpenHeroDetails(HeroesMenu& menu) {
    menu.Tap(*menu.Panel().Card()->GetObject().FindNamed("Card/Info"));
    menu.World.RunSeconds(0.6f);
    HeroInfoPopupView* popup = menu.Shown<HeroInfoPopupView>();
    if (!popup) throw std::logic_error("the hero's details did not open");
    return popup->GetObject();
}

Object& OpenWeaponDetails(HeroesMenu& menu) {
    const auto weapon = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    menu.Tap(menu.CardOf(weapon).GetObject());
    menu.World.RunSeconds(0.6f);
    ItemInfoPopupView* popup = menu.Shown<ItemInfoPopupView>();
    if (!popup) throw std::logic_error("the weapon's details did not open");
    return popup->GetObject();
}

TEST(MenuLayout, UpgradeCaptionsKeepClearOfTheirPriceInBothDetailsPopups) {
    HeroesMenu menu;
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 5000);
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Scrap, 50);
    const std::vector<Apart> upgrade = {{"Panel/Upgrade/Caption", "Panel/Upgrade/Price/Icon"},
                                        {"Panel/Upgrade/Caption", "Panel/Upgrade/Price/Amount"}};
    Object& hero = OpenHeroDetails(menu);
    ExpectApart(hero, upgrade, "the hero's details");
    // At the top of a rarity the caption says EVOLVE, over a larger price.
    menu.Get<HeroService>().GetHeroById("Ranger")->SetHeroConfigById("Ranger_Common_3");
    menu.World.RunSeconds(0.3f);
    ExpectApart(
        hero,
        {{"Panel/Upgrade/Evolve", "Panel/Upgrade/Price/Icon"}, {"Panel/Upgrade/Evolve", "Panel/Upgrade/Price/Amount"}},
        "the hero's details at the top of a rarity");
    menu.Tap(*hero.FindNamed("Panel/Close"));
    menu.World.RunSeconds(0.6f);

    Object& weapon = OpenWeaponDetails(menu);
    ExpectApart(weapon, upgrade, "the weapon's details");
}

TEST(MenuLayout, AWeaponParameterShowsItsArrowOnlyForAGainAndClearOfItsNumber) {
    HeroesMenu menu;
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 5000);
    menu.Get<CurrencyService>().AddCurrency(CurrencyType::Scrap, 50);
    OpenWeaponDetails(menu);
    const auto& rows = menu.Shown<ItemInfoPopupView>()->ParameterRows();
    ASSERT_EQ(rows.size(), 3u);
    // The rifle's next level adds damage and power; its clip stays as it is.
    const std::vector<std::pair<std::string, bool>> gains = {{"Damage", true}, {"Ammo", false}, {"Power", true}};
    for (size_t index = 0; index < rows.size(); ++index) {
        Object& row = rows[index]->GetObject();
        const auto& [name, grows] = gains[index];
        EXPECT_EQ(row.FindNamed("Caption")->Get<Label>().Text(), name);
        EXPECT_EQ(row.FindNamed("Ready")->IsActive(), grows) << name;
        EXPECT_EQ(row.FindNamed("Value")->Get<Label>().Text().find('+') != std::string::npos, grows) << name;
        if (grows) ExpectApart(row, {{"Value", "Ready"}}, name + " in the weapon's details");
    }

    // Without the gold for it, no row promises an upgrade.
    auto& currencies = menu.Get<CurrencyService>();
    currencies.TakeCurrency(CurrencyType::Gold, currencies.GetCurrency(CurrencyType::Gold));
    menu.World.RunFrames(2);
    for (auto* row : rows) EXPECT_FALSE(row->GetObject().FindNamed("Ready")->IsActive());
}

/// The game started as the program does, past the training, in the menu's map with this many missions won.
class MapWorld {
public:
    explicit MapWorld(int passed) {
        ::Testing::SetTutorialAside(World);
        Installers::ComposeProject(World, {});
        World.RunUntil([&] { return Get<GameStateService>().OnGameLoaded().Value(); });
        auto& missions = Get<Services::Common::MissionService>();
        for (const char* training : {"Level_Tutorial_01", "Level_Tutorial_02"})
            missions.SetMissionPassed(training, 3, false);
        const auto& all = Get<GameConfigService>().Config().MissionsSettings;
        int won = 0;
        for (const auto& mission : all) {
            if (mission.Id.starts_with("Level_Tutorial")) continue;
            if (won++ == passed) break;
            missions.SetMissionPassed(mission.Id, 3, false);
        }
        missions.InitMissionsData();
        Get<SceneLoadService>().LoadScene("Menu");
        World.RunUntil([&] { return Get<GameStateService>().OnMenuLoaded().Value(); });
        World.RunSeconds(1.5f);
    }

    template <class T>
    T& Get() {
        return World.ProjectScope().Get<T>();
    }

    ::Testing::TestWorld World;
};

TEST(MenuLayout, PlayKeepsClearOfTheStarsOfEveryMissionBelowIt) {
    for (int passed : {0, 1, 2, 5, 11}) {
        MapWorld map(passed);
        const std::string where = fmt::format("the map with {} missions won", passed);
        Object& screen = map.World.Find<MissionStartScreen>()->GetObject();
        const Rect play = Painted(*screen.FindNamed("Start"));
        const Rect shade = Painted(*screen.FindNamed("Start/Shade"));
        int starsSeen = 0;
        for (MissionView* view : map.World.Find<MissionStartScreen>()->Views()) {
            Object* stars = view->GetObject().FindNamed("Spot/Stars");
            if (!stars->IsActive()) continue;
            for (const char* star : {"One", "Two", "Three"}) {
                const Rect rect = Painted(*stars->FindNamed(star));
                if (rect.Max().y < 0 || rect.Y > map.World.Settings().ScreenSize.y) continue;
                ++starsSeen;
                EXPECT_GE(std::min(Gap(play, rect), Gap(shade, rect)), Clearance)
                    << where << ": PLAY " << Describe(play) << " and a star of "
                    << view->GetObject().FindNamed("Spot/Number")->Get<Label>().Text() << " " << Describe(rect);
            }
        }
        EXPECT_GT(starsSeen, 0) << where;
    }
}

TEST(MenuLayout, SelectKeepsClearOfTheHeroAboveAndTheInventoryBelow) {
    HeroesMenu menu;
    menu.Get<HeroService>().GetHeroById("Bulwark")->AddCards(3);
    menu.TapScreen("button_next_hero");
    menu.World.RunSeconds(0.6f);
    ASSERT_TRUE(menu.Screen("Select").IsActive()) << "a hero that is owned but not in battle";
    Object& screen = *menu.Screen("Select").Parent();
    ExpectApart(screen,
                {{"Select/Shade", "Inventory/List"},
                 {"Select/Shade", "Inventory/Slot"},
                 {"Select/Caption", "Inventory/List/Caption"},
                 {"Select", "Card/Stats"}},
                "the heroes screen");
}

TEST(MenuLayout, TapToContinueKeepsClearOfTheBottomBarAndTheOfficersWords) {
    ::Testing::MenuWorld world{std::filesystem::path()};
    ::Testing::MenuTutorial tutorial(world);
    world.Give(CurrencyType::Gold, 200);
    tutorial.Begin({"TutorialFirstFight"});
    ASSERT_TRUE(tutorial.PlayUntil([&] { return tutorial.Shown<TutorialBigSpeechView>() != nullptr; }));
    world.RunSeconds(2.6f);
    auto* tap = tutorial.Shown<TutorialTapToContinueView>();
    ASSERT_NE(tap, nullptr);
    Object& text = *tap->GetObject().FindNamed("Text");
    Object& root = world.SceneRoot();
    const Rect painted = Painted(text);
    for (const char* other : {"Interface/BottomBar", "Interface/BottomBar/Map/Caption", "Interface/BottomBar/Hero/Icon",
                              "Interface/BottomBar/Shop/Caption"}) {
        const Rect rect = Painted(*root.FindNamed(other));
        EXPECT_GE(Gap(painted, rect), Clearance)
            << "\"Tap to continue\" " << Describe(painted) << " and " << other << " " << Describe(rect);
    }
    const Rect bubble = Painted(*tutorial.Shown<TutorialBigSpeechView>()->GetObject().FindNamed("Bubble/Face"));
    EXPECT_GE(Gap(painted, bubble), Clearance) << Describe(painted) << " and the bubble " << Describe(bubble);
}

TEST(MenuLayout, APriceThatCannotBePaidStillReadsOnItsButton) {
    // The least contrast that the web's guidelines ask of text.
    constexpr float Readable = 4.5f;
    HeroesMenu menu;
    Object& hero = OpenHeroDetails(menu);
    Object& amount = *hero.FindNamed("Panel/Upgrade/Price/Amount");
    auto& currencies = menu.Get<CurrencyService>();
    currencies.AddCurrency(CurrencyType::Gold, 5000);
    menu.World.RunFrames(2);
    EXPECT_GE(ContrastOnItsButton(amount), Readable) << "affordable: " << amount.Get<Label>().Text();
    currencies.TakeCurrency(CurrencyType::Gold, currencies.GetCurrency(CurrencyType::Gold));
    menu.World.RunFrames(2);
    ASSERT_FALSE(hero.FindNamed("Panel/Upgrade")->Get<Button>().IsInteractable());
    EXPECT_GE(ContrastOnItsButton(amount), Readable) << "the hero's upgrade, short: " << amount.Get<Label>().Text();
    menu.Tap(*hero.FindNamed("Panel/Close"));
    menu.World.RunSeconds(0.6f);
    Object& weapon = OpenWeaponDetails(menu);
    EXPECT_GE(ContrastOnItsButton(*weapon.FindNamed("Panel/Upgrade/Price/Amount")), Readable)
        << "the weapon's upgrade, short";

    // The revive offer over a fallen hero, with too few gems.
    ::Testing::BattleWorld battle;
    battle.Project<Services::Common::BattleSessionService>().SetCurrentMission("Level_Outskirts_01");
    auto& gems = battle.Project<CurrencyService>();
    gems.TakeCurrency(CurrencyType::Gems, gems.GetCurrency(CurrencyType::Gems));
    battle.LoadSceneNow("Level_Outskirts_01");
    IPlayerHero* fallen = battle.WaitForHero();
    ASSERT_NE(fallen, nullptr);
    fallen->TakeDamage(DamageInfo{.Damage = 1'000'000}, Vec3(0), nullptr);
    battle.RunSeconds(1.8f);
    Object* pay = battle.SceneRoot().FindNamed("Pay/Price/Value");
    ASSERT_TRUE(pay && pay->IsActive());
    EXPECT_GE(ContrastOnItsButton(*pay), Readable) << "the revive, short: " << pay->Get<Label>().Text();
}

}  // namespace
}  // namespace Game
