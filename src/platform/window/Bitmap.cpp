/*
 * Moves pictures between bitmaps, which start at the bottom row, and SDL surfaces, which start at
 * the top. RowFromBottom does the flip for both reading SVG and writing PNG.
 */
#include "platform/window/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces keep their top row first.
char* RowFromBottom(const Surface& surface, int y) {
    // The pitch counts bytes and may exceed the width of a row. With a height of 4, y = 0 gives
    // the surface's row 3.
    return static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

}  // namespace

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
    // Clips to this bitmap. A source 10 wide pasted at x = -2 covers columns 0 to 7 here, read
    // from its own columns 2 to 9.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + source.Size, Size);
    // With no columns shared, the indices below could lie outside the texels. With no rows shared,
    // the loop does not run.
    if (from.x >= to.x) return;
    for (int y = from.y; y < to.y; ++y) {
        std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
    }
}

Bitmap RasterizeSvg(std::string_view document, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr, SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("Not an SVG picture: {}", SDL_GetError()));

    // Sized by the surface, which may be smaller than asked on one side to keep the proportions.
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::copy_n(reinterpret_cast<const Texel*>(RowFromBottom(surface, y)), surface->w, &bitmap.At(0, y));
    }
    return bitmap;
}

std::string SvgRasteriserVersion() {
    const SDL_version* version = IMG_Linked_Version();
    return fmt::format("{}.{}.{}", version->major, version->minor, version->patch);
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // RGBA32 names the order of the bytes in memory, which matches Texel on any machine.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Size.x, bitmap.Size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Without a surface the loop is skipped, so that both failures meet in the one throw below.
    for (int y = 0; surface && y < bitmap.Size.y; ++y) {
        std::memcpy(RowFromBottom(surface, y), &bitmap.At(0, y), bitmap.Size.x * sizeof(Texel));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Platform
