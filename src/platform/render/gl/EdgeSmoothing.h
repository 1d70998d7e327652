#pragma once

#include "platform/render/gl/Gl.h"

namespace Platform {

/// Smooths the stair-steps along edges in a finished picture: where brightness jumps, a pixel is blended with its
/// neighbour across the edge by how much it stands out. On a software rasteriser this costs a fifth of what
/// multisampling does, which slows every triangle and every pixel.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Draws `source`, smoothed, over the whole of the bound target.
    void Apply(const Gl::Texture& source);

private:
    Gl::Program _program;
    Gl::Geometry _cover;
};

}  // namespace Platform
