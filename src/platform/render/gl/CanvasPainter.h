#pragma once

#include <memory>
#include <vector>

#include "platform/render/gl/Gl.h"

namespace Platform {

class CanvasDrawing;
class Fonts;
class PictureTextures;
class Sprites;

/// Draws the canvas's quads over the picture, a draw call a batch, each kind of quad with a shader of its own.
class CanvasPainter {
public:
    CanvasPainter();

    /// Over the bound target, which shows the whole screen of `screenSize` units. `fonts` may be missing when no text
    /// was ever laid out.
    void Paint(const CanvasDrawing& drawing, Sprites& sprites, const Fonts* fonts, PictureTextures& pictures,
               glm::vec2 screenSize);

private:
    struct Page {
        std::unique_ptr<Gl::Texture> Texture;
        int Revision = -1;
    };

    Gl::Program _pictures;
    Gl::Program _glyphs;
    Gl::Program _boxes;
    Gl::Geometry _geometry;
    std::vector<Page> _pages;
    Page _glyphSheet;
    Gl::Texture _blank;
};

}  // namespace Platform
