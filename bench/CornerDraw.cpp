// Drawing the first land's street corner with thirty figures on it, at the size of a small phone's screen.

#include <algorithm>
#include <limits>

#include "Benchmark.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "support/platform/TestWorld.h"

namespace Bench {
namespace {

using namespace Platform;

constexpr glm::ivec2 Pixels{540, 1169};
constexpr int Figures = 30;

// Each benchmark below builds a Corner of its own, so loading and spawning stay outside what is
// timed or counted.
struct Corner {
    Corner() {
        world.LoadSceneNow("Showcase_Outskirts");
        const char* kinds[] = {"ZombieClaws", "ZombieGunner", "ZombieClaws", "ZombieOfficer"};
        // Counts on from the animators the scene already has, so the total reaches 30 and nothing
        // is added if it has that many. Rows hold five: index 7 is a ZombieOfficer at x = 2 * 0.9
        // - 1.8 = 0 and z = 3 + 1 * 1.6 = 4.6, turned by 180 + 19 degrees.
        for (int index = static_cast<int>(world.FindAll<Animator>().size()); index < Figures; ++index) {
            const Vec3 place(static_cast<float>(index % 5) * 0.9f - 1.8f, 0,
                             3.0f + static_cast<float>(index / 5) * 1.6f);
            world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", kinds[index % 4]),
                            {.Position = place, .Rotation = YawRotation(180.0f + static_cast<float>(index * 7 % 30))});
        }
        for (Animator* animator : world.FindAll<Animator>()) animator->SetFloat("Speed", 1);
        world.RunSeconds(0.5f);
        // The first picture also merges the scenery and bakes its shadows.
        renderer.Draw(Pixels);
    }

    /// The mean time of drawing alone, from the quietest of several stretches; the world steps between frames.
    double DrawMilliseconds() {
        // The step runs before the timer starts. Finish is inside the timed part, so that drawing
        // still queued counts towards the frame.
        const auto draw = [&] {
            world.Step(Testing::TestWorld::FrameTime);
            return Milliseconds([&] {
                renderer.Draw(Pixels);
                Gl::Finish();
            });
        };
        // These 30 frames are played and their times thrown away.
        for (int frame = 0; frame < 30; ++frame) draw();
        double quietest = std::numeric_limits<double>::max();
        constexpr int Stretches = 8, FramesPerStretch = 30;
        for (int stretch = 0; stretch < Stretches; ++stretch) {
            double total = 0;
            for (int frame = 0; frame < FramesPerStretch; ++frame) total += draw();
            // Each stretch gives a mean of 30 draws, and the smallest of the eight means is kept.
            quietest = std::min(quietest, total / FramesPerStretch);
        }
        return quietest;
    }

    // Gl::Drawn gives running totals, so one frame's share is the difference between two readings.
    // The first is taken after the step, which leaves only the drawing between them.
    Gl::Totals OneFrame() {
        world.Step(Testing::TestWorld::FrameTime);
        const Gl::Totals before = Gl::Drawn();
        renderer.Draw(Pixels);
        Gl::Finish();
        const Gl::Totals after = Gl::Drawn();
        return {after.DrawCalls - before.DrawCalls, after.Triangles - before.Triangles};
    }

    // Members are built in this order and destroyed in reverse: the renderer takes the world, so
    // it must come after it.
    Window window{{.Title = "Bench", .Size = glm::ivec2(64, 64), .Offscreen = true}};
    Testing::TestWorld world;
    Renderer renderer{world};
};

const Benchmark drawMs("corner_draw_ms", [] { return Corner().DrawMilliseconds(); });
const Benchmark drawCalls("corner_draw_calls", [] { return static_cast<double>(Corner().OneFrame().DrawCalls); });
const Benchmark triangles("corner_triangles", [] { return static_cast<double>(Corner().OneFrame().Triangles); });

}  // namespace
}  // namespace Bench
