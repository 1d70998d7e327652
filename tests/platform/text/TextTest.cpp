#include <gmock/gmock.h>

#include "platform/text/TextLayout.h"
#include "support/platform/LogCapture.h"

namespace Platform {
namespace {

/// The characters as UTF-8 with each one's colour as a letter: r, g, b, or w for the base colour.
std::string Spelled(const std::vector<StyledCharacter>& characters) {
    std::string spelled;
    for (const StyledCharacter& styled : characters) {
        const Color tint = styled.Tint;
        spelled += static_cast<char>(styled.Character);
        spelled += tint == Color{} ? 'w' : tint.R == 1 && tint.G == 0 ? 'r' : tint.G == 1 && tint.R == 0 ? 'g' : 'b';
    }
    return spelled;
}

TEST(RichText, ColourTagsOpenCloseNestAndLeaveTheRestAsItStands) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#ff0000>ab</color>c", "arbrcw"},
        {"<color=#0f0>ab", "agbg"},   // Three digits, never closed: the rest keeps the colour.
        {"<color=\"#00f\">a", "ab"},  // Quoted.
        {"<color=#f00>a<color=#0f0>b</color>c</color>d", "arbgcrdw"},
        {"a</color>b", "awbw"},                           // A closing tag with nothing open does nothing.
        {"1 > 0", "1w w>w w0w"},                          // A bare ">" is text.
        {"a<b", "aw<wbw"},                                // So is a "<" that starts no tag,
        {"<b>", "<wbw>w"},                                // a tag that is not a colour,
        {"<color=#ggg>x", "<wcwowlwowrw=w#wgwgwgw>wxw"},  // or a colour that is none.
        {"<color=#f00", "<wcwowlwowrw=w#wfw0w0w"},        // A tag left open is text too.
    };
    std::vector<StyledCharacter> characters;
    for (const auto& [text, expected] : cases) {
        ParseRichText(text, Color{}, characters);
        EXPECT_EQ(Spelled(characters), expected) << text;
    }

    // However deep they nest.
    std::string deep;
    for (int depth = 0; depth < 12; ++depth) deep += depth % 2 ? "<color=#0f0>" : "<color=#f00>";
    ParseRichText(deep + "a</color>b</color>c", Color{}, characters);
    EXPECT_EQ(Spelled(characters), "agbrcg");

    // The base's alpha fades tagged text too, and UTF-8 is read whole.
    ParseRichText("<color=#f00>×∞", Color{1, 1, 1, 0.5f}, characters);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].Character, U'×');
    EXPECT_EQ(characters[1].Character, U'∞');
    EXPECT_EQ(characters[1].Tint, (Color{1, 0, 0, 0.5f}));
}

TEST(RichText, ReadsWhatIsNoCharacterAsTheReplacementCharacter) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\xC3", U"a\uFFFD"},                                        // Cut short.
        {"\xE2x", U"\uFFFDx"},                                        // A lead byte without its continuation.
        {"\x80", U"\uFFFD"},                                          // A continuation without its lead.
        {"\xC0\xAF", U"\uFFFD"},                                      // Too long a form of "/".
        {"\xE0\x80\xAF", U"\uFFFD"},                                  // The same in three bytes.
        {"\xED\xA0\x80", U"\uFFFD"},                                  // Half of a surrogate pair.
        {"\xF4\x90\x80\x80", U"\uFFFD"},                              // Beyond U+10FFFF.
        {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // No such lead byte.
        {"\xF4\x8F\xBF\xBF\xEF\xBF\xBD", U"\U0010FFFF\uFFFD"},        // The last character, and U+FFFD itself.
    };
    std::vector<StyledCharacter> characters;
    for (const auto& [text, expected] : cases) {
        ParseRichText(text, Color{}, characters);
        std::u32string read;
        for (const StyledCharacter& styled : characters) read += styled.Character;
        EXPECT_EQ(read, expected) << testing::PrintToString(text);
    }
}

TEST(Fonts, TheGamesFacesAreFoundAndAMissingOneNamesItsPackage) {
    EXPECT_THAT(FindFace("Play:style=Bold", "Play", "fonts-play").first, testing::HasSubstr("Play-Bold"));
    EXPECT_THAT(
        [] { FindFace("Nonesuch Sans", "Nonesuch Sans", "fonts-nonesuch"); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("install the Debian package fonts-nonesuch")));
}

class TextLayoutTest : public testing::Test {
protected:
    static Fonts& SharedFonts() {
        static Fonts fonts;
        return fonts;
    }

    int LinesOf(std::string_view text, TextStyle style, Vec2 box) {
        layout.Set(fonts, text, style, box);
        return layout.LineCount();
    }

    Testing::LogCapture logs;
    Fonts& fonts = SharedFonts();
    TextLayout layout;
};

TEST_F(TextLayoutTest, EveryScriptAndSignHasItsGlyphAndAMissingOneIsLoggedOnce) {
    for (const char32_t character : {U'A', U'ж', U'明', U'×', U'∞', U'！'}) {
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            EXPECT_TRUE(fonts.GlyphOf(character, weight).Present) << static_cast<int>(character);
        }
    }
    layout.Set(fonts, "\xF0\x9F\x98\x80 \xF0\x9F\x98\x80", {}, {1000, 1000});
    layout.Set(fonts, "\xF0\x9F\x98\x80", {}, {1000, 1000});
    EXPECT_EQ(logs.Take("U+1F600"), 1);
    EXPECT_TRUE(layout.Glyphs().empty());
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
    const TextStyle style{.Size = 40};
    const float word = layout.Measure(fonts, "Return", style).x;
    const float both = layout.Measure(fonts, "Return home", style).x;
    EXPECT_EQ(LinesOf("Return home", style, {both + 2, 500}), 1);
    EXPECT_EQ(LinesOf("Return home", style, {both - 2, 500}), 2);
    EXPECT_TRUE(layout.Fits());
    EXPECT_NEAR(layout.Extent().x, word, 1);  // The space at the break is not counted.
    EXPECT_EQ(LinesOf("Return\nhome", style, {2000, 500}), 2);

    const float han = layout.Measure(fonts, "明天", style).x;
    EXPECT_EQ(LinesOf("明天再来领取", style, {han + 1, 500}), 3);
    // A word longer than the line breaks where it must, and counts as not fitting, so that shrinking can step in.
    EXPECT_GE(LinesOf("Unbreakable", style, {word / 2, 500}), 3);
    EXPECT_LE(layout.Extent().x, word / 2);
    EXPECT_FALSE(layout.Fits());

    // Unwrapped text stays on one line and says that it does not fit.
    EXPECT_EQ(LinesOf("Return home", {.Size = 40, .Wrap = false}, {word, 500}), 1);
    EXPECT_FALSE(layout.Fits());
}

TEST_F(TextLayoutTest, ShrinkingFindsTheLargestSizeThatFitsButNoSmallerThanAllowed) {
    const std::string text = "Возвращайтесь завтра за новой наградой!";
    const TextStyle style{.Size = 60, .Wrap = false, .SmallestSize = 20};
    const Vec2 box{500, 80};
    layout.Set(fonts, text, style, box);
    EXPECT_TRUE(layout.Fits());
    EXPECT_LT(layout.Size(), 60);
    EXPECT_LE(layout.Extent().x, box.x + 0.5f);
    TextLayout larger;
    larger.Set(fonts, text, {.Size = layout.Size() + 1, .Wrap = false}, box);
    EXPECT_FALSE(larger.Fits());

    layout.Set(fonts, text, {.Size = 60, .Wrap = false, .SmallestSize = 40}, box);
    EXPECT_EQ(layout.Size(), 40);
    EXPECT_FALSE(layout.Fits());
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheirBox) {
    const Vec2 box{800, 400};
    const auto span = [&](TextAlign align, TextAnchor anchor) {
        layout.Set(fonts, "×250", {.Size = 50, .Align = align, .Anchor = anchor}, box);
        Rect around = layout.Glyphs().front().Area;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            around = Rect::Between(glm::min(around.Min(), glyph.Area.Min()), glm::max(around.Max(), glyph.Area.Max()));
        }
        return around;
    };
    const Rect left = span(TextAlign::Left, TextAnchor::Top);
    const Rect middle = span(TextAlign::Center, TextAnchor::Middle);
    const Rect right = span(TextAlign::Right, TextAnchor::Bottom);
    // Glyphs reach a few texels of distance past their ink on every side.
    EXPECT_NEAR(left.X, -GlyphSheet::Spread * 50 / GlyphSheet::DrawnSize, 4);
    EXPECT_NEAR(left.Max().y, box.y, 16);
    EXPECT_NEAR(middle.Center().x, box.x / 2, 4);
    EXPECT_NEAR(middle.Center().y, box.y / 2, 12);
    EXPECT_NEAR(right.Max().x, box.x, 16);
    EXPECT_NEAR(right.Y, 0, 30);
}

}  // namespace
}  // namespace Platform
