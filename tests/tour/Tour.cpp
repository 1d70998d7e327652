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

// Keeps the list of stops, draws worlds into PNG files and runs the command line. Stops add
// themselves while the program's static objects are built, so the list is full by the time main
// reads it. For each name main looks for a stop first, then a template or model, then a scene.
// Pieces and scenes, like the stops, end in Shoot, which draws whichever world the studio holds at
// that moment. StreetSides ends in a comma, so at least one more child must follow it wherever it
// is spliced in.
const char* const StreetSides = R"(
    {"name": "Street", "components": {"Scenery": [
       "box 2.4 0.16 60 pavement bevel 0.04 on 4.5 0 20 mirror",
       "box 0.12 0.04 2.4 pavement_dark repeat 42 0 0 1.4 at 4.5 0.17 -9 mirror",
       "plate 0.16 1.4 road_paint/0.7 repeat 20 0 0 2.8 at 0 0.03 -8",
       "decal Crack 2.6 2.6 #1c1c24/0.4 at -1.2 0.04 10", "decal Crack 3 3 #1c1c24/0.35 at 1.8 0.04 19",
       "decal Crack 2.2 2.2 #1c1c24/0.4 at 1 0.04 1", "decal Splat 2 1.6 #111116/0.3 at 0.8 0.04 5",
       "decal Soft 3 3 #2a241e/0.3 at -1.6 0.04 16", "patch 1.2 0.8 #3c5470/0.6 shine 1 at -1.8 0.035 3",
       "( cylinder 0.9 0.04 gear bevel 0.01 ; cylinder 0.7 0.05 gear_dark ) at 1.4 0.02 11.5",
       "plate 0.28 0.36 #e9e4d6|#d8cfb8|#c9b99a scatter 12 6 30 at 0 0.034 12",
       "rock 0.3 0.12 0.3 asphalt_dark scatter 14 9 30 on 0 0 12"]}},
    {"extends": "Building", "position": [-8.8, 0.16, 0], "rotation": [0, 90, 0]},
    {"extends": "Building", "position": [-8.8, 0.16, 6.4], "rotation": [0, 90, 0]},
    {"extends": "Building", "position": [-8.8, 0.16, 12.8], "rotation": [0, 90, 0]},
    {"extends": "Building", "position": [-8.8, 0.16, 19.2], "rotation": [0, 90, 0]},
    {"extends": "Building", "position": [8.8, 0.16, -2], "rotation": [0, -90, 0]},
    {"extends": "Building", "position": [8.8, 0.16, 4.4], "rotation": [0, -90, 0]},
    {"extends": "Building", "position": [8.8, 0.16, 10.8], "rotation": [0, -90, 0]},
    {"extends": "Building", "position": [8.8, 0.16, 17.2], "rotation": [0, -90, 0]},
    {"extends": "StreetLamp", "position": [-3.7, 0.16, 9], "rotation": [0, 90, 0]},
    {"extends": "StreetLamp", "position": [3.7, 0.16, 3], "rotation": [0, -90, 0]},)";

namespace {

using namespace Platform;

// Stops are defined at namespace scope in several files, whose order of initialisation the
// language leaves open. A static inside the function is built on the first call, whichever stop
// comes first; a plain global could be used before it exists.
std::vector<std::pair<std::string, std::function<void(Studio&)>>>& Stops() {
    static std::vector<std::pair<std::string, std::function<void(Studio&)>>> stops;
    return stops;
}

/// Time enough for every figure to be in its stride and every effect under way.
constexpr float SettlingSeconds = 1.2f;
/// The look of a piece: from the front, a little to its right and above.
constexpr Vec3 PieceView{24, 200, 0};

}  // namespace

// The object itself keeps nothing; the registry owns the name and the function. Names must differ,
// as main runs the first match.
Stop::Stop(std::string name, std::function<void(Studio&)> take) {
    Stops().emplace_back(std::move(name), std::move(take));
}

// The window is not kept. In main it is declared before the studio, so it outlives the studio and
// its last world.
Studio::Studio(Window& /*window*/, std::filesystem::path folder) : _folder(std::move(folder)) {}

Platform::WorldSettings Studio::Settings(glm::vec2 screenSize) {
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.ScreenSize = screenSize;
    return settings;
}

// Needs a world made beforehand, since it is dereferenced unchecked. Paths go to stdout and logged
// problems to stderr, so the list of pictures can be piped; a problem does not change the exit
// code.
void Studio::Shoot(const std::string& name, glm::ivec2 pixels) {
    Renderer renderer(*_world);
    // The picture's size is separate from the world's screen: by default a 1080 x 2338 screen is
    // drawn at 540 x 1169, exactly half.
    renderer.Draw(pixels);
    WritePng(renderer.Capture(), _folder / (name + ".png"));
    for (const std::string& problem : _world->Logs.TakeProblems()) fmt::print(stderr, "{}: {}\n", name, problem);
    fmt::print("{}\n", (_folder / (name + ".png")).string());
}

// Tries the piece in a square world first and measures it. If it has no extent there, a second
// world with a phone's tall screen is built and shot whole.
void Studio::ShootPiece(const std::string& address) {
    const auto place = [&](glm::vec2 screenSize) -> Object& {
        // This destroys the world before it, so an object from an earlier call of place must not
        // be touched again.
        Testing::TestWorld& world = NewWorld(screenSize);
        // Templates of the game's own components show too, as long as they need nothing that only a scene binds.
        Game::Installers::AddGameTypes(world.Types());
        world.LoadSceneNow("Studio");
        // Doubled braces are fmt's escape: "traps/Landmine" gives {"extends": "traps/Landmine"}.
        Object& piece = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address), {.Position = Vec3(0)});
        world.RunSeconds(SettlingSeconds);
        return piece;
    };
    Object* piece = &place({1080, 1080});
    bool empty = true;
    // Stays true for a piece with no visuals at all, as well as for one whose visuals are all
    // empty.
    for (const Visual* visual : piece->FindAllBelow<Visual>()) empty = empty && visual->WorldExtent().IsEmpty();
    if (empty) {
        // Nothing in the world to frame: a piece of the interface, shown on the whole screen.
        place({1080, 2338});
        return Shoot(address);
    }
    ShootFramed(*piece, address);
}

// Frames the sphere round the piece's joint extent, so a piece of any proportions fits. The piece
// must belong to the current world, and that world must have a camera.
void Studio::ShootFramed(Object& piece, const std::string& name) {
    Extent extent;
    for (const Visual* visual : piece.FindAllBelow<Visual>()) extent.Include(visual->WorldExtent());
    Testing::TestWorld& world = *_world;
    Camera* camera = world.Find<Camera>();
    // Half the box's diagonal: a size of 3 x 4 x 0 gives 2.5. The floor of 0.5 keeps the camera
    // from closing in on a tiny or empty extent.
    const float radius = std::max(Length(extent.Size()) / 2, 0.5f);
    const Quat view = EulerRotation(PieceView);
    camera->SetFieldOfView(30);
    camera->GetObject().SetRotation(view);
    // The 15 degrees are half the field of view above and must change with it. Sine, not tangent,
    // makes the view's edges touch the sphere: a radius of 2.5 puts the camera about 9.66 from the
    // centre.
    camera->GetObject().SetPosition(extent.Center() - view * WorldForward * (radius / std::sin(glm::radians(15.0f))));
    // A step of no time lets the world take in the moved camera without advancing the piece past
    // its settled pose.
    world.Step(0);
    Shoot(name, {720, 720});
}

}  // namespace Tour

// Returns 0 when all names were taken, 1 on an exception and 2 for a missing folder or unknown
// name. Pictures written before a failure stay.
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
            // The assets belong to this world, so they must be asked before ShootPiece or the next
            // NewWorld replaces it.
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
