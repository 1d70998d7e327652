#pragma once

#include <map>
#include <memory>

#include "platform/render/Picture.h"
#include "platform/render/gl/Gl.h"

namespace Platform {

/// The device's copies of run-time pictures, kept for as long as those exist.
class PictureTextures {
public:
    /// The picture as it is now, with premultiplied alpha.
    const Gl::Texture& TextureOf(const std::shared_ptr<Picture>& picture);
    /// Where a camera draws the picture, at `scale` device pixels a texel.
    const Gl::Target& TargetOf(const std::shared_ptr<Picture>& picture, float scale, int samples);
    void DropUnused();

private:
    struct Copy {
        std::unique_ptr<Gl::Texture> Written;
        std::unique_ptr<Gl::Target> Drawn;
        int Revision = 0;
    };

    std::map<std::weak_ptr<Picture>, Copy, std::owner_less<>> _copies;
};

}  // namespace Platform
