// Everything the game ships loads, and everything it names is there: each template and scene builds with every
// address and sprite in it, each record's template, scene and icon exists, each text the code asks for is in the table,
// and the faces draw every character of every text a player can be shown.

#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "battle/abilities/AirStrike.h"
#include "battle/powerups/AirStrikeBattleRule.h"
#include "battle/registries/MarkSelectedTargetsService.h"
#include "battle/traps/Traps.h"
#include "enemies/spawning/EnemySpawner.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "frame/registries/SpritesRegistry.h"
#include "meta/config/BuiltInConfig.h"
#include "meta/config/LocaleConfig.h"
#include "platform/assets/Assets.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"
#include "records/GameConfig.h"
#include "support/platform/SourceFolder.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using testing::IsEmpty;

/// What the templates and scenes hold, read as the game reads them.
struct Contents {
    /// Each asset that does not build, and each sprite that is not there, with the asset that names it.
    std::vector<std::string> Problems;
    /// Every label's text, with the asset it stands in.
    std::vector<std::pair<std::string, std::string>> Texts;
    /// The ids of the enemy spawners in them.
    std::set<std::string, std::less<>> Spawners;
};

class ShippedAssets : public testing::Test {
protected:
    ShippedAssets() { Installers::ComposeProject(world, {}); }

    Assets& Library() { return world.GetAssets(); }

    /// Builds every template and scene, dormant, so that each field and address in them is read, and walks them.
    /// A template that others extend may leave to them what its fields point at: it counts through them.
    Contents Build() {
        Contents contents;
        std::set<std::string, std::less<>> extended;
        const std::regex extends(R"re("extends"\s*:\s*"([^"]+)")re");
        for (const std::string_view folder : {TemplateFolder, SceneFolder}) {
            for (const std::string& address : Library().List(folder)) {
                const std::string text = Library().ReadText(folder, address);
                for (std::sregex_iterator match(text.begin(), text.end(), extends), end; match != end; ++match) {
                    extended.insert((*match)[1]);
                }
            }
        }
        for (const std::string_view folder : {TemplateFolder, SceneFolder}) {
            for (const std::string& address : Library().List(folder)) {
                const std::string name = fmt::format("{}/{}", folder, address);
                try {
                    const std::unique_ptr<Object> built =
                        ObjectBuilder::Build(world, Library().ReadDocument(folder, address));
                    Walk(*built, name, contents);
                } catch (const std::exception& error) {
                    const bool base =
                        folder == TemplateFolder && (extended.contains(address) ||
                                                     extended.contains(address.substr(address.find_last_of('/') + 1)));
                    if (!base) contents.Problems.push_back(fmt::format("{}: {}", name, error.what()));
                }
            }
        }
        return contents;
    }

    void Walk(Object& object, const std::string& asset, Contents& contents) {
        for (size_t index = 0; index < object.ComponentCount(); ++index) {
            Component& component = object.ComponentAt(index);
            if (const auto* image = dynamic_cast<const Image*>(&component)) {
                if (!image->Sprite().empty() && !Library().Has("sprites", image->Sprite())) {
                    contents.Problems.push_back(
                        fmt::format("{}: {} shows no sprite \"{}\"", asset, object.Path(), image->Sprite()));
                }
            }
            if (const auto* label = dynamic_cast<const Label*>(&component)) {
                contents.Texts.emplace_back(asset, label->Text());
            }
            if (const auto* spawner = dynamic_cast<const EnemySpawn::EnemySpawner*>(&component)) {
                contents.Spawners.insert(spawner->Id());
            }
        }
        for (Object* child : object.Children()) Walk(*child, asset, contents);
    }

    /// The string literals of the game's sources under `src/`.
    static std::vector<std::string> SourceLiterals() {
        std::vector<std::string> literals;
        const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "src")) {
            if (!entry.is_regular_file()) continue;
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                const std::string code = line.substr(0, line.find("//"));
                for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
                    literals.push_back((*match)[1]);
                }
            }
        }
        return literals;
    }

    Testing::TestWorld world;
    const Config::GameConfig config = LoadBuiltInConfig(world.GetAssets());
};

TEST_F(ShippedAssets, EveryTemplateAndSceneBuildsAndShowsOnlySpritesThatExist) {
    const Contents contents = Build();
    EXPECT_THAT(contents.Problems, IsEmpty());
    EXPECT_GT(contents.Texts.size(), 100u) << "the labels were read";
    // Each wave comes out of a spawner that a level or a template holds.
    std::set<std::string> unplaced;
    for (const Config::SpawnRequestConfig& request : config.SpawnRequestConfigs) {
        for (const Config::WaveSpawnConditionInfo& wave : request.WaveSpawnConditionInfos) {
            if (!contents.Spawners.contains(wave.SpawnerId)) unplaced.insert(request.Id + ": " + wave.SpawnerId);
        }
    }
    EXPECT_THAT(unplaced, IsEmpty());
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(ShippedAssets, RecordsNameTemplatesScenesAndIconsThatExist) {
    std::vector<std::string> missing;
    const auto needTemplate = [&](const std::string& address, std::string_view by) {
        if (!world.HasTemplate(address)) missing.push_back(fmt::format("{}: no template \"{}\"", by, address));
    };

    // Enemies and power-ups come from the reference registry by their records' ids.
    const auto references = Library().Load<Settings::AssetReferenceRegistry>("AssetReferenceRegistry");
    for (const auto* list :
         {&references->Enemies, &references->Drops, &references->Projectiles, &references->Markers, &references->Vfx}) {
        for (const auto& entry : *list) needTemplate(entry.AssetReference.Address, entry.Id);
    }
    const auto referenced = [&](const auto& list, const std::string& id, std::string_view by) {
        if (!Settings::AssetReferenceRegistry::Find(list, id))
            missing.push_back(fmt::format("{}: no reference \"{}\"", by, id));
    };
    for (const Config::SpawnEnemyConfig& enemy : config.SpawnEnemyConfigs) {
        referenced(references->Enemies, enemy.AssetReferenceId, enemy.Id);
    }
    for (const Config::DropElementConfig& drop : config.DropElementConfigs) {
        if (drop.Type == Config::DropType::PowerUp) referenced(references->Drops, drop.ItemId, drop.Id);
    }
    // And the strikes, markers and effects that the code asks for by id.
    referenced(references->Projectiles, std::string(Battle::LevelObjects::LandmineView::SplashStrike), "landmine");
    referenced(references->Markers, std::string(Battle::LevelObjects::LandmineView::Marker), "landmine");
    referenced(references->Projectiles, Services::BattleRules::AirStrikeBattleRule::MeteorReferenceId, "meteor");
    referenced(references->Markers, Services::MarkSelectedTargetsService::MarkerId, "target marker");
    referenced(references->Vfx, std::string(Services::BattleRules::AirStrikeAbilityBattleRule::METEOR_REFERENCE_ID),
               "air strike");
    // What shows a weapon, a hero, a shadow and a mission.
    for (const Config::WeaponConfig& weapon : config.WeaponConfigs) {
        if (!weapon.VisualAddress.empty()) needTemplate(weapon.VisualAddress, weapon.Id);
    }
    for (const Config::HeroConfig& step : config.HeroConfigs) needTemplate(step.VisualAddress, step.Id);
    for (const Config::ShadowAllyConfig& shadow : config.ShadowAllyConfigs)
        needTemplate(shadow.VisualAddress, shadow.Id);
    for (const Config::MissionsSettings& mission : config.MissionsSettings) {
        if (!world.HasScene(mission.SceneName)) missing.push_back(fmt::format("{}: no scene", mission.Id));
    }

    // Icons by the ids that records give and that the menu makes of classes, rarities, currencies and abilities.
    const auto sprites = Library().Load<Settings::SpritesRegistry>("SpritesRegistry");
    std::set<std::string, std::less<>> icons, colours;
    for (const auto& entry : sprites->IconEntries) {
        icons.insert(entry.Id);
        if (!Library().Has("sprites", entry.Icon))
            missing.push_back(fmt::format("{}: no sprite {}", entry.Id, entry.Icon));
    }
    for (const auto& entry : sprites->ColorEntries) colours.insert(entry.Id);
    const auto needIcon = [&](const std::string& id, std::string_view by) {
        if (!icons.contains(id)) missing.push_back(fmt::format("{}: no icon \"{}\"", by, id));
    };
    for (const Config::HeroClassConfig& hero : config.HeroClassConfigs) {
        needIcon(hero.IconId, hero.Id);
        for (const char* kind : {"_card_icon", "_small_hero_icon", "_gun_icon"}) needIcon(hero.Id + kind, hero.Id);
    }
    for (const Config::ItemConfig& item : config.ItemConfigs) needIcon(item.IconId, item.Id);
    for (const Config::MissionsSettings& mission : config.MissionsSettings) {
        if (!mission.BossIconId.empty()) needIcon(mission.BossIconId, mission.Id);
    }
    for (const Config::RewardSettings& reward : config.RewardSettings) {
        if (reward.Type == Config::RewardType::Currency) needIcon(reward.ItemId, reward.Id);
    }
    for (int currency = 0; currency <= static_cast<int>(Config::CurrencyType::LegendaryChestKey); ++currency) {
        needIcon(EnumName(static_cast<Config::CurrencyType>(currency)), "currency");
    }
    for (const Settings::Rarity rarity :
         {Settings::Rarity::Common, Settings::Rarity::Rare, Settings::Rarity::Epic, Settings::Rarity::Legendary}) {
        const std::string name = EnumName(rarity);
        needIcon(name + "_label", "rarity");
        needIcon(name + "_card_back", "rarity");
        if (!colours.contains(fmt::format("Item_{}_back_2", name))) missing.push_back(name + ": no item colour");
    }
    for (const HeroAbilities::HeroAbilityId ability :
         {HeroAbilities::HeroAbilityId::Shadow, HeroAbilities::HeroAbilityId::Airstrike}) {
        needIcon(EnumName(ability), "ability");
    }
    for (const Config::ChestType chest :
         {Config::ChestType::RareChest, Config::ChestType::EpicChest, Config::ChestType::LegendaryChest}) {
        needIcon(EnumName(chest), "chest");
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(ShippedAssets, EveryTextTheCodeAsksForIsInTheTable) {
    // The table has one language; a key without an entry would show as the key itself.
    const auto table = Library().Load<Config::LocaleConfig>("LocaleData");
    std::set<std::string, std::less<>> keys;
    for (const Config::LocaleEntry& entry : table->En) {
        EXPECT_TRUE(keys.insert(entry.Key).second) << entry.Key << " twice";
        EXPECT_FALSE(entry.Value.empty()) << entry.Key;
    }
    // The tutorial names its texts by key: a hint's own, or a speech's title and body under one stem.
    const std::regex key(R"(tutorial_(\d\w*|\w+_text))");
    std::set<std::string> asked, unknown;
    for (const std::string& literal : SourceLiterals()) {
        if (!std::regex_match(literal, key)) continue;
        asked.insert(literal);
        if (!keys.contains(literal) && !(keys.contains(literal + "_title") && keys.contains(literal + "_body")))
            unknown.insert(literal);
    }
    EXPECT_GT(asked.size(), 10u) << "the tutorial's keys were found";
    EXPECT_THAT(unknown, IsEmpty());
}

TEST_F(ShippedAssets, TheFacesDrawEveryCharacterOfEveryText) {
    // Labels, the table's texts, the records' names and what the code writes beyond plain ASCII.
    std::vector<std::pair<std::string, std::string>> texts = Build().Texts;
    for (const Config::LocaleEntry& entry : Library().Load<Config::LocaleConfig>("LocaleData")->En) {
        texts.emplace_back(entry.Key, entry.Value);
    }
    for (const Config::HeroClassConfig& hero : config.HeroClassConfigs) {
        for (const std::string* text : {&hero.Name, &hero.Description, &hero.HeroTitle})
            texts.emplace_back(hero.Id, *text);
    }
    for (const Config::ItemConfig& item : config.ItemConfigs) {
        texts.emplace_back(item.Id, item.Name);
        texts.emplace_back(item.Id, item.Description);
    }
    for (const Config::MissionsSettings& mission : config.MissionsSettings) {
        texts.emplace_back(mission.Id, mission.MissionName);
        texts.emplace_back(mission.Id, mission.MissionLand);
    }
    for (const Config::ShadowAllyConfig& shadow : config.ShadowAllyConfigs) texts.emplace_back(shadow.Id, shadow.Name);
    for (const Config::MiniShopConfig& page : config.MiniShopSettings) texts.emplace_back(page.Id, page.Title);
    for (const std::string& literal : SourceLiterals()) {
        if (std::ranges::any_of(literal, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            texts.emplace_back("src", literal);
    }

    Fonts fonts;
    std::map<char32_t, std::string> undrawn;
    std::vector<StyledCharacter> characters;
    for (const auto& [where, text] : texts) {
        ParseRichText(text, Color{}, characters);
        for (const StyledCharacter& styled : characters) {
            const char32_t character = styled.Character;
            if (character == U' ' || character == U'\n' || character == U'\t' || undrawn.contains(character)) continue;
            if (!fonts.GlyphOf(character, FontWeight::Regular).Present ||
                !fonts.GlyphOf(character, FontWeight::Bold).Present)
                undrawn[character] =
                    fmt::format("U+{:04X} in {}: \"{}\"", static_cast<std::uint32_t>(character), where, text);
        }
    }
    std::vector<std::string> report;
    for (const auto& [character, line] : undrawn) report.push_back(line);
    EXPECT_THAT(report, IsEmpty());
    world.Logs.Take("No font has a glyph");
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

}  // namespace
}  // namespace Game
