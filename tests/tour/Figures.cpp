// Every model side by side, each in a pose of its own, to compare their sizes, outlines and colours.

#include "Tour.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"

namespace Tour {
namespace {

using namespace Platform;

const Stop lineup("figures", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld({1080, 1080});
    world.LoadSceneNow("Studio");
    // The figures, not the things they hold.
    std::vector<std::string> models = world.GetAssets().List("models");
    std::erase_if(models, [](const std::string& model) { return model.find('/') != std::string::npos; });
    const float spacing = 1.5f;
    for (size_t index = 0; index < models.size(); ++index) {
        const float x = (static_cast<float>(index) - static_cast<float>(models.size() - 1) / 2) * spacing;
        Object& model = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", models[index]),
                                        {.Position = Vec3(x, 0, 0), .Rotation = YawRotation(-x * 6)});
        if (auto* animator = model.Find<Animator>()) animator->SetFloat("Speed", index % 2 == 0 ? 0.0f : 1.0f);
    }
    world.RunSeconds(1.1f);
    Camera& camera = *world.Find<Camera>();
    // Far enough back for the whole line.
    const float back = std::max(12.5f, static_cast<float>(models.size()) * spacing * 2.1f);
    camera.GetObject().SetPosition({0, 4.2f * back / 12.5f, back});
    camera.GetObject().SetRotation(EulerRotation({14, 180, 0}));
    world.Step(0);
    studio.Shoot("figures", {900, 900});
});

}  // namespace
}  // namespace Tour
