// Writes PNGs without a display: screenshots DIR [NAME...]. A name is a stop of the tour, a model, a template or a
// scene; without names the whole tour is taken.

#include "Tour.h"

#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "app/SceneInstallers.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Visual.h"

namespace Tour {
namespace {

using namespace Platform;

std::vector<std::pair<std::string, std::function<void(Studio&)>>>& Stops() {
    static std::vector<std::pair<std::string, std::function<void(Studio&)>>> stops;
    return stops;
}

/// Time enough for every figure to be in its stride and every effect under way.
constexpr float SettlingSeconds = 1.2f;
/// The look of a piece: from the front, a little to its right and above.
constexpr Vec3 PieceView{24, 200, 0};

}  // namespace

Stop::Stop(std::string name, std::function<void(Studio&)> take) {
    Stops().emplace_back(std::move(name), std::move(take));
}

Studio::Studio(Window& /*window*/, std::filesystem::path folder) : _folder(std::move(folder)) {}

Platform::WorldSettings Studio::Settings(glm::vec2 screenSize) {
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.ScreenSize = screenSize;
    return settings;
}

void Studio::Shoot(const std::string& name, glm::ivec2 pixels) {
    Renderer renderer(*_world);
    renderer.Draw(pixels);
    WritePng(renderer.Capture(), _folder / (name + ".png"));
    for (const std::string& problem : _world->Logs.TakeProblems()) fmt::print(stderr, "{}: {}\n", name, problem);
    fmt::print("{}\n", (_folder / (name + ".png")).string());
}

void Studio::ShootPiece(const std::string& address) {
    const auto place = [&](glm::vec2 screenSize) -> Object& {
        Testing::TestWorld& world = NewWorld(screenSize);
        // Templates of the game's own components show too, as long as they need nothing that only a scene binds.
        Game::Installers::AddGameTypes(world.Types());
        world.LoadSceneNow("Studio");
        Object& piece = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address), {.Position = Vec3(0)});
        world.RunSeconds(SettlingSeconds);
        return piece;
    };
    Object* piece = &place({1080, 1080});
    bool empty = true;
    for (const Visual* visual : piece->FindAllBelow<Visual>()) empty = empty && visual->WorldExtent().IsEmpty();
    if (empty) {
        // Nothing in the world to frame: a piece of the interface, shown on the whole screen.
        place({1080, 2338});
        return Shoot(address);
    }
    ShootFramed(*piece, address);
}

void Studio::ShootFramed(Object& piece, const std::string& name) {
    Extent extent;
    for (const Visual* visual : piece.FindAllBelow<Visual>()) extent.Include(visual->WorldExtent());
    Testing::TestWorld& world = *_world;
    Camera* camera = world.Find<Camera>();
    const float radius = std::max(Length(extent.Size()) / 2, 0.5f);
    const Quat view = EulerRotation(PieceView);
    camera->SetFieldOfView(30);
    camera->GetObject().SetRotation(view);
    camera->GetObject().SetPosition(extent.Center() - view * WorldForward * (radius / std::sin(glm::radians(15.0f))));
    world.Step(0);
    Shoot(name, {720, 720});
}

}  // namespace Tour

int main(int argc, char** argv) {
    using namespace Tour;
    if (argc < 2) {
        std::fputs("Writes PNGs without a display: screenshots DIR [NAME...]\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        Platform::Window window({.Title = "Tour", .Size = glm::ivec2(64, 64), .Offscreen = true});
        Studio studio(window, folder);

        std::vector<std::string> names(argv + 2, argv + argc);
        if (names.empty()) {
            for (const auto& [name, take] : Stops()) names.push_back(name);
        }
        for (const std::string& name : names) {
            const auto stop =
                std::ranges::find(Stops(), name, &std::pair<std::string, std::function<void(Studio&)>>::first);
            if (stop != Stops().end()) {
                stop->second(studio);
                continue;
            }
            Platform::Assets& assets = studio.NewWorld().GetAssets();
            if (assets.Has("templates", name) || assets.Has("models", name)) {
                studio.ShootPiece(name);
            } else if (assets.Has("scenes", name)) {
                Testing::TestWorld& world = studio.NewWorld();
                world.LoadSceneNow(name);
                world.RunSeconds(SettlingSeconds);
                studio.Shoot(name);
            } else {
                fmt::print(stderr, "'{}' is neither a stop of the tour nor a model, template or scene\n", name);
                return 2;
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
