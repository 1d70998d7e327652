/*
 * Works out sizes and places for the children of a canvas element. Stack measures the children
 * that take part, then hangs each from its upper left corner; FitToContent answers what size an
 * element needs around its content. The two call each other: a stack asks a child's FitToContent
 * for its size, and that may ask a nested stack for its ContentSize, on down the tree. Measuring
 * returns plain values, while Arrange writes to the children. The y axis points up, so going down
 * means a smaller y.
 */
#include "platform/canvas/Layout.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

template <class Visit>
void ForEachLaidChild(const Object& object, Visit&& visit) {
    // Children that are switched off, have no Element or ignore layout are passed over, so they
    // leave no gap and take no grid cell.
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        Object& child = object.Child(index);
        if (!child.IsSwitchedOn()) continue;
        if (Element* element = child.Find<Element>(); element && !element->IgnoresLayout()) visit(*element);
    }
}

}  // namespace

Rect Stack::Inner(const Rect& rect) const {
    // The lower edge moves by the bottom padding, w, since y counts upwards.
    return {rect.X + _padding.x, rect.Y + _padding.w, rect.Width - _padding.x - _padding.z,
            rect.Height - _padding.y - _padding.w};
}

Vec2 Stack::SizeOf(const Element& child, Vec2 room) const {
    Vec2 size = child.SizeDelta();
    if (_fitChildren && _direction == Direction::Column) size.x = room.x;
    if (_fitChildren && _direction == Direction::Row) size.y = room.y;
    const FitToContent* fit = child.GetObject().Find<FitToContent>();
    return fit ? fit->Fitted(size) : size;
}

Vec2 Stack::ContentSize() const {
    const Vec2 padding(_padding.x + _padding.z, _padding.y + _padding.w);
    const Element* own = GetObject().Find<Element>();
    const Vec2 room = own ? Inner(own->LocalRect()).Size() : Vec2(0);
    int count = 0;
    Vec2 total(0);
    ForEachLaidChild(GetObject(), [&](const Element& child) {
        const Vec2 size = SizeOf(child, room);
        if (_direction == Direction::Row) {
            total = {total.x + size.x, std::max(total.y, size.y)};
        } else if (_direction == Direction::Column) {
            total = {std::max(total.x, size.x), total.y + size.y};
        }
        ++count;
    });
    if (_direction == Direction::Grid) {
        const int columns = std::max(_columns, 1);
        // Rounds up, so a part-filled row counts whole: 5 children in 2 columns give (5 + 1) / 2 =
        // 3 rows. With cells of 100 and a spacing of 10 the block is 210 by 320.
        const int rows = (count + columns - 1) / columns;
        total = {columns * _cell.x + (columns - 1) * _spacing, rows * _cell.y + std::max(rows - 1, 0) * _spacing};
    } else if (count > 1) {
        (_direction == Direction::Row ? total.x : total.y) += (count - 1) * _spacing;
    }
    return total + padding;
}

void Stack::Arrange(const Rect& rect) const {
    // Inside the padding, in the stack's own space.
    const Rect inner = Inner(rect);
    const Vec2 content = ContentSize() - Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
    const Vec2 room = inner.Size() - content;
    // The block's upper left corner.
    const Vec2 start(inner.X + room.x * _align.x, inner.Max().y - room.y * (1 - _align.y));
    int index = 0;
    float along = 0;
    ForEachLaidChild(GetObject(), [&](Element& child) {
        Vec2 size = SizeOf(child, inner.Size());
        Vec2 corner;  // The child's upper left corner.
        if (_direction == Direction::Grid) {
            const int columns = std::max(_columns, 1);
            const int column = index % columns, row = index / columns;
            size = _cell;
            corner = start + Vec2(column * (_cell.x + _spacing), -row * (_cell.y + _spacing));
        } else if (_direction == Direction::Row) {
            if (_fitChildren) size.y = inner.Height;
            // Reversed, the first child ends at the block's right edge. Children 100 and 120 wide
            // with a spacing of 10 make a content of 230, and they start at 130 and 0.
            const float x = _reversed ? start.x + content.x - along - size.x : start.x + along;
            corner = {x, _fitChildren ? inner.Max().y : start.y - (content.y - size.y) * (1 - _align.y)};
            along += size.x + _spacing;
        } else {
            if (_fitChildren) size.x = inner.Width;
            const float y = _reversed ? start.y - content.y + along + size.y : start.y - along;
            corner = {_fitChildren ? inner.X : start.x + (content.x - size.x) * _align.x, y};
            along += size.y + _spacing;
        }
        // Hung from the stack's upper left corner, which holds even where the stack has no size.
        child.SetAnchor({0, 1});
        child.SetSize(size);
        // Turns the upper left corner into the pivot's position relative to the anchor: a pivot of
        // (0.5, 0.5) on a 100 by 40 child adds (50, -20).
        child.SetPosition(corner - Vec2(rect.X, rect.Max().y) +
                          Vec2(child.Pivot().x * size.x, (child.Pivot().y - 1) * size.y));
        ++index;
    });
}

Vec2 FitToContent::Fitted(Vec2 size) const {
    CanvasSystem& canvas = GetWorld().Get<CanvasSystem>();
    Vec2 content = size;
    if (const Stack* stack = GetObject().Find<Stack>()) {
        content = stack->ContentSize();
    } else if (Label* label = GetObject().Find<Label>()) {
        content = label->Measure(canvas, _width ? 0 : size.x);
    } else {
        // The room that the children need: a text below it is measured at the width that it gets.
        const Element* own = GetObject().Find<Element>();
        // An element anchored across its parent has a size delta that is a difference and not a
        // length, so its real width is used.
        const float width = own && own->AnchorMin().x != own->AnchorMax().x ? own->Size().x : size.x;
        content = Vec2(0);
        ForEachLaidChild(GetObject(), [&](const Element& child) {
            const Vec2 delta = child.SizeDelta();
            const glm::bvec2 spans = glm::notEqual(child.AnchorMin(), child.AnchorMax());
            Vec2 wanted = delta;
            if (Label* label = child.GetObject().Find<Label>()) {
                // With a width of 300 and a delta of -20, a spanning label is measured at 280, and
                // a text 200 wide then asks the element for 220. A spanning child with neither a
                // label nor a fit asks for 0.
                wanted = label->Measure(canvas, _width ? 0 : (spans.x ? width + delta.x : delta.x));
            } else if (const FitToContent* fit = child.GetObject().Find<FitToContent>()) {
                wanted = fit->Fitted(delta);
            }
            // A child that spans the element gets its length less what it takes off.
            content = glm::max(content,
                               Vec2(spans.x ? wanted.x - delta.x : wanted.x, spans.y ? wanted.y - delta.y : wanted.y));
        });
    }
    return {_width ? content.x : size.x, _height ? content.y : size.y};
}

}  // namespace Platform
