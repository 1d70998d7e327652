/*
 * Builds art ids and colour tags by fixed patterns from enum names, ids and numbers. The patterns
 * must match the registered ids letter for letter, since nothing here checks that an id exists.
 * Tone numbers and colour parts are clamped first.
 */
#include "ui/widgets/StrBuilder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Game::UI {
namespace {

int Tone(int toneNumber) {
    // 0 gives 1 and 7 gives 3, so a tone outside the range still names an existing pattern.
    return std::clamp(toneNumber, 1, 3);
}

int Byte(float part) {
    // Rounds to the nearest step: 0.5 × 255 = 127.5 becomes 128.
    return static_cast<int>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string StrBuilder::ItemRarityColorId(Rarity rarity, int toneNumber) {
    return fmt::format("Item_{}_back_{}", EnumName(rarity), Tone(toneNumber));
}

std::string StrBuilder::ChestColorByTypeId(ChestType chestType, int toneNumber) {
    return fmt::format("{}_back_{}", EnumName(chestType), Tone(toneNumber));
}

std::string StrBuilder::MissionFinishColorId(bool isSuccess, int toneNumber) {
    return fmt::format("{}_back_{}", isSuccess ? "Success" : "Defeat", Tone(toneNumber));
}

std::string StrBuilder::RarityIconCardId(Rarity rarity) {
    return EnumName(rarity) + "_card_back";
}

std::string StrBuilder::RarityIconLabelId(Rarity rarity) {
    return EnumName(rarity) + "_label";
}

std::string StrBuilder::HeroSmallIconIdByClass(std::string_view heroId) {
    return std::string(heroId) + "_small_hero_icon";
}

std::string StrBuilder::TMPOpenColorTag(std::string_view color) {
    return fmt::format("<color={}>", color);
}

std::string StrBuilder::TMPOpenColorTag(Color color) {
    // Clamped bytes keep each part at two digits; alpha is left out. Parts 1, 0.5 and 0 give
    // "<color=#FF8000>".
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", Byte(color.R), Byte(color.G), Byte(color.B));
}

std::string StrBuilder::x(std::string_view toString) {
    return fmt::format("×{}", toString);
}

std::string StrBuilder::ShopBacklightColorId(std::string_view itemConfigItemId) {
    return fmt::format("Shop_{}_back", itemConfigItemId);
}

std::string StrBuilder::CurrencyPack(std::string_view currencyId, int lvl) {
    // The level goes in as given, without the clamping that tones get.
    return fmt::format("{}Pack{}", currencyId, lvl);
}

}  // namespace Game::UI
