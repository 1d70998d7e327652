#pragma once

#include "platform/render/gl/Gl.h"

namespace Platform {

/// Smooths the stair-steps along edges in a finished picture: it finds which way brightness changes around each
/// pixel and blends a few samples along the edge there, the further the shallower the edge. On a software
/// rasteriser this costs far less than multisampling, which slows every triangle and every pixel of the frame.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Draws `source`, smoothed, over the whole of the bound target.
    void Apply(const Gl::Texture& source);

private:
    Gl::Program _program;
    Gl::Cover _cover;
};

}  // namespace Platform
