#pragma once

#include <gmock/gmock.h>

#include "platform/canvas/CanvasSystem.h"
#include "platform/input/Input.h"
#include "support/platform/TestWorld.h"

namespace Platform {

/// A world with a canvas that a test fills and drives with the mouse, frame by frame.
class CanvasFixture : public testing::Test {
protected:
    /// A canvas with the given children, laid out once.
    Object& Show(const std::string& children) {
        Object& root =
            world.SpawnJson(R"({"components": {"Canvas": {}, "Element": {}}, "children": [)" + children + "]}");
        world.RunFrames();
        return root;
    }
    void Press(Vec2 point) {
        input.Press(Input::Mouse, point);
        world.RunFrames();
    }
    void Drag(Vec2 to) {
        input.Move(Input::Mouse, to);
        world.RunFrames();
    }
    void Release(Vec2 point) {
        input.Release(Input::Mouse, point);
        world.RunFrames(2);
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Tap(const Object& object) { Tap(object.Get<Element>().ScreenRect().Center()); }

    Testing::TestWorld world;
    Input& input = world.Get<Input>();
    CanvasSystem& canvas = world.Get<CanvasSystem>();
};

}  // namespace Platform
