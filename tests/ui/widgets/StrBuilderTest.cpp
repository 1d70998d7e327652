/*
 * Checks the ids and rich text tags that StrBuilder makes: tones outside 1 to 3 are clamped into
 * that range, and colours become six hex digits.
 */
#include <gmock/gmock.h>

#include "ui/widgets/StrBuilder.h"

namespace Game::UI {
namespace {

TEST(StrBuilder, TonesOutsideOneToThreeTakeTheNearest) {
    EXPECT_EQ(StrBuilder::ItemRarityColorId(Rarity::Epic, 2), "Item_Epic_back_2");
    EXPECT_EQ(StrBuilder::RarityColorId(Rarity::Common, 0), "Item_Common_back_1");
    EXPECT_EQ(StrBuilder::ItemRarityColorId(Rarity::Legendary, 7), "Item_Legendary_back_3");
    EXPECT_EQ(StrBuilder::ChestColorByTypeId(ChestType::RareChest, -4), "RareChest_back_1");
    EXPECT_EQ(StrBuilder::MissionFinishColorId(false, 3), "Defeat_back_3");
    EXPECT_EQ(StrBuilder::MissionFinishColorId(true, 9), "Success_back_3");
}

TEST(StrBuilder, ColourTagsTakeANameOrAColourAsSixHexDigits) {
    EXPECT_EQ(StrBuilder::TMPOpenColorTag(std::string_view("#7FFF57")), "<color=#7FFF57>");
    // Alpha is left out of the tag; 208 becomes D0 and 19 becomes 13.
    EXPECT_EQ(StrBuilder::TMPOpenColorTag(Color{208 / 255.0f, 19 / 255.0f, 19 / 255.0f, 0.5f}), "<color=#D01313>");
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 gives 128, which is 80 in hex.
    EXPECT_EQ(StrBuilder::TMPOpenColorTag(Color{1, 0, 0.5f, 1}), "<color=#FF0080>");
    EXPECT_EQ(StrBuilder::TMPCloseColorTag(), "</color>");
    EXPECT_EQ(StrBuilder::x("12"), "×12");
}

}  // namespace
}  // namespace Game::UI
