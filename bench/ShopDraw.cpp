// Drawing the shop screen, and a chest opening over it with its model drawn into a picture, at the size of a small
// phone's screen.

#include <filesystem>

#include "Benchmark.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/chests/ChestViews.h"

namespace Bench {
namespace {

using namespace Game;

constexpr glm::ivec2 Pixels{540, 1169};

// The members are built in the order they stand in below, before the constructor's body runs. The
// world needs the folder's path and the renderer needs the world, so moving one changes what is
// ready for the next. They go in reverse, so the folder outlives the world that uses it.
struct Shop {
    explicit Shop(bool withChest) {
        world.OpenTab("shop");
        if (withChest) {
            ChestOpenViewData data;
            data.Settings = world.Get<GameConfigService>().Config().GetElement<ChestSettings>("rare_chest");
            data.Rewards = {{RewardType::Currency, "Gold", 150}, {RewardType::Currency, "Scrap", 15}};
            world.Get<ViewService>().ShowView<ChestOpenView>(std::move(data));
            world.RunSeconds(2);
        }
        // One draw before any measuring, so that work done only by the first draw stays out of the
        // figure.
        renderer.Draw(Pixels);
    }

    double DrawMilliseconds() {
        return FrameMilliseconds(
            [&] {
                world.Step(Testing::TestWorld::FrameTime);
                renderer.Draw(Pixels);
                // Waits for the graphics work to end; without it a frame's time could cover little
                // more than handing over the commands.
                Gl::Finish();
            },
            30, 30);
    }

    // The window's size is not the picture's: each draw is given Pixels.
    Window window{{.Title = "Bench", .Size = glm::ivec2(64, 64), .Offscreen = true}};
    Testing::TemporaryFolder folder;
    Testing::MenuWorld world{folder.Path()};
    Renderer renderer{world};
};

const Benchmark shop("shop_draw_ms", [] { return Shop(false).DrawMilliseconds(); });
const Benchmark chest("chest_open_draw_ms", [] { return Shop(true).DrawMilliseconds(); });

}  // namespace
}  // namespace Bench
