/*
 * Builds a mesh from lines of text. Each line is parsed into a shape, Add works out where its
 * copies go, and AddCopy either descends into a group or named shape or lets AddFigure append
 * triangles, bounds and shadow casters. A Setting carries the transform, style, colour swaps,
 * shade and depth down this recursion. Randomness comes from seeds passed along with it, so the
 * order in which dice are drawn is part of the result.
 */
#include "platform/render/shapes/MeshBuilder.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/shapes/Noise.h"
#include "platform/render/shapes/ShapeSurface.h"

namespace Platform {
namespace {

using glm::mat4;
using glm::vec3;
using glm::vec4;
using Kind = Shape::Kind;

// The outermost shapes have depth 0, so depth 16 still builds and 17 throws. This is what stops a
// shape that refers to itself.
constexpr int DeepestNesting = 16;

// Gives at least one part, even for empty text. The parts are views and live only as long as the
// text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

/// Removes a trailing `mark` and number from `text` and gives that number, or 1.
float TakeFactor(std::string_view& text, char mark) {
    const std::size_t at = text.rfind(mark);
    float factor = 1;
    const char* end = text.data() + text.size();
    // The mark and number are cut off only if the number runs to the very end of the text.
    if (at != text.npos && std::from_chars(text.data() + at + 1, end, factor).ptr == end) text = text.substr(0, at);
    return factor;
}

/// Reads a palette name or a hexadecimal colour, optionally followed by `*brightness` and `/alpha`.
vec4 ColorOf(std::string_view text, const ShapeVocabulary& vocabulary, const ColorSwaps& swaps) {
    // Alpha is written last, so it has to be taken first: "red*0.5/0.8" gives 0.8, then 0.5, and
    // leaves "red".
    const float alpha = TakeFactor(text, '/');
    const vec4 factor(vec3(TakeFactor(text, '*')), alpha);
    if (const auto swap = swaps.find(std::string(text)); swap != swaps.end()) {
        // The replacement is looked up without swaps, so two colours can trade places without an
        // endless loop. The factors written at the original name still apply.
        return ColorOf(swap->second, vocabulary, {}) * factor;
    }
    const std::optional<Color> color = text.starts_with('#') ? ParseColor(text) : vocabulary.FindColor(text);
    if (!color) throw std::runtime_error(fmt::format("'{}' is neither a colour nor a known word", text));
    return ToVector(*color) * factor;
}

// Needs at least one stop, which StopsOf guarantees. With three stops, 0.75 lands at place 1.5,
// halfway between the second and the third.
vec4 Sample(const std::vector<vec4>& stops, float along) {
    const float place = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto stop = static_cast<std::size_t>(place);
    return stop + 1 < stops.size() ? mix(stops[stop], stops[stop + 1], place - static_cast<float>(stop)) : stops.back();
}

mat4 Moved(vec3 offset) {
    return translate(mat4(1), offset);
}

mat4 Scaled(vec3 scale) {
    return glm::scale(mat4(1), scale);
}

mat4 Turned(float degrees, vec3 axis) {
    return degrees == 0 ? mat4(1) : rotate(mat4(1), glm::radians(degrees), axis);
}

/// Equal on every machine, unlike the standard library's hash.
std::uint32_t SeedOf(std::string_view text) {
    std::uint32_t seed = 2166136261u;
    // The cast gives the same seed whether char is signed or not.
    for (const char letter : text) seed = (seed ^ static_cast<unsigned char>(letter)) * 16777619u;
    return seed;
}

// Gives one matrix per copy; except when scattering, the first leaves the shape where it is. A
// count of 2.5 makes three copies, for steps 0, 1 and 2.
std::vector<mat4> StepsOf(const Shape::Copies& copies, Dice& dice) {
    using enum Shape::Copies::Kind;
    if (copies.Pattern == Mirror) return {mat4(1), Scaled({-1, 1, 1})};
    if (copies.Pattern == MirrorZ) return {mat4(1), Scaled({1, 1, -1})};

    const std::vector<float>& numbers = copies.Numbers;
    std::vector<mat4> steps;
    for (float step = 0; step < numbers[0]; ++step) {
        if (copies.Pattern == Repeat) {
            steps.push_back(Moved(vec3(numbers[1], numbers[2], numbers[3]) * step));
        } else if (copies.Pattern == Around) {
            // Without an angle the copies share the full circle: six stand 60 degrees apart.
            steps.push_back(Turned(step * (numbers.size() > 1 ? numbers[1] : 360 / numbers[0]), {0, 1, 0}));
        } else {
            // Three numbers are count, x and z; four are count, x, y and z. The braces below fix
            // the order of the dice draws from left to right, which parentheses would not.
            const vec3 half = vec3(numbers[1], numbers.size() > 3 ? numbers[2] : 0, numbers.back()) / 2.0f;
            steps.push_back(Moved({dice.Around(half.x), dice.Around(half.y), dice.Around(half.z)}));
        }
    }
    return steps;
}

/// Where a shape is being built and what it inherits there.
struct Setting {
    mat4 Transform{1};
    Shape::Style Style;
    ColorSwaps Swaps;
    float Shade = 1;
    int Depth = 0;
};

class Builder {
public:
    explicit Builder(const ShapeVocabulary& vocabulary) : _vocabulary(vocabulary) {}

    void AddLines(std::span<const std::string> lines, const Setting& setting, std::uint32_t seed) {
        for (const std::string& line : lines) {
            try {
                // Parsed lines are remembered by address, so a shape used often is parsed once.
                // The strings must not move or change while the builder lives.
                auto parsed = _parsed.find(&line);
                if (parsed == _parsed.end()) parsed = _parsed.emplace(&line, Shape::Parse(line)).first;
                // The seed depends on the text and not on the line's position, so adding or moving
                // other lines does not alter this one.
                Add(parsed->second, setting, seed + SeedOf(line));
            } catch (const std::runtime_error& error) {
                // Each level of nesting adds its own line, so the message leads from the innermost
                // fault to the outermost shape.
                throw std::runtime_error(fmt::format("{} in \"{}\"", error.what(), line));
            }
        }
    }

    Mesh Take() { return std::move(_mesh); }

private:
    void Add(const Shape& shape, const Setting& outer, std::uint32_t seed) {
        if (outer.Depth > DeepestNesting) throw std::runtime_error("a shape uses itself");
        Setting inner{.Style = shape.Look.Over(outer.Style), .Swaps = shape.Swaps, .Depth = outer.Depth + 1};
        // Inserting does not overwrite, so the shape's own swaps win over inherited ones.
        inner.Swaps.insert(outer.Swaps.begin(), outer.Swaps.end());

        Dice dice(seed + shape.Seed);
        std::vector<mat4> places = {Moved(shape.Position)};
        bool isScattered = false;
        for (const Shape::Copies& copies : shape.Patterns) {
            isScattered |= copies.Pattern == Shape::Copies::Kind::Scatter;
            std::vector<mat4> copied;
            for (const mat4& place : places) {
                // Patterns multiply: three repeats followed by a mirror make six places. The step
                // acts after the placement, so a shape at x = 1 that is copied around moves on a
                // circle of radius 1.
                for (const mat4& step : StepsOf(copies, dice)) copied.push_back(step * place);
            }
            places = std::move(copied);
        }

        // Scales first, then turns about z, x and y. A scale of 0 becomes 0.0001, which keeps the
        // matrix invertible; the tiny addition gives it a positive sign, and negative scales still
        // mirror.
        const mat4 pose = Turned(shape.Turn.y, {0, 1, 0}) * Turned(shape.Turn.x, {1, 0, 0}) *
                          Turned(shape.Turn.z, {0, 0, 1}) *
                          Scaled(max(abs(shape.Scale), 1e-4f) * sign(shape.Scale + 1e-9f));
        const float vary = shape.Vary.value_or(isScattered ? 0.3f : 0);
        for (const mat4& place : places) {
            const mat4 spin = Turned(isScattered ? dice.Around(180) : 0, {0, 1, 0});
            // Transform and shade are set afresh for every copy, because AddCopy multiplies the
            // pose into the setting it is given. Size varies only for scattered shapes; shade
            // varies by a third of the amount, so 0.3 means about 0.1 either way.
            inner.Transform = outer.Transform * place * spin * Scaled(vec3(1 + (isScattered ? dice.Around(vary) : 0)));
            inner.Shade = outer.Shade * (1 + dice.Around(vary / 3));
            AddCopy(shape, pose, inner, dice.Below(1 << 20));
        }
    }

    void AddCopy(const Shape& shape, const mat4& pose, Setting& setting, std::uint32_t seed) {
        if (shape.Figure != Kind::Group && shape.Figure != Kind::Use) return AddFigure(shape, pose, setting, seed);

        setting.Transform *= pose;
        // Raising the seed lets equal members differ from one another.
        for (const Shape& member : shape.Members) Add(member, setting, ++seed);
        if (shape.Figure == Kind::Group) return;
        const std::vector<std::string>* lines = _vocabulary.FindShape(shape.Name);
        if (!lines) throw std::runtime_error(fmt::format("no shape is named '{}'", shape.Name));
        AddLines(*lines, setting, seed);
    }

    void AddFigure(const Shape& shape, const mat4& pose, const Setting& setting, std::uint32_t seed) {
        const Shape::Style& style = setting.Style;
        Surface surface = SurfaceOf(shape, style, seed);
        // Lifts the posed figure until its lowest point is at height 0 of its surroundings: a ball
        // of radius 1 around the origin rises by 1.
        const float lift = shape.Stands ? -surface.Bounds().Transformed(pose).Min.y : 0;
        const mat4 transform = setting.Transform * Moved({0, lift, 0}) * pose;
        // Taken before the surface is transformed, because the same transform is applied to the
        // casters at the end.
        const std::vector<ShadowCaster> casters = CastersOf(shape, surface);
        surface.Transform(transform);
        surface.Orient();
        _mesh.Bounds.Include(surface.Bounds());

        const bool isGround = shape.Figure == Kind::Ground;
        // Uses final positions and the shape's own seed rather than the copy's, so the blotches
        // continue across copies of the ground.
        if (isGround) GradeByBlotches(surface, style.Blotch.value_or(5), shape.Seed);
        const std::vector<vec4> stops = StopsOf(setting, seed);
        // One see-through stop sends the whole figure to the blended triangles, and so does
        // setting Add, even to 0. Such figures cast no shadow but still count in the bounds.
        if (shape.Figure == Kind::Decal || style.Add ||
            std::ranges::any_of(stops, [](vec4 stop) { return stop.a < 1; })) {
            Append(_mesh.Blended, surface, [&](const Surface::Point& point, int index) {
                // The two lowest bits of the index pick the stamp's corner: points 0 to 3 get
                // (0,0), (1,0), (0,1) and (1,1).
                return BlendedVertex{point.Position, StampUv(shape.Picture, {index & 1, index >> 1 & 1}),
                                     Premultiplied(Sample(stops, point.Along), style.Add.value_or(0))};
            });
            return;
        }

        const Texel finish = ToTexel({style.Glow.value_or(0), style.Shine.value_or(0),
                                      style.Grain.value_or(isGround ? 0.6f : 0.25f), style.NoShadow ? 0 : 1});
        Append(_mesh.Solid, surface, [&](const Surface::Point& point, int) {
            return SolidVertex{point.Position, point.Normal, ToTexel(Sample(stops, point.Along)), finish};
        });
        if (style.NoShadow) return;
        for (const ShadowCaster& caster : casters) {
            _mesh.Casters.push_back(
                {transform * vec4(caster.Center, 1), glm::mat3(transform) * caster.HalfAxes, caster.IsRound});
        }
    }

    static void GradeByBlotches(Surface& ground, float size, std::uint32_t seed) {
        for (Surface::Point& point : ground.Points) {
            const glm::vec2 place = glm::vec2(point.Position.x, point.Position.z) / size;
            // Stretches the noise to -0.4 to 1.4. Sample clamps that, so values below about 0.22
            // or above 0.78 form plain patches in the end colours.
            point.Along = (Noise(place, seed) * 0.7f + Noise(place * 2.7f, seed + 1) * 0.3f) * 1.8f - 0.4f;
        }
    }

    /// Picks one of the alternatives `a|b` and reads its gradient `a>b`.
    std::vector<vec4> StopsOf(const Setting& setting, std::uint32_t seed) const {
        const std::vector<std::string_view> choices =
            Split(setting.Style.Color.empty() ? "#ffffff" : std::string_view(setting.Style.Color), '|');
        // One choice holds for the whole figure. In "red>blue|green" it is either the gradient or
        // plain green.
        const std::string_view choice = choices[Dice(seed).Below(choices.size())];
        const vec4 factor(vec3(setting.Shade), setting.Style.Alpha.value_or(1));
        std::vector<vec4> stops;
        for (const std::string_view stop : Split(choice, '>'))
            stops.push_back(ColorOf(stop, _vocabulary, setting.Swaps) * factor);
        return stops;
    }

    template <class Vertex, class Make>
    static void Append(Triangles<Vertex>& triangles, const Surface& surface, Make make) {
        // Surface indices start at 0, so they are shifted past the vertices already there.
        const auto first = static_cast<std::uint32_t>(triangles.Vertices.size());
        int index = 0;
        for (const Surface::Point& point : surface.Points) triangles.Vertices.push_back(make(point, index++));
        for (const std::uint32_t corner : surface.Indices) triangles.Indices.push_back(first + corner);
    }

    const ShapeVocabulary& _vocabulary;
    std::map<const std::string*, Shape> _parsed;
    Mesh _mesh;
};

}  // namespace

Mesh BuildMesh(std::span<const std::string> lines, const ShapeVocabulary& vocabulary, const ColorSwaps& swaps) {
    Builder builder(vocabulary);
    builder.AddLines(lines, {.Swaps = swaps}, 0);
    return builder.Take();
}

}  // namespace Platform
