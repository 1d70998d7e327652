/*
 * Keeps one entry per picture, holding an uploaded bitmap, a target to draw into, or both. Once
 * `TargetOf` has made a target, `TextureOf` returns its picture and no longer looks at the
 * revision.
 */
#include "platform/render/gl/PictureTextures.h"

namespace Platform {

const Gl::Texture& PictureTextures::TextureOf(const std::shared_ptr<Picture>& picture) {
    Copy& copy = _copies[picture];
    if (copy.Drawn) return copy.Drawn->Picture();
    if (!copy.Written || copy.Revision != picture->Revision()) {
        Bitmap bitmap = picture->Revision() > 0 ? picture->Written() : Bitmap({1, 1});
        for (Texel& texel : bitmap.Texels) {
            texel = Texel(texel.r * texel.a / 255, texel.g * texel.a / 255, texel.b * texel.a / 255, texel.a);
        }
        copy.Written = std::make_unique<Gl::Texture>(bitmap);
        copy.Revision = picture->Revision();
    }
    return *copy.Written;
}

const Gl::Target& PictureTextures::TargetOf(const std::shared_ptr<Picture>& picture, float scale, int samples) {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(picture->Size()) * scale), 1);
    std::unique_ptr<Gl::Target>& target = _copies[picture].Drawn;
    // Only a new size replaces the target, which ends references handed out earlier.
    if (!target || target->Size() != size) {
        target = std::make_unique<Gl::Target>(size, Gl::Target::Options{.Depth = true, .Samples = samples});
    }
    return *target;
}

void PictureTextures::DropUnused() {
    // Expired keys keep their place, as `owner_less` compares ownership and not the pointer.
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Platform
