#pragma once

#include "platform/canvas/Element.h"

namespace Platform {

/// Lines up the active children of its element one after another: in a row, in a column, or in a grid of cells.
class Stack : public Component {
public:
    enum class Direction { Row, Column, Grid };
    NESTED_ENUM_NAMES(Direction, Row, Column, Grid);

    /// Places the children in the element's rectangle, which lies in its own space.
    void Arrange(const Rect& rect) const;
    /// The size that holds all children, padding included.
    Vec2 ContentSize() const;

    FIELDS(Stack, (Component), _direction, _spacing, _padding, _align, _fitChildren, _cell, _columns, _reversed);

private:
    /// The size of a child as the stack sees it: fitted to its content where it has a `FitToContent`, and across
    /// the whole stack when it fits its children.
    Vec2 SizeOf(const Element& child, Vec2 room) const;
    /// The room inside the padding.
    Rect Inner(const Rect& rect) const;

    Direction _direction = Direction::Column;
    float _spacing = 0;
    /// Left, top, right and bottom.
    Vec4 _padding{0};
    /// Where the children sit as a block when they take up less room than there is: (0, 1) is the upper left.
    Vec2 _align{0, 1};
    /// Stretches every child across the stack: to its width in a column, to its height in a row.
    bool _fitChildren = false;
    Vec2 _cell{100};
    int _columns = 1;
    /// Rows from right to left, columns from the bottom up.
    bool _reversed = false;
};

/// Sizes its element to its content: the text of its label, the children of its stack, or else the room that its
/// children need, texts below it measured at the width that they get.
class FitToContent : public Component {
public:
    /// What its element's size becomes, given the width that a wrapped text would have.
    Vec2 Fitted(Vec2 size) const;

    FIELDS(FitToContent, (Component), _width, _height);

private:
    bool _width = false;
    bool _height = true;
};

}  // namespace Platform
