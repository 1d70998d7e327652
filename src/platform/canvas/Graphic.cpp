/*
 * Turns images into quads and fans for the canvas's drawing list, and tests touches against them.
 * Paint and Hits choose the source in the same order: the picture, then the sprite, then a plain
 * box; Placed gives both the same rectangle for a picture or sprite. Shapes are worked out in the
 * object's own space and go through its matrix last, so the element's rectangle has to be laid out
 * first.
 */
#include "platform/canvas/Graphic.h"

#include <numbers>

#include "platform/canvas/CanvasDrawing.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/render/Picture.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

using Quad = CanvasDrawing::Quad;

Vec2 Transformed(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix * Vec4(point, 0, 1));
}

/// A quad over a rectangle of the object's space, with texture coordinates left, bottom, right, top.
Quad QuadOver(const Mat4& matrix, const Rect& area, Vec4 uv, Texel top, Texel bottom) {
    Quad quad;
    // Corners run lower left, lower right, upper right, upper left; the texture coordinates and
    // tints below must keep that order.
    quad.Corners = {Transformed(matrix, area.Min()), Transformed(matrix, {area.Max().x, area.Y}),
                    Transformed(matrix, area.Max()), Transformed(matrix, {area.X, area.Max().y})};
    quad.Uvs = {Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w), Vec2(uv.x, uv.w)};
    quad.Tints = {bottom, bottom, top, top};
    return quad;
}

Color Faded(Color color, float alpha) {
    color.A *= alpha;
    return color;
}

}  // namespace

void Graphic::OnCreate() {
    // GetElement dereferences this pointer unchecked, so painting and hit tests need the graphic
    // to be created first.
    _element = &GetObject().Get<Element>();
}

bool Graphic::Hits(Vec2 localPoint, CanvasSystem&) {
    const Rect& rect = _element->LocalRect();
    return localPoint.x >= rect.X && localPoint.y >= rect.Y && localPoint.x <= rect.Max().x &&
           localPoint.y <= rect.Max().y;
}

Rect Image::Placed(Vec2 pictureSize) const {
    const Rect& rect = GetElement().LocalRect();
    if (!_preserveAspect || pictureSize.x <= 0 || pictureSize.y <= 0) return rect;
    // The smaller ratio lets the whole picture fit: 200 by 100 in a 100 by 100 rectangle scales by
    // 0.5 to 100 by 50, centred with 25 units free above and below. The sizes divided by here are
    // above zero because of the return before.
    const float scale = std::min(rect.Width / pictureSize.x, rect.Height / pictureSize.y);
    const Vec2 size = pictureSize * scale;
    return {rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
}

void Image::Paint(CanvasDrawing& drawing, CanvasSystem& canvas, float alpha) {
    const Mat4& matrix = GetObject().Matrix();
    const Color tint = Faded(ShownTint(), alpha);
    // The bottom tint takes the state tint too, so a pressed or disabled look reaches both ends of
    // the gradient.
    const Texel top = ToTexel(tint), bottom = _bottomTint ? ToTexel(Faded(*_bottomTint * StateTint(), alpha)) : top;
    if (tint.A <= 0 && (!_bottomTint || _bottomTint->A <= 0)) return;

    if (_picture) {
        drawing.AddPicture(QuadOver(matrix, Placed(_picture->Size()), {0, 0, 1, 1}, top, bottom), _picture);
        return;
    }
    if (!_sprite.empty()) {
        const SpriteFrame& frame = canvas.GetSprites().Frame(_sprite);
        if (!frame.Present) return;
        const Rect area = Placed(frame.Size);
        if (_kind == Kind::Sliced) {
            PaintSliced(drawing, area, frame.Uv, frame.Size, tint, frame.Page);
        } else if (_kind == Kind::Filled) {
            PaintFilled(drawing, area, frame.Uv, tint, frame.Page);
        } else {
            drawing.AddSprite(QuadOver(matrix, area, frame.Uv, top, bottom), frame.Page);
        }
        return;
    }

    // A box drawn by its distance to the rim, sharp at any size.
    Rect area = GetElement().LocalRect();
    // A linear fill shortens the box itself, so its corners stay round at both ends. A width of
    // 200 at 0.25 loses 150 and keeps 50; filling from the right also moves X by 150. `length` is
    // a reference, so changing it changes `area`.
    if (_kind == Kind::Filled && _fill != Fill::Radial) {
        const bool horizontal = _fill == Fill::Horizontal;
        float& length = horizontal ? area.Width : area.Height;
        const float cut = length * (1 - _fillAmount);
        length -= cut;
        if (_fillFrom >= 0.5f) (horizontal ? area.X : area.Y) += cut;
        if (length <= 0) return;
    }
    // The quad reaches past the box to leave room for half the blur and one unit more.
    const float grow = _softness / 2 + 1;
    const Rect outer{area.X - grow, area.Y - grow, area.Width + 2 * grow, area.Height + 2 * grow};
    const Vec2 half = area.Size() / 2.0f, middle = area.Center();
    // For a box the texture coordinates carry the distance from its middle in units: 100 by 40
    // with softness 4 grows by 3 and runs from (-53, -23) to (53, 23).
    Quad quad = QuadOver(matrix, outer,
                         {outer.X - middle.x, outer.Y - middle.y, outer.Max().x - middle.x, outer.Max().y - middle.y},
                         top, bottom);
    // The radius is held to half the shorter side: a corner of 30 on a 100 by 40 box becomes 20.
    quad.Shape = {half.x, half.y, std::min({_corner, half.x, half.y}), _softness};
    quad.Kind = _edgeTint && _radial ? 3.0f : 2.0f;
    if (_edgeTint) quad.Edge = ToTexel(Faded(*_edgeTint * StateTint(), alpha));
    drawing.Add(quad);
}

void Image::PaintSliced(CanvasDrawing& drawing, const Rect& area, Vec4 uv, Vec2 texels, Color tint, int page) {
    const Mat4& matrix = GetObject().Matrix();
    const Texel texel = ToTexel(tint);
    // Edges keep their size in screen units, shrunk only where the rectangle is smaller than both together.
    Vec4 border = _border;
    // With borders of 20 and 20 in a width of 30 the factor is 0.75, so each edge gets 15 and the
    // middle column nothing. The small floor avoids dividing by zero when there is no border.
    const float fitX = std::min(1.0f, area.Width / std::max(border.x + border.z, 1e-3f));
    const float fitY = std::min(1.0f, area.Height / std::max(border.y + border.w, 1e-3f));
    const float xs[] = {area.X, area.X + border.x * fitX, area.Max().x - border.z * fitX, area.Max().x};
    const float ys[] = {area.Y, area.Y + border.y * fitY, area.Max().y - border.w * fitY, area.Max().y};
    const Vec2 perTexel((uv.z - uv.x) / texels.x, (uv.w - uv.y) / texels.y);
    // The full border is used here without the fit factor, so a tight rectangle squeezes the
    // sprite's edges and does not crop them.
    const float us[] = {uv.x, uv.x + border.x * perTexel.x, uv.z - border.z * perTexel.x, uv.z};
    const float vs[] = {uv.y, uv.y + border.y * perTexel.y, uv.w - border.w * perTexel.y, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (part.Width <= 0 || part.Height <= 0) continue;
            drawing.AddSprite(QuadOver(matrix, part, {us[column], vs[row], us[column + 1], vs[row + 1]}, texel, texel),
                              page);
        }
    }
}

void Image::PaintFilled(CanvasDrawing& drawing, const Rect& area, Vec4 uv, Color tint, int page) {
    const Mat4& matrix = GetObject().Matrix();
    const Texel texel = ToTexel(tint);
    if (_fillAmount <= 0) return;
    if (_fill != Fill::Radial) {
        // The share along one axis, from its start or from its end, of both the rectangle and the sprite.
        const int axis = _fill == Fill::Horizontal ? 0 : 1;
        const bool fromEnd = _fillFrom >= 0.5f;
        Vec2 low = area.Min(), high = area.Max();
        Vec2 uvLow(uv.x, uv.y), uvHigh(uv.z, uv.w);
        if (fromEnd) {
            // Rectangle and texture move by the same share, so the sprite is uncovered, not
            // squashed: 0 to 200 at 0.25 from the end shows 150 to 200 with the last quarter of
            // the texture.
            low[axis] = Lerp(high[axis], low[axis], _fillAmount);
            uvLow[axis] = Lerp(uvHigh[axis], uvLow[axis], _fillAmount);
        } else {
            high[axis] = Lerp(low[axis], high[axis], _fillAmount);
            uvHigh[axis] = Lerp(uvLow[axis], uvHigh[axis], _fillAmount);
        }
        const Rect part = Rect::Between(low, high);
        const Vec4 partUv(uvLow, uvHigh);
        drawing.AddSprite(QuadOver(matrix, part, partUv, texel, texel), page);
        return;
    }

    // A fan round the middle, from the starting angle as far round as the amount says, cut to the rectangle.
    constexpr int Steps = 48;
    // Room for the middle and up to 49 rim points; this holds while the fill amount is at most 1,
    // as SetFillAmount keeps it.
    std::array<Vec2, Steps + 2> points, uvs;
    const Vec2 middle = area.Center(), half = area.Size() / 2.0f;
    // A step never turns more than 7.5 degrees: an amount of 0.3 gives 14.4, rounded up to 15
    // steps of 7.2 degrees.
    const int steps = std::max(1, static_cast<int>(std::ceil(Steps * _fillAmount)));
    points[0] = Transformed(matrix, middle);
    uvs[0] = {(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
    for (int step = 0; step <= steps; ++step) {
        const float turned = _fillAmount * step / steps * 2 * std::numbers::pi_v<float>;
        const float angle = glm::radians(_fillFrom) + (_clockwise ? turned : -turned);
        // Sine goes to x and cosine to y, so 0 degrees points up and growing angles turn
        // clockwise.
        Vec2 direction(std::sin(angle), std::cos(angle));
        // Out to the rectangle's rim along that direction.
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 share = direction * 0.5f + 0.5f;
        points[step + 1] = Transformed(matrix, middle + direction * half);
        uvs[step + 1] = {Lerp(uv.x, uv.z, share.x), Lerp(uv.y, uv.w, share.y)};
    }
    drawing.AddFan(std::span(points).first(steps + 2), std::span(uvs).first(steps + 2), texel, page);
}

bool Image::Hits(Vec2 localPoint, CanvasSystem& canvas) {
    if (!Graphic::Hits(localPoint, canvas)) return false;
    // Without a threshold no texel is read, and even an image that draws nothing takes the touch.
    if (_hitAlpha <= 0) return true;
    if (_picture) {
        const Bitmap& written = _picture->Written();
        if (written.Size.x == 0) return false;
        const Rect area = Placed(_picture->Size());
        const Vec2 share = (localPoint - area.Min()) / area.Size();
        // A touch on the far rim has a share of 1, which would be texel 64 in a width of 64; the
        // clamp makes it 63.
        const glm::ivec2 texel = glm::clamp(glm::ivec2(share * Vec2(written.Size)), glm::ivec2(0), written.Size - 1);
        return written.At(texel.x, texel.y).a / 255.0f >= _hitAlpha;
    }
    // A box has no texels to ask, so its whole rectangle takes the touch, the cut corners
    // included.
    if (_sprite.empty()) return true;
    const SpriteFrame& frame = canvas.GetSprites().Frame(_sprite);
    if (!frame.Present) return false;
    const Rect area = Placed(frame.Size);
    return canvas.GetSprites().AlphaAt(frame, (localPoint - area.Min()) / area.Size()) >= _hitAlpha;
}

}  // namespace Platform
