/*
 * Wraps the OpenGL ES 3 objects that drawing needs: textures, shader programs, vertex geometry and
 * off-screen targets. Constructors create the GL names and destructors delete them, so a context
 * must be current at both times. Drawing goes into a bound `Target` with the state from
 * `SetState`; `Resolve` then settles the samples before the picture is shown or read.
 * `Geometry::Draw` keeps the thread's totals.
 */
#include "platform/render/gl/Gl.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

namespace Platform::Gl {
namespace {

// A context is current per thread, and so is the count of what it drew.
thread_local Totals totals;

GLenum Layout(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

void Enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// The version line must come first in a shader, so sources come without one. Deleting the shader
// right after attaching it only marks it: it lives as long as the program holds it, and its log
// can still be read.
void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // The destructor of `Program` does not run when its constructor throws, so the program is
    // deleted here.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}  // namespace

Texture::Texture(glm::ivec2 size, const void* texels, Format format) : _size(size), _format(format) {
    glGenTextures(1, &_name);
    Bind();
    // Rows are tightly packed. With GL's default alignment of 4, a red texture 5 wide would be
    // read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y, 0, Layout(format),
                 GL_UNSIGNED_BYTE, texels);
    // GL's default filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(glm::ivec2 size, WithMipmaps) : _size(size), _format(Format::Rgba) {
    while (std::max(size.x, size.y) > 1) size = glm::max(size / 2, 1), ++_levels;
    glGenTextures(1, &_name);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, _levels, GL_RGBA8, _size.x, _size.y);
    // Picks the one closest level and filters within it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_name);
}

// Changes level 0 alone, so smaller levels would keep their old texels.
void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* texels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, Layout(_format), GL_UNSIGNED_BYTE, texels);
}

void Texture::WriteWithMipmaps(const Texel* texels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Each level is halved from the one before, the first straight from the caller's texels.
    std::vector<Texel> larger, smaller;
    const Texel* source = texels;
    glm::ivec2 size = _size;
    for (int level = 1; level < _levels; ++level) {
        const glm::ivec2 next = glm::max(size / 2, 1);
        smaller.resize(static_cast<size_t>(next.x) * next.y);
        for (int y = 0; y < next.y; ++y) {
            // The clamp matters once a side is down to 1: texel 1 does not exist, so texel 0
            // counts twice. With an odd side such as 5, the next is 2 and the last texel is left
            // out.
            const Texel* row0 = source + static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x;
            const Texel* row1 = source + static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x;
            Texel* out = &smaller[static_cast<size_t>(y) * next.x];
            for (int x = 0; x < next.x; ++x) {
                const int x0 = std::min(2 * x, size.x - 1), x1 = std::min(2 * x + 1, size.x - 1);
                // Widened to 32 bits, as four bytes can add up to 1020. The added 2 rounds to
                // nearest: 1 + 1 + 0 + 0 gives 1, not 0.
                out[x] = Texel(
                    (glm::uvec4(row0[x0]) + glm::uvec4(row0[x1]) + glm::uvec4(row1[x0]) + glm::uvec4(row1[x1]) + 2u) /
                    4u);
            }
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, next.x, next.y, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
        // The level just made becomes the source, and the other buffer is free to be overwritten.
        // `source` must be taken again after the swap.
        std::swap(larger, smaller);
        source = larger.data();
        size = next;
    }
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

// If either stage fails, `Attach` has already deleted the program, along with a shader attached
// earlier.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[1024] = {};
    glGetProgramInfoLog(_name, sizeof message, nullptr, message);
    glDeleteProgram(_name);
    throw std::runtime_error(std::string("Two shaders do not link: ") + message);
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

// All the `Set` overloads write to the program in use, so `Use` must come first. An unknown name
// gives location -1, which GL ignores.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    // No transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
    // The vertex array records the index buffer and attribute pointers bound after it, so it must
    // be bound first.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.Type == Attribute::UnitByte;
        glEnableVertexAttribArray(location);
        // `bytes` also asks for normalising, so a byte of 255 reaches the shader as 1.0. The last
        // argument is an offset into the bound buffer, not an address.
        glVertexAttribPointer(location++, attribute.Count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

Geometry::~Geometry() {
    glDeleteBuffers(2, _buffers);
    glDeleteVertexArrays(1, &_array);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Brings this geometry's index buffer with it. Without it the indices would go into the buffer
    // of whichever array was bound last.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    _indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array);
    // GL wants the start in bytes: first index 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++totals.DrawCalls;
    totals.Triangles += static_cast<long long>(indexCount / 3);
}

// One triangle twice the size of the unit square covers it whole, its long side passing through
// (1, 1), and so leaves no seam across the middle.
Cover::Cover() : _geometry(sizeof(glm::vec2), {{Attribute::Float, 2, 0}}) {
    const glm::vec2 corners[] = {{0, 0}, {2, 0}, {0, 2}};
    const std::uint32_t indices[] = {0, 1, 2};
    _geometry.Upload(std::as_bytes(std::span(corners)), indices);
}

Target::Target(glm::ivec2 size, Options options)
    : _picture(size, nullptr, options.Red ? Texture::Format::Red : Texture::Format::Rgba) {
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);

    // One sample or fewer means no second frame: drawing then goes straight into the picture.
    const int samples = options.Samples > 1 ? options.Samples : 0;
    const auto store = [&](unsigned& storage, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    if (samples) {
        glGenFramebuffers(1, &_sampledFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame);
        store(_storage[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Attaches to the frame bound at this point, the sampled one if there is one, which is also
    // the one that `Bind` draws into. So this must stay after the block above.
    if (options.Depth) store(_storage[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Target::~Target() {
    // GL skips names that are 0, so parts that were not made need no check.
    glDeleteRenderbuffers(2, _storage);
    glDeleteFramebuffers(1, &_sampledFrame);
    glDeleteFramebuffers(1, &_frame);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame ? _sampledFrame : _frame);
    glViewport(0, 0, Size().x, Size().y);
}

// Averages the samples into the picture's own frame; without samples the drawing is already there.
// Either way that frame is left bound.
void Target::Resolve() const {
    const glm::ivec2 size = Size();
    if (_sampledFrame) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFrame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frame);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    BindResolved();
}

void Target::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, Size().x, Size().y);
}

// Copies from the resolved frame, so a sampled target needs `Resolve` first. The pixels are not
// scaled; when the sizes differ, the window is cleared to black first so that no old picture stays
// around the frame.
void Target::Show(glm::ivec2 corner, glm::ivec2 windowSize) const {
    const glm::ivec2 size = Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != windowSize) Clear({0, 0, 0, 1});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap bitmap(Size());
    // Reads the resolved frame as well. Rows come bottom first, as GL counts them.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Texels.data());
    return bitmap;
}

// Sets all of this state on every call, so a pass does not depend on what the one before it left
// behind.
void SetState(Blend blend, Depth depth, bool cullBackFaces) {
    Enable(GL_BLEND, blend != Blend::Off);
    glBlendEquation(blend == Blend::Lighten ? GL_MAX : GL_FUNC_ADD);
    // Source colours must already be multiplied by their alpha. `GL_MAX` ignores these factors.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Enable(GL_CULL_FACE, cullBackFaces);
    // The world is left-handed, so a triangle whose edges' cross product points at the eye runs clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
}

void Clear(glm::vec4 color) {
    glDisable(GL_SCISSOR_TEST);
    // `glClear` obeys the depth mask and the scissor, so after a pass that did not write depth,
    // the old depths would otherwise survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Finish() {
    glFinish();
}

// The totals only grow, and count the calling thread alone. For one frame's share, subtract a
// reading taken before it.
Totals Drawn() {
    return totals;
}

}  // namespace Platform::Gl
