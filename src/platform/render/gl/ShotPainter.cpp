/*
 * Paints a shot in a fixed order: shadows of moving things when it is in the world, opaque moving
 * meshes, scenery, translucent meshes, then blended triangles. The strings are pieces of shader
 * source that the constructor joins into five programs, four of them lit. UseLighting hands a lit
 * program the camera, light and shadow data, and DrawMoving gathers meshes into batches before
 * drawing them. The buffers for moving and blended triangles are shared between passes, so each
 * pass refills them before it draws.
 */
#include "platform/render/gl/ShotPainter.h"

#include <algorithm>
#include <string>

#include "platform/render/shapes/Stamp.h"

namespace Platform {
namespace {

// The locations follow the attribute order in SolidGeometry's constructor. These strings are
// joined at start-up in order of definition, so a piece has to stand above the strings built from
// it.
const std::string SolidInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
uniform mat4 worldToClip;
uniform vec2 slant;
// Where the sun's ray ends, and the height; taken a little off the surface, so that nothing shades itself.
vec3 shadowPoint(vec3 n) {
    vec3 lifted = position + n * vec3(0.2, 0.0, 0.2);
    return vec3(lifted.xz + slant * lifted.y, position.y);
}
)";

// An upward normal takes the full sky colour, a downward one 0.2 sky and 0.8 bounce. Sunlight
// reaches slightly past the edge, to a dot product of about -0.11. Five squarings raise the
// highlight to the 32nd power.
const std::string Lights = R"(
uniform vec3 toSun, sun, sky, bounce, rim, eye;
vec3 fill(vec3 n) { return mix(bounce, sky, n.y * 0.4 + 0.6); }
float sunlit(vec3 n) { return clamp(dot(n, toSun) * 1.05 + 0.12, 0.0, 1.0); }
float glint(vec3 n, vec3 toEye) {
    float facing = max(dot(n, normalize(toSun + toEye)), 0.0);
    facing *= facing; facing *= facing; facing *= facing; facing *= facing;
    return facing * facing;
}
)";

// A baked shadow falls only on points below the height in baked.g: it starts 0.1 below and is full
// at 0.3 below, which keeps tops of casters lit. The larger of the baked and moving shadow counts,
// so overlapping ones do not darken twice. The low factor reaches 0 at a height of about 0.6.
const std::string Shading = R"(
uniform sampler2D bakedMap, movingMap;
uniform vec4 bakedPlacing, movingPlacing;
uniform float grounded;
out vec4 result;
vec3 shaded(vec3 ambient, vec3 direct, vec3 point, float grain, float glow) {
    vec4 baked = texture(bakedMap, point.xy * bakedPlacing.xy + bakedPlacing.zw);
#ifdef ABOVE_MOVING_SHADOWS
    float moving = 0.0;
#else
    float moving = texture(movingMap, point.xy * movingPlacing.xy + movingPlacing.zw).r;
#endif
    // Moving shadows and contact darkening fade out by MergedScenery::MovingShadowTop.
    float low = clamp(1.15 - point.z * 1.9, 0.0, 1.0) * grounded * (1.0 - glow);
    float shade = max(baked.r * clamp((baked.g * 8.0 - point.z) * 5.0 - 0.5, 0.0, 1.0), moving * low);
    vec3 lit = (ambient + direct * (1.0 - shade)) * (1.0 - (baked.b * 0.42 + moving * 0.1) * low);
    return lit * (1.0 + (baked.a - 0.5) * grain);
}
)";

// Scenery covers the screen, so it is lit at its corners and each pixel only adds the shadows; faces too high for
// moving shadows do not look them up.
const std::string SceneryVertex = SolidInputs + Lights + R"(
out vec4 ambient, direct;
out vec3 point;
void main() {
    vec3 n = normalize(normal);
    float upright = 1.0 - max(n.y, 0.0);
    vec3 matte = color.rgb * (1.0 - finish.x) * (1.0 - 0.2 * upright * clamp(1.0 - position.y, 0.0, 1.0));
    ambient = vec4(matte * fill(n) + color.rgb * finish.x * 1.08, finish.z * 0.5);
    direct = vec4(sun * (matte * sunlit(n) + finish.y * glint(n, normalize(eye - position))), finish.x);
    point = shadowPoint(n);
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// The spare alpha channels carry numbers from the vertex shader: ambient.a is the strength of the
// grain, direct.a the glow.
const std::string SceneryFragment = Shading + R"(
in vec4 ambient, direct;
in vec3 point;
void main() { result = vec4(shaded(ambient.rgb, direct.rgb, point, ambient.a, direct.a), 1.0); })";

const std::string FigureVertex = SolidInputs + R"(
out vec4 paint, facing, point;
void main() {
    vec3 n = normalize(normal);
    paint = color;
    facing = vec4(n, finish.x);
    point = vec4(shadowPoint(n), finish.y);
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// Figures are lit per pixel. The colour is limited to 1 before it is multiplied by alpha, as
// premultiplied blending expects; otherwise overbright light would shine through a faint figure.
const std::string FigureFragment = Lights + Shading + R"(
uniform vec3 toEye;
in vec4 paint, facing, point;
void main() {
    vec3 n = normalize(facing.xyz);
    float glow = facing.w;
    float front = max(dot(n, toEye), 0.0);
    float edge = (1.0 - front) * (1.0 - front) * (1.0 - front);
    vec3 matte = paint.rgb * (1.0 - glow) * (1.0 - 0.18 * grounded * clamp(1.0 - point.z * 0.7, 0.0, 1.0));
    vec3 ambient = matte * (fill(n) + front * 0.14) + paint.rgb * glow * 1.08;
    ambient += rim * edge * clamp(n.y * 0.7 + 0.5, 0.0, 1.0) * (1.0 - glow);
    vec3 direct = sun * (matte * sunlit(n) + point.w * glint(n, toEye));
    result = vec4(min(shaded(ambient, direct, point.xyz, 0.0, glow), 1.0), 1.0) * paint.a;
})";

constexpr std::string_view BlendedVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 paint;
void main() {
    place = uv;
    paint = color;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view BlendedFragment = R"(
in vec2 place;
in vec4 paint;
uniform sampler2D stamps;
out vec4 result;
void main() { result = texture(stamps, place) * paint; })";

}  // namespace

// The define has to come before the fragment source, because the preprocessor reads from the top.
// The attributes of the blended geometry match locations 0 to 2 in BlendedVertexSource.
ShotPainter::ShotPainter()
    : _sceneryLighting(SceneryVertex, SceneryFragment),
      _highSceneryLighting(SceneryVertex, "#define ABOVE_MOVING_SHADOWS\n" + SceneryFragment),
      _figureLighting(FigureVertex, FigureFragment),
      _highFigureLighting(FigureVertex, "#define ABOVE_MOVING_SHADOWS\n" + FigureFragment),
      _blending(BlendedVertexSource, BlendedFragment),
      _stamps(PaintStampSheet()),
      _blendedGeometry(sizeof(BlendedVertex), {{Gl::Attribute::Float, 3, offsetof(BlendedVertex, Position)},
                                               {Gl::Attribute::Float, 2, offsetof(BlendedVertex, Uv)},
                                               {Gl::Attribute::UnitByte, 4, offsetof(BlendedVertex, Color)}}) {}

void ShotPainter::SetScenery(std::span<const PlacedMesh> meshes, const Light& light) {
    _scenery.Rebuild(meshes);
    // Bake reads the merged scenery, so Rebuild has to run first.
    _shadows.Bake(_scenery, light);
}

void ShotPainter::Paint(const Shot& shot, const Gl::Target& target) {
    // Done before the target is bound, so that the clear and all later drawing go to the target.
    if (shot.InWorld) _shadows.DrawMoving(shot);
    target.Bind();
    Gl::Clear(shot.Background);

    Gl::SetState(Gl::Blend::Off, Gl::Depth::TestAndWrite, true);
    DrawMoving(shot, false);
    if (shot.InWorld) {
        UseLighting(_highSceneryLighting, shot);
        _scenery.Draw(shot.From, MergedScenery::Part::High);
        UseLighting(_sceneryLighting, shot);
        _scenery.Draw(shot.From, MergedScenery::Part::Low);
    }

    Gl::SetState(Gl::Blend::Premultiplied, Gl::Depth::TestAndWrite);
    // Use() is enough here: the opaque DrawMoving call above has already set this program's
    // uniforms for the shot, and GL keeps them with the program. Translucent meshes are not sorted
    // and are drawn in the order of shot.Meshes.
    _figureLighting.Use();
    DrawMoving(shot, true);

    // Blended triangles are tested against the depth of everything solid but do not write their
    // own, so they cannot cut each other off.
    PaintBlended(shot, Gl::Depth::Test);
    target.Resolve();
}

// Sets its own state, program, matrix and texture, so it also works without a Paint call before
// it.
void ShotPainter::PaintBlended(const Shot& shot, Gl::Depth depth) {
    Gl::SetState(Gl::Blend::Premultiplied, depth);
    _blending.Use();
    _blending.Set("worldToClip", shot.From.WorldToClip());
    _stamps.Bind();
    _blendedGeometry.Upload(std::as_bytes(std::span(shot.Blended.Vertices)), shot.Blended.Indices);
    _blendedGeometry.Draw();
}

void ShotPainter::UseLighting(const Gl::Program& program, const Shot& shot) const {
    const Light& light = shot.Lighting;
    program.Use();
    program.Set("worldToClip", shot.From.WorldToClip());
    program.Set("eye", shot.From.Eye());
    // One direction for the whole picture, read by the figure shaders; the scenery shader works
    // out its own from the eye position at each vertex.
    program.Set("toEye", -shot.From.Forward());
    program.Set("toSun", light.ToSun);
    program.Set("sun", light.Sun);
    program.Set("sky", light.Sky);
    program.Set("bounce", light.Bounce);
    program.Set("rim", light.Rim);
    program.Set("grounded", shot.InWorld ? 1.0f : 0.0f);
    _shadows.Supply(program, shot);
}

void ShotPainter::DrawMoving(const Shot& shot, bool translucent) {
    // Clearing a vector keeps its memory, so later frames seldom allocate.
    _batch.Collected().Clear();
    _highBatch.Collected().Clear();
    _order.clear();
    const glm::vec3 forward = shot.From.Forward();
    for (const PlacedMesh& mesh : shot.Meshes) {
        // The tint's alpha puts a mesh in one of the two passes. The eye's own distance is not
        // subtracted, as it would shift all values equally and leave the order unchanged.
        if ((mesh.Tint.a < 1) == translucent) _order.emplace_back(dot(glm::vec3(mesh.Transform[3]), forward), &mesh);
    }
    // Near to far, so that whatever a nearer figure hides fails the depth test before it is shaded.
    if (!translucent) std::ranges::sort(_order, {}, &std::pair<float, const PlacedMesh*>::first);
    // Opaque faces too high for moving shadows are drawn first, by a program that does not look them up.
    SolidBatch* high = translucent ? nullptr : &_highBatch;
    for (const auto& [distance, mesh] : _order)
        _batch.Add(*mesh, shot.From.ViewPoint(), high, MergedScenery::MovingShadowTop);
    // The opaque pass ends with _figureLighting in use for the draw below; for the translucent
    // pass Paint has already selected it.
    if (high) {
        UseLighting(_highFigureLighting, shot);
        _highGeometry.Upload(_highBatch.Collected());
        _highGeometry.Draw();
        UseLighting(_figureLighting, shot);
    }
    _movingGeometry.Upload(_batch.Collected());
    _movingGeometry.Draw();
}

}  // namespace Platform
