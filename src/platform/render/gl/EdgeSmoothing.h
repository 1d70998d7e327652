#pragma once

#include "platform/render/gl/Gl.h"

namespace Platform {

/// Smooths the stair-steps along edges in a finished picture: it finds which way brightness changes around each
/// pixel and blends a few samples along the edge there, the further the shallower the edge. On a software
/// rasteriser this costs far less than multisampling, which slows every triangle and every pixel of the frame.
/// The same pass darkens the picture towards its sides, so that the vignette is paid once a pixel.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Draws `source`, smoothed, over the whole of the bound target; `vignette` is the colour at the sides, and its
    /// alpha how strongly it shows there.
    void Apply(const Gl::Texture& source, glm::vec4 vignette);

private:
    Gl::Program _program;
    Gl::Cover _cover;
};

}  // namespace Platform
