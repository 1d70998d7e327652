#include "platform/render/gl/EdgeSmoothing.h"

namespace Platform {
namespace {

constexpr std::string_view CoverVertex = R"(
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    uv = position;
    gl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view SmoothingFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 texel;
out vec4 result;
float brightness(vec2 at) { return dot(texture(source, at).rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec4 middle = texture(source, uv);
    float here = dot(middle.rgb, vec3(0.299, 0.587, 0.114));
    float up = brightness(uv + vec2(0.0, texel.y)), down = brightness(uv - vec2(0.0, texel.y));
    float right = brightness(uv + vec2(texel.x, 0.0)), left = brightness(uv - vec2(texel.x, 0.0));
    float darkest = min(here, min(min(up, down), min(left, right)));
    float brightest = max(here, max(max(up, down), max(left, right)));
    float contrast = brightest - darkest;
    if (contrast < max(0.05, brightest * 0.15)) {
        result = middle;
        return;
    }

    // An edge that runs across the rows is smoothed up or down, towards the neighbour that differs most.
    bool acrossRows = abs(up + down - 2.0 * here) >= abs(left + right - 2.0 * here);
    float towards = acrossRows ? up : right;
    float away = acrossRows ? down : left;
    vec2 side = acrossRows ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);
    if (abs(away - here) > abs(towards - here)) side = -side;
    // How far the pixel stands out from its neighbours says how much of the step it covers.
    float average = (up + down + left + right) * 0.25;
    float share = smoothstep(0.0, 1.0, clamp(abs(average - here) / contrast, 0.0, 1.0));
    result = texture(source, uv + side * (share * share * 0.75));
})";

}  // namespace

EdgeSmoothing::EdgeSmoothing()
    : _program(CoverVertex, SmoothingFragment), _cover(sizeof(glm::vec2), {{Gl::Attribute::Float, 2, 0}}) {
    const glm::vec2 corners[] = {{0, 0}, {2, 0}, {0, 2}};
    const std::uint32_t indices[] = {0, 1, 2};
    _cover.Upload(std::as_bytes(std::span(corners)), indices);
}

void EdgeSmoothing::Apply(const Gl::Texture& source) {
    Gl::SetState(Gl::Blend::Off, Gl::Depth::Off);
    _program.Use();
    _program.Set("texel", 1.0f / glm::vec2(source.Size()));
    source.Bind();
    _cover.Draw();
}

}  // namespace Platform
