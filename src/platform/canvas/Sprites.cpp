#include "platform/canvas/Sprites.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr std::string_view SpriteFolder = "sprites";
/// Transparent texels between sprites, so that filtering never reaches a neighbour.
constexpr int Gap = 2;
/// Larger sprites get a page of their own.
constexpr int SharedLimit = 1024;

}  // namespace

const SpriteFrame& Sprites::Frame(const std::string& name) {
    if (const auto found = _frames.find(name); found != _frames.end()) return found->second;
    return _frames.emplace(name, Rasterise(name)).first->second;
}

SpriteFrame Sprites::Rasterise(const std::string& name) {
    SpriteFrame frame;
    if (!_assets.Has(SpriteFolder, name)) {
        Log::Warning("No sprite \"{}\" in {}", name, SpriteFolder);
        return frame;
    }
    Bitmap bitmap;
    try {
        bitmap = RasterizeSvg(_assets.ReadText(SpriteFolder, name));
        if (std::max(bitmap.Size.x, bitmap.Size.y) > LargestSide) {
            const float scale = static_cast<float>(LargestSide) / std::max(bitmap.Size.x, bitmap.Size.y);
            bitmap = RasterizeSvg(_assets.ReadText(SpriteFolder, name),
                                  glm::max(glm::ivec2(glm::vec2(bitmap.Size) * scale), glm::ivec2(1)));
        }
    } catch (const std::exception& error) {
        Log::Warning("The sprite \"{}\" cannot be drawn: {}", name, error.what());
        return frame;
    }
    for (Texel& texel : bitmap.Texels) {
        texel = Texel(texel.r * texel.a / 255, texel.g * texel.a / 255, texel.b * texel.a / 255, texel.a);
    }

    glm::ivec2 corner{0};
    if (std::max(bitmap.Size.x, bitmap.Size.y) > SharedLimit) {
        frame.Page = static_cast<int>(_pages.size());
        _pages.push_back({Bitmap(bitmap.Size), 0});
    } else {
        if (_shelfPage < 0 || !Reserve(_pages[_shelfPage], bitmap.Size, corner)) {
            _shelfPage = static_cast<int>(_pages.size());
            _pages.push_back({Bitmap({PageSide, PageSide}), 0});
            _shelfCorner = glm::ivec2(Gap);
            _shelfHeight = 0;
            Reserve(_pages[_shelfPage], bitmap.Size, corner);
        }
        frame.Page = _shelfPage;
    }
    Page& page = _pages[frame.Page];
    page.Texels.Paste(bitmap, corner);
    ++page.Revision;
    frame.Corner = corner;
    frame.Size = bitmap.Size;
    const glm::vec2 side(page.Texels.Size);
    frame.Uv = {corner.x / side.x, corner.y / side.y, (corner.x + bitmap.Size.x) / side.x,
                (corner.y + bitmap.Size.y) / side.y};
    frame.Present = true;
    return frame;
}

bool Sprites::Reserve(Page& page, glm::ivec2 size, glm::ivec2& corner) {
    const glm::ivec2 side = page.Texels.Size;
    if (_shelfCorner.x + size.x + Gap > side.x) {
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
    const glm::ivec2 texel =
        frame.Corner + glm::clamp(glm::ivec2(uv * glm::vec2(frame.Size)), glm::ivec2(0), frame.Size - 1);
    return _pages[frame.Page].Texels.At(texel.x, texel.y).a / 255.0f;
}

}  // namespace Platform
