#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/CanvasDrawing.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Sprites.h"
#include "platform/canvas/TextField.h"
#include "platform/input/Input.h"
#include "platform/reactive/Subscription.h"
#include "platform/text/Fonts.h"

namespace Platform {

class Assets;
class Canvas;
class Input;
class Scheduler;
class Scope;
class TypeTable;
class World;

/// Lays out the canvases once a frame, gathers what they draw, and hands the fingers to their controls. It needs no
/// window: layout, touches and the drawing list all work without one.
class CanvasSystem {
public:
    /// A press moves at least this far, in screen units, before it counts as a drag.
    static constexpr float DragDistance = 24;

    CanvasSystem(World& world, Scheduler& scheduler, Input& input, Assets& assets);
    ~CanvasSystem();

    /// The topmost graphic that takes a touch at that screen point, if any.
    Graphic* GraphicAt(Vec2 point);
    /// Whether a touch there would land on the canvas.
    bool IsOverElement(Vec2 point) { return GraphicAt(point) != nullptr; }

    /// Lays the canvases out now; the world does this once a frame.
    void LayOut();
    /// What the canvases draw, as of the last layout.
    const CanvasDrawing& Drawing() const { return _drawing; }
    Sprites& GetSprites() { return _sprites; }
    /// Starts the font library at first need.
    Fonts& GetFonts();
    bool HasFonts() const { return _fonts != nullptr; }

    /// The field that takes typing, if any.
    TextField* Focused() const { return _focused.Get(); }
    void Focus(TextField* field);

    /// Closes the open drop-down when a finger comes down elsewhere.
    void OpenDropDown(DropDown* dropDown) { _openDropDown = dropDown; }

    /// The root object of the canvas that an object lies in.
    Object* CanvasRootOf(const Object& object) const;

private:
    friend Canvas;

    struct Held {
        int FingerId;
        Handle<Touchable> Owner;
        Pointer State;
        bool Dragging = false;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Arrange(Object& object, const Rect& parentRect);
    void Paint(Object& object, float alpha);
    Graphic* Hit(Object& object, Vec2 point);
    void HandleFingers();
    void Press(const Touch& touch);
    void Wheel();
    void Type();

    World& _world;
    Input& _input;
    Sprites _sprites;
    std::unique_ptr<Fonts> _fonts;
    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _ordered;
    CanvasDrawing _drawing;
    std::vector<Held> _held;
    Handle<TextField> _focused;
    Handle<DropDown> _openDropDown;
    bool _lookingForUnseen = false;
    Subscriptions _subscriptions;
};

/// Gives a world the input, the canvas and the canvas's components.
void AddCanvas(Scope& systems, TypeTable& types);

}  // namespace Platform
