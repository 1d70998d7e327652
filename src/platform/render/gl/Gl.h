#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/window/Bitmap.h"

/// Owners of OpenGL ES objects. All of them need a current context for as long as they live.
namespace Platform::Gl {

class Pinned {
protected:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

/// A filtered two-dimensional texture, clamped at its edges. Row 0 lies at v = 0.
class Texture : Pinned {
public:
    enum class Format { Rgba, Red };

    /// Without `texels` the contents are undefined until written.
    explicit Texture(glm::ivec2 size, const void* texels = nullptr, Format format = Format::Rgba);
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.Size, bitmap.Texels.data()) {}
    /// Red, green, blue and alpha with room for every smaller copy from the start, so that making them does not
    /// move the texture to larger storage while the first still holds its texels.
    struct WithMipmaps {};
    Texture(glm::ivec2 size, WithMipmaps);
    ~Texture();

    /// Replaces a rectangle with tightly packed rows.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* texels);
    /// Writes these contents of the whole texture, tightly packed red, green, blue and alpha, with its smaller copies,
    /// and samples the nearest of them from now on. Made here rather than by the driver, which on the software
    /// rasteriser first compiles a program for it and then draws every level. Only for a texture made `WithMipmaps`.
    void WriteWithMipmaps(const Texel* texels);
    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _name; }

private:
    unsigned _name = 0;
    glm::ivec2 _size;
    Format _format;
    int _levels = 1;
};

/// A pair of shaders. The version line and `precision highp float` are added in front of both.
class Program : Pinned {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const;

    /// Sets a uniform of this program, which must be in use. Unknown names are ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    unsigned _name;
};

/// One input of a vertex shader; its location is its place in the list given to `Geometry`.
struct Attribute {
    enum Kind { Float, UnitByte };
    Kind Type;
    int Count;
    std::size_t Offset;
};

/// Vertex and index buffers of triangles.
class Geometry : Pinned {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();

    /// Replaces the contents; cheap enough for every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw() const { Draw(0, _indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    unsigned _array = 0;
    unsigned _buffers[2] = {};
    std::size_t _indexCount = 0;
};

/// One triangle over the whole target, for programs that work on every pixel; their vertex shader is
/// `CoverVertex`, which hands the fragment shader `uv` from 0 to 1 across the target.
class Cover : Pinned {
public:
    Cover();
    void Draw() const { _geometry.Draw(); }

private:
    Geometry _geometry;
};

inline constexpr std::string_view CoverVertex = R"(
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    uv = position;
    gl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);
})";

/// An off-screen picture to draw into and then to sample or read.
class Target : Pinned {
public:
    struct Options {
        bool Depth = false;
        /// Above 1 the edges are smoothed, and `Resolve` must follow the drawing.
        int Samples = 1;
        /// A single channel is enough for a mask, and is cheaper to sample.
        bool Red = false;
    };

    Target(glm::ivec2 size, Options options);
    ~Target();

    /// Directs drawing here and sets the viewport to the whole picture.
    void Bind() const;
    /// Brings `Picture` up to date and binds it.
    void Resolve() const;
    /// Directs drawing straight into `Picture`, without depth or smoothing.
    void BindResolved() const;
    /// Copies the resolved picture into the window's back buffer, with black around it.
    void Show(glm::ivec2 corner, glm::ivec2 windowSize) const;
    Bitmap Read() const;

    const Texture& Picture() const { return _picture; }
    glm::ivec2 Size() const { return _picture.Size(); }

private:
    Texture _picture;
    unsigned _frame = 0;
    unsigned _sampledFrame = 0;
    unsigned _storage[2] = {};
};

enum class Blend {
    Off,
    /// For shaders that give colour already multiplied by alpha; alpha 0 then adds.
    Premultiplied,
    /// Keeps the greater value of each channel.
    Lighten,
};

enum class Depth { Off, Test, TestAndWrite };

void SetState(Blend blend, Depth depth, bool cullBackFaces = false);
/// Clears colour and depth of the bound target.
void Clear(glm::vec4 color);
/// Waits until everything asked for has been drawn.
void Finish();

/// What the current context has drawn so far.
struct Totals {
    long long DrawCalls = 0;
    long long Triangles = 0;
};
Totals Drawn();

}  // namespace Platform::Gl
