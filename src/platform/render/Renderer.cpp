#include "platform/render/Renderer.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/render/gl/CanvasPainter.h"
#include "platform/render/gl/EdgeSmoothing.h"
#include "platform/render/gl/PictureTextures.h"
#include "platform/render/gl/ShotPainter.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Pictures that a camera draws of a subject are small, so their edges are smoothed by multisampling.
constexpr int PictureSamples = 4;
/// How far a figure may reach from the point that it stands on.
constexpr Vec3 FigureReach{2, 4, 2};

}  // namespace

struct Renderer::Device {
    ShotPainter Shots;
    PictureTextures Pictures;
    CanvasPainter Canvas;
    EdgeSmoothing Smoothing;
    /// The world is drawn into the first, then smoothed into the second, under the canvas.
    std::optional<Gl::Target> World;
    std::optional<Gl::Target> Frame;
    /// The revisions of the scenery and the lights that are baked.
    std::pair<unsigned, unsigned> Baked{0, 0};
    /// What is made anew every frame, kept with the room it took.
    Shot Made;
    Shot Overlay;
    std::vector<Sight> Sights;
};

Renderer::Renderer(World& world) : _world(world), _device(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 pixels) {
    auto& [shots, pictures, canvas, smoothing, world, frame, baked, made, overlay, sights] = *_device;
    const Stage& stage = _world.Get<Stage>();
    const Vec2 screen = _world.Settings().ScreenSize;
    if (!frame || frame->Size() != pixels) {
        world.emplace(pixels, Gl::Target::Options{.Depth = true});
        frame.emplace(pixels, Gl::Target::Options{});
    }

    if (const std::pair wanted(stage.Sceneries.Revision(), stage.Lights.Revision());
        std::exchange(baked, wanted) != wanted) {
        shots.SetScenery(stage.SolidScenery(), stage.CurrentLight());
    }

    sights.clear();
    for (const Camera* camera : stage.Cameras.Members()) {
        if (camera->DrawsWorld() || (camera->Subject() && camera->Target())) sights.push_back(camera->CurrentSight());
    }
    // Clang 14 cannot capture a structured binding; a capture of its own name for it is fine.
    _world.Get<AnimationSystem>().PoseSeen([&seen = sights](Vec3 point) {
        const Extent reach{point - FigureReach * Vec3(1, 0.5f, 1), point + FigureReach};
        return std::ranges::any_of(seen, [&](const Sight& sight) { return sight.Sees(reach); });
    });

    pictures.DropUnused();
    for (const Camera* camera : stage.Cameras.Members()) {
        if (!camera->Subject() || !camera->Target()) continue;
        stage.Shoot(*camera, made);
        shots.Paint(made, pictures.TargetOf(camera->Target(), static_cast<float>(pixels.x) / screen.x, PictureSamples));
    }

    if (const Camera* camera = stage.MainCamera()) {
        stage.Shoot(*camera, made);
        shots.Paint(made, *world);
        frame->BindResolved();
        smoothing.Apply(world->Picture(), made.InWorld ? made.Lighting.Vignette : glm::vec4(0));
    } else {
        frame->BindResolved();
        Gl::Clear({0, 0, 0, 1});
    }
    CanvasSystem& canvases = _world.Get<CanvasSystem>();
    canvas.Paint(canvases.Drawing(), canvases.GetSprites(), canvases.HasFonts() ? &canvases.GetFonts() : nullptr,
                 pictures, screen);
    stage.ShootOverlay(screen, overlay);
    shots.PaintBlended(overlay, Gl::Depth::Off);
}

void Renderer::Show(glm::ivec2 corner, glm::ivec2 windowSize) const {
    _device->Frame->Show(corner, windowSize);
}

Bitmap Renderer::Capture() const {
    return _device->Frame->Read();
}

}  // namespace Platform
