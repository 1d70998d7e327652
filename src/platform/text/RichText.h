#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// A character of a text with the colour that its mark-up gives it.
struct StyledCharacter {
    char32_t Character = 0;
    Color Tint;
};

/// Reads a text with colour tags: "<color=#e33>red</color>", with three, six or eight hexadecimal digits, with or
/// without quotes. A tag that is never closed colours the rest of the text; tags nest. Whatever is not a tag, a
/// bare "<" or ">" among it, stays as it stands. Replaces the contents of `characters`.
void ParseRichText(std::string_view text, Color base, std::vector<StyledCharacter>& characters, bool markup = true);

/// The next character of UTF-8 text, moving `at` past it; a broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at);

}  // namespace Platform
