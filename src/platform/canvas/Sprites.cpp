/*
 * Draws SVG sprites on first request and packs them into pages. Frame looks a name up or has
 * Rasterise draw it; small sprites fill shelves on the current shared page, large ones take a page
 * alone. A page's Revision rises with its contents, and once that revision is reported as uploaded
 * and no more sprites can land there, Settle swaps the colours for alpha alone. Colours rebuilds
 * them by drawing the sprites again at their old corners. Page indices stay valid because pages
 * are emptied and reused, never removed.
 */
#include "platform/canvas/Sprites.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr std::string_view SpriteFolder = "sprites";
/// Transparent texels between sprites, so that filtering never reaches a neighbour.
constexpr int Gap = 2;
/// Larger sprites get a page of their own.
constexpr int SharedLimit = 1024;

/// Sprites as large as the title's logo and larger take tens to hundreds of milliseconds to draw, and are kept.
constexpr int CachedTexels = 1024 * 600;

}  // namespace

/// The sprite drawn at its own size, or at the largest that a page takes, with premultiplied alpha.
Bitmap Sprites::Draw(const std::string& name) const {
    const std::string document = _assets.ReadText(SpriteFolder, name);
    // The rasteriser's version, the size limit and the whole document are in the key, so a change
    // to one of them misses the old entry. What is kept is already shrunk and premultiplied, so a
    // hit returns at once.
    const std::string key = fmt::format("sprite {} {}\n{}", SvgRasteriserVersion(), LargestSide, document);
    if (std::optional<Bitmap> kept = _cache.Find(key)) return std::move(*kept);

    Bitmap bitmap = RasterizeSvg(document);
    if (std::max(bitmap.Size.x, bitmap.Size.y) > LargestSide) {
        const float scale = static_cast<float>(LargestSide) / std::max(bitmap.Size.x, bitmap.Size.y);
        // A sprite of 8192 by 1000 comes out at 4096 by 500; the floor of 1 keeps a very thin one
        // from losing a side.
        bitmap = RasterizeSvg(document, glm::max(glm::ivec2(glm::vec2(bitmap.Size) * scale), glm::ivec2(1)));
    }
    for (Texel& texel : bitmap.Texels) {
        texel = Texel(texel.r * texel.a / 255, texel.g * texel.a / 255, texel.b * texel.a / 255, texel.a);
    }
    if (bitmap.Texels.size() >= CachedTexels) _cache.Keep(key, bitmap);
    return bitmap;
}

const SpriteFrame& Sprites::Frame(const std::string& name) {
    auto found = _frames.find(name);
    // A failed sprite is stored too, as not Present, so it is not tried or logged again.
    if (found == _frames.end()) found = _frames.emplace(name, Rasterise(name)).first;
    if (found->second.Present) _pages[found->second.Page].Seen = _round;
    return found->second;
}

void Sprites::LetUnseenGo() {
    for (Page& page : _pages) {
        if (!page.Own || page.Gone() || page.Seen == _round) continue;
        // Without its frame, the next request for the name draws the sprite again instead of
        // pointing at an emptied page.
        for (const Placed& sprite : page.Sprites) _frames.erase(sprite.Name);
        const int revision = page.Revision + 1;
        page = Page{.Revision = revision, .Own = true};
    }
}

SpriteFrame Sprites::Rasterise(const std::string& name) {
    SpriteFrame frame;
    if (!_assets.Has(SpriteFolder, name)) {
        Log::Warning("No sprite \"{}\" in {}", name, SpriteFolder);
        return frame;
    }
    Bitmap bitmap;
    try {
        bitmap = Draw(name);
    } catch (const std::exception& error) {
        Log::Warning("The sprite \"{}\" cannot be drawn: {}", name, error.what());
        return frame;
    }

    glm::ivec2 corner{0};
    if (std::max(bitmap.Size.x, bitmap.Size.y) > SharedLimit) {
        const auto free = std::ranges::find_if(_pages, [](const Page& page) { return page.Own && page.Gone(); });
        // Taken before emplace_back, which may invalidate the iterator; with no free page it is
        // the index that the new one gets.
        frame.Page = static_cast<int>(free - _pages.begin());
        if (free == _pages.end()) _pages.emplace_back();
        Page& own = _pages[frame.Page];
        own = Page{.Size = bitmap.Size, .Texels = Bitmap(bitmap.Size), .Revision = own.Revision, .Own = true};
    } else {
        if (_shelfPage < 0 || !Reserve(_pages[_shelfPage], bitmap.Size, corner)) {
            const int full = _shelfPage;
            _shelfPage = static_cast<int>(_pages.size());
            _pages.push_back({.Size = glm::ivec2(PageSide), .Texels = Bitmap({PageSide, PageSide})});
            _shelfCorner = glm::ivec2(Gap);
            _shelfHeight = 0;
            // A new page has room for a shared sprite: 1024 plus a gap on both sides is 1028 of
            // 2048.
            Reserve(_pages[_shelfPage], bitmap.Size, corner);
            // Settle passes over the shelf page, so the full one can be settled only after
            // _shelfPage has moved on.
            if (full >= 0) Settle(full);
        }
        frame.Page = _shelfPage;
    }
    Page& page = _pages[frame.Page];
    page.Texels.Paste(bitmap, corner);
    page.Sprites.push_back({name, corner});
    ++page.Revision;
    frame.Corner = corner;
    frame.Size = bitmap.Size;
    const glm::vec2 side(page.Size);
    frame.Uv = {corner.x / side.x, corner.y / side.y, (corner.x + bitmap.Size.x) / side.x,
                (corner.y + bitmap.Size.y) / side.y};
    frame.Present = true;
    return frame;
}

const Bitmap& Sprites::Colours(int index) {
    Page& page = _pages[index];
    if (page.Texels.Texels.empty()) {
        page.Texels = Bitmap(page.Size);
        for (const Placed& sprite : page.Sprites) page.Texels.Paste(Draw(sprite.Name), sprite.Corner);
    }
    return page.Texels;
}

void Sprites::Uploaded(int index) {
    _pages[index].UploadedRevision = _pages[index].Revision;
    Settle(index);
}

void Sprites::Settle(int index) {
    Page& page = _pages[index];
    if (index == _shelfPage || page.UploadedRevision != page.Revision || page.Texels.Texels.empty()) return;
    page.Alpha.resize(page.Texels.Texels.size());
    std::ranges::transform(page.Texels.Texels, page.Alpha.begin(), [](Texel texel) { return texel.a; });
    page.Texels = Bitmap();
}

bool Sprites::Reserve(Page& page, glm::ivec2 size, glm::ivec2& corner) {
    const glm::ivec2 side = page.Size;
    if (_shelfCorner.x + size.x + Gap > side.x) {
        // Starts the next shelf past the tallest sprite of this one. Sprites 1000 wide go at x = 2
        // and 1004; a third would end at 3006, so it moves to a new shelf.
        _shelfCorner = {Gap, _shelfCorner.y + _shelfHeight + Gap};
        _shelfHeight = 0;
    }
    if (_shelfCorner.y + size.y + Gap > side.y) return false;
    corner = _shelfCorner;
    _shelfCorner.x += size.x + Gap;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return true;
}

float Sprites::AlphaAt(const SpriteFrame& frame, glm::vec2 uv) const {
    if (!frame.Present) return 0;
    // A uv of 1 would land one texel outside, so it is clamped: on a sprite 10 wide it gives 10
    // and reads texel 9.
    const glm::ivec2 texel =
        frame.Corner + glm::clamp(glm::ivec2(uv * glm::vec2(frame.Size)), glm::ivec2(0), frame.Size - 1);
    const Page& page = _pages[frame.Page];
    const std::size_t at = static_cast<std::size_t>(texel.y) * page.Size.x + texel.x;
    return (page.Texels.Texels.empty() ? page.Alpha[at] : page.Texels.Texels[at].a) / 255.0f;
}

}  // namespace Platform
