/*
 * Paints the canvas in two steps: it first brings the textures of sprite pages and glyphs up to
 * date by comparing revisions, then uploads the quads and draws the batches in their given order.
 * That order alone decides what covers what, as depth is off. Three programs share one vertex
 * shader and one vertex layout.
 */
#include "platform/render/gl/CanvasPainter.h"

#include "platform/canvas/CanvasDrawing.h"
#include "platform/canvas/Sprites.h"
#include "platform/render/gl/PictureTextures.h"
#include "platform/text/Fonts.h"

namespace Platform {
namespace {

// Colours are multiplied by their alpha here, to suit the premultiplied blending that `Paint`
// sets. Position (0, 0) lands on clip corner (-1, -1), and `screenSize` on (1, 1).
const char* const Vertex = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 edge;
layout(location = 4) in vec4 shape;
layout(location = 5) in float kind;
out vec2 vUv;
out vec4 vTint;
out vec4 vEdge;
flat out vec4 vShape;
flat out float vKind;
void main() {
    vUv = uv;
    vTint = vec4(tint.rgb * tint.a, tint.a);
    vEdge = vec4(edge.rgb * edge.a, edge.a);
    vShape = shape;
    vKind = kind;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const Inputs = R"(
uniform sampler2D picture;
uniform float spread;
in vec2 vUv;
in vec4 vTint;
in vec4 vEdge;
flat in vec4 vShape;
flat in float vKind;
out vec4 color;
)";

const char* const PictureFragment = R"(
void main() {
    color = texture(picture, vUv) * vTint;
}
)";

// A sample of 0.75 with a spread of 4 lies (0.75 - 0.5) * 2 * 4 = 2 texels inside. The outline
// shows where the fill does not cover it. At a width of 0 it is forced off, or the edge colour
// would tinge the glyph's soft rim.
const char* const GlyphFragment = R"(
void main() {
    // Distance to the glyph's outline in sheet texels, positive inside.
    float inside = (texture(picture, vUv).r - 0.5) * 2.0 * spread;
    float smoothing = max(fwidth(inside) * 0.75, 0.02);
    float fill = smoothstep(-smoothing, smoothing, inside);
    float outline = vShape.x > 0.0 ? smoothstep(-smoothing, smoothing, inside + vShape.x) : 0.0;
    color = vTint * fill + vEdge * (outline - outline * fill);
}
)";

// `vShape` holds half the size, the corner radius and the blur. For half sizes (10, 5) and radius
// 2, the point (10, 0) gives `beyond` (2, -3) and distance 2 + 0 - 2 = 0, on the rim; the centre
// gives -5. A kind above 2.5 runs from the tint at the centre to the edge colour.
const char* const BoxFragment = R"(
void main() {
    // Distance to the rim of a box with rounded corners, negative inside.
    vec2 half_ = vShape.xy;
    float radius = vShape.z;
    vec2 beyond = abs(vUv) - half_ + radius;
    float distance = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float blur = max(vShape.w, max(fwidth(distance), 0.001));
    float cover = 1.0 - smoothstep(-blur * 0.5, blur * 0.5, distance);
    vec4 fill = vKind > 2.5 ? mix(vTint, vEdge, clamp(length(vUv / half_), 0.0, 1.0)) : vTint;
    color = fill * cover;
}
)";

}  // namespace

// Attributes take locations 0 to 5 in the order listed, so the list must match the `layout` lines
// of the vertex shader.
CanvasPainter::CanvasPainter()
    : _pictures(Vertex, std::string(Inputs) + PictureFragment),
      _glyphs(Vertex, std::string(Inputs) + GlyphFragment),
      _boxes(Vertex, std::string(Inputs) + BoxFragment),
      _geometry(sizeof(CanvasVertex), {{Gl::Attribute::Float, 2, offsetof(CanvasVertex, Position)},
                                       {Gl::Attribute::Float, 2, offsetof(CanvasVertex, Uv)},
                                       {Gl::Attribute::UnitByte, 4, offsetof(CanvasVertex, Tint)},
                                       {Gl::Attribute::UnitByte, 4, offsetof(CanvasVertex, Edge)},
                                       {Gl::Attribute::Float, 4, offsetof(CanvasVertex, Shape)},
                                       {Gl::Attribute::Float, 1, offsetof(CanvasVertex, Kind)}}),
      _blank(Bitmap({1, 1}, Texel(255))) {}

void CanvasPainter::Paint(const CanvasDrawing& drawing, Sprites& sprites, const Fonts* fonts, PictureTextures& pictures,
                          glm::vec2 screenSize) {
    // Returns before the uploads too: changed pages wait for the next drawing that has batches.
    if (drawing.Batches().empty()) return;
    const auto& pages = sprites.Pages();
    if (_pages.size() < pages.size()) _pages.resize(pages.size());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        Page& page = _pages[index];
        // The slot stays when its texture goes, because batches refer to pages by index.
        if (pages[index].Gone()) {
            page.Texture.reset();
            continue;
        }
        if (page.Texture && page.Revision == pages[index].Revision) continue;
        const Bitmap& colours = sprites.Colours(static_cast<int>(index));
        // Mipmapped storage cannot change its size, so a page of another size needs a new texture.
        if (!page.Texture || page.Texture->Size() != colours.Size) {
            page.Texture = std::make_unique<Gl::Texture>(colours.Size, Gl::Texture::WithMipmaps{});
        }
        page.Texture->WriteWithMipmaps(colours.Texels.data());
        page.Revision = pages[index].Revision;
        sprites.Uploaded(static_cast<int>(index));
    }
    if (fonts) {
        const GlyphSheet& sheet = fonts->Sheet();
        // The glyph sheet is not mipmapped: distances stay exact at every size the canvas uses.
        if (!_glyphSheet.Texture) {
            _glyphSheet.Texture = std::make_unique<Gl::Texture>(glm::ivec2(GlyphSheet::Side), sheet.Texels.data(),
                                                                Gl::Texture::Format::Red);
        } else if (_glyphSheet.Revision != sheet.Revision) {
            _glyphSheet.Texture->Write({0, 0}, glm::ivec2(GlyphSheet::Side), sheet.Texels.data());
        }
        _glyphSheet.Revision = sheet.Revision;
    }

    Gl::SetState(Gl::Blend::Premultiplied, Gl::Depth::Off);
    // Uniforms belong to a program, so all three are set. A program that does not use one has no
    // location for it, and GL ignores the call.
    for (const Gl::Program* program : {&_pictures, &_glyphs, &_boxes}) {
        program->Use();
        program->Set("screenSize", screenSize);
        program->Set("picture", 0);
        program->Set("spread", GlyphSheet::Spread);
    }
    _geometry.Upload(std::as_bytes(std::span(drawing.Vertices())), drawing.Indices());
    const Gl::Program* current = nullptr;
    for (const CanvasBatch& batch : drawing.Batches()) {
        const Gl::Program& program = batch.Shade == CanvasShade::Picture ? _pictures
                                     : batch.Shade == CanvasShade::Glyph ? _glyphs
                                                                         : _boxes;
        // Consecutive batches of the same kind keep the program in use.
        if (current != &program) (current = &program)->Use();
        if (batch.Shade == CanvasShade::Glyph) {
            (_glyphSheet.Texture ? *_glyphSheet.Texture : _blank).Bind(0);
        } else if (batch.Made) {
            pictures.TextureOf(batch.Made).Bind(0);
        } else if (batch.Page >= 0) {
            _pages[batch.Page].Texture->Bind(0);
        } else {
            _blank.Bind(0);
        }
        _geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

}  // namespace Platform
