#pragma once

#include "platform/window/Bitmap.h"

namespace Platform {

/// A picture made at run time, written texel by texel or drawn by a camera. It needs no device until it is shown.
class Picture {
public:
    explicit Picture(glm::ivec2 size) : _size(size) {}

    glm::ivec2 Size() const { return _size; }

    /// The texels, clear at first, for writing. Whatever shows the picture takes them up at the next frame.
    Bitmap& Edit() {
        if (_bitmap.Size != _size) _bitmap = Bitmap(_size);
        ++_revision;
        return _bitmap;
    }

    /// What has been written; empty for a picture that a camera draws.
    const Bitmap& Written() const { return _bitmap; }
    /// Counts the calls of `Edit`.
    int Revision() const { return _revision; }

private:
    glm::ivec2 _size;
    Bitmap _bitmap;
    int _revision = 0;
};

}  // namespace Platform
