#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/window/Bitmap.h"
#include "platform/window/BitmapCache.h"

namespace Platform {

class Assets;

/// A sprite's place in the sheet. Its texels keep their alpha for touches that go by the texel.
struct SpriteFrame {
    int Page = 0;
    glm::ivec2 Corner{0};
    glm::ivec2 Size{0};
    /// Its texture coordinates in the page: left, bottom, right, top.
    glm::vec4 Uv{0};
    bool Present = false;
};

/// The SVG sprites, rasterised at their own size at first need into pages of a shared sheet, with premultiplied alpha.
/// Sprites up to 1024 on a side share pages, so most canvases draw their sprites in a batch or two; larger ones get a
/// page each. Needs no window.
class Sprites {
public:
    static constexpr int PageSide = 2048;
    /// The largest side of a sprite, which then has a page of its own: the mission map's tiles are drawn whole.
    static constexpr int LargestSide = 4096;

    /// Large sprites, once drawn, are kept in `cacheFolder` for the next run, when there is one.
    explicit Sprites(Assets& assets, std::filesystem::path cacheFolder = {})
        : _assets(assets), _cache(std::move(cacheFolder)) {}

    /// An unknown name is logged once and comes back not `Present`. Good until `LetUnseenGo`.
    const SpriteFrame& Frame(const std::string& name);
    /// The alpha of a texel, from 0 to 1; `uv` runs from 0 to 1 over the sprite.
    float AlphaAt(const SpriteFrame& frame, glm::vec2 uv) const;

    struct Placed {
        std::string Name;
        glm::ivec2 Corner{0};
    };
    struct Page {
        glm::ivec2 Size{0};
        /// Premultiplied colours; empty once a device holds them and the page takes no more sprites.
        Bitmap Texels;
        /// What touches read once the colours have gone.
        std::vector<std::uint8_t> Alpha;
        std::vector<Placed> Sprites;
        int Revision = 0;
        int UploadedRevision = -1;
        /// A large sprite's own page; it goes when nothing shows that sprite any more.
        bool Own = false;
        /// The round of `LookForUnseen` in which it was last shown.
        int Seen = 0;
        /// Let go: no texels, nothing placed, and free for the next large sprite.
        bool Gone() const { return Size == glm::ivec2(0); }
    };
    const std::vector<Page>& Pages() const { return _pages; }

    /// A page's colours, drawn again if they were let go, for a device that has none of them yet.
    const Bitmap& Colours(int page);
    /// Tells that a device holds the page as it is now. Its colours are then let go once no sprite can come to it,
    /// keeping only the alpha: a device's copy is the one that is drawn.
    void Uploaded(int page);

    /// Starts a round: the large sprites that no `Frame` asks for before `LetUnseenGo` are let go then. A canvas does
    /// this when the scene changes, so that the last scene's backgrounds do not outlast it; shown again later, such a
    /// sprite is drawn again.
    void LookForUnseen() { ++_round; }
    void LetUnseenGo();

private:
    SpriteFrame Rasterise(const std::string& name);
    bool Reserve(Page& page, glm::ivec2 size, glm::ivec2& corner);
    /// Lets a page's colours go if a device holds them and the page is full or a sprite's own.
    void Settle(int page);

    Bitmap Draw(const std::string& name) const;

    Assets& _assets;
    BitmapCache _cache;
    std::unordered_map<std::string, SpriteFrame> _frames;
    std::vector<Page> _pages;
    // The shelves of the last shared page.
    int _shelfPage = -1;
    glm::ivec2 _shelfCorner{0};
    int _shelfHeight = 0;
    int _round = 0;
};

}  // namespace Platform
