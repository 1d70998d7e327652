/*
 * Builds a clip's arrangement from its recipe and reports a faulty recipe through the reader.
 */
#include "platform/audio/SoundClip.h"

#include "platform/assets/Assets.h"
#include "platform/audio/synthesis/Arrangement.h"

namespace Platform {

void SoundClip::ReadFrom(const Reader& in) {
    Recipe recipe = in.As<Recipe>();
    // A recipe without tracks names no instruments, so the library is left alone. The tracks are
    // looked at before the recipe is moved away.
    const auto instruments =
        recipe.Tracks.empty() ? std::make_shared<const Instruments>() : in.Library().Load<Instruments>("Instruments");
    try {
        _arrangement = std::make_shared<Arrangement>(std::move(recipe), *instruments);
    } catch (const std::invalid_argument& error) {
        in.Fail(error.what());
    }
    _length = _arrangement->Length();
}

}  // namespace Platform
