#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

/// Red, green, blue and alpha, a byte each.
using Texel = glm::vec<4, std::uint8_t>;

/// A picture in memory. Row 0 is the bottom one, as on the screen; alpha is straight, not premultiplied.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Texel fill = Texel(0))
        : Size(size), Texels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Texel& At(int x, int y) { return Texels[static_cast<std::size_t>(y) * Size.x + x]; }
    const Texel& At(int x, int y) const { return Texels[static_cast<std::size_t>(y) * Size.x + x]; }

    /// Copies `source` in with its lower-left corner at `corner`, dropping what falls outside.
    void Paste(const Bitmap& source, glm::ivec2 corner);

    glm::ivec2 Size{0};
    std::vector<Texel> Texels;
};

/// Draws an SVG document as large as fits `size` at its own proportions; a zero size means the document's own.
/// Needs no window. Throws `std::runtime_error` when the text is no picture.
Bitmap RasterizeSvg(std::string_view document, glm::ivec2 size = {0, 0});
/// The version of the library behind `RasterizeSvg`: another may draw the same document a little differently.
std::string SvgRasteriserVersion();

/// Throws `std::runtime_error` when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Platform
