/*
 * Turns lists of coloured shapes into entries of a `Shot`: solid parts go in as placed meshes,
 * blended parts as world-space triangles. A `Dye` found on or above the object adds its tint and
 * flash. The mesh and the world box are made at first need and then kept.
 */
#include "platform/render/Shapes.h"

#include "platform/assets/Codec.h"
#include "platform/render/Shot.h"
#include "platform/render/Stage.h"
#include "platform/scene/Object.h"

namespace Platform {

void Dye::Flash(const Color& color, float seconds) {
    _flash = color;
    _flashStart = Clock().Time();
    _flashSeconds = seconds;
}

Color Dye::CurrentFlash() const {
    const auto passed = static_cast<float>(Clock().Time() - _flashStart);
    // With `_flashSeconds` at 0 the comparison fails, so nothing is divided by zero. A flash of
    // 0.12 s and alpha 1 is at 0.75 after 0.03 s.
    const float timed = passed < _flashSeconds ? _flash.A * (1 - passed / _flashSeconds) : 0;
    return timed >= _clipFlash ? _flash.WithAlpha(timed) : Color{}.WithAlpha(_clipFlash);
}

void Dye::Animate(Channel channel, float value) {
    (channel == Channel::Flash ? _clipFlash : _clipAlpha) = Clamp01(value);
}

void Shapes::ReadFrom(const Reader& in) {
    in.Value().IsArray() ? in.Read(_shapes) : ReadFields(in, *this);
}

const Mesh& Shapes::GetMesh() const {
    if (!_mesh) _mesh = GetStage().Meshes.Get(_shapes, GetObject());
    return *_mesh;
}

void Shapes::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // The object has not moved, so without this the box of the old mesh would stay in use.
    _extentRevision.reset();
}

Extent Shapes::WorldExtent() const {
    if (const unsigned revision = GetObject().Revision(); _extentRevision != revision) {
        _extent = GetMesh().Bounds.Transformed(GetObject().Matrix());
        _extentRevision = revision;
    }
    return _extent;
}

void Shapes::OnEnable() {
    Visual::OnEnable();
    // Looked up at enabling alone: a dye added above later counts once the shapes are enabled
    // again.
    _dye = GetObject().FindAbove<Dye>();
}

void Shapes::AddTo(Shot& shot) const {
    const Color tint = _dye ? Tint() * _dye->Tint() : Tint();
    if (tint.A <= 0) return;
    if (!GetMesh().Solid.Indices.empty()) {
        shot.Meshes.push_back(
            {&GetMesh(), GetObject().Matrix(), ToVector(tint), _dye ? ToVector(_dye->CurrentFlash()) : Vec4(0)});
    }
    AddBlendedTo(shot, tint);
}

void Shapes::AddBlendedTo(Shot& shot, const Color& tint) const {
    const Triangles<BlendedVertex>& source = GetMesh().Blended;
    // Source indices count from 0; with 40 vertices already in the shot, index 2 becomes 42.
    const auto first = static_cast<std::uint32_t>(shot.Blended.Vertices.size());
    const Vec4 factor = Vec4(tint.R, tint.G, tint.B, 1) * (tint.A / 255);
    for (BlendedVertex vertex : source.Vertices) {
        vertex.Position = GetObject().ToWorld(vertex.Position);
        if (tint != Color{}) vertex.Color = ToTexel(Vec4(vertex.Color) * factor);
        shot.Blended.Vertices.push_back(vertex);
    }
    for (const std::uint32_t corner : source.Indices) shot.Blended.Indices.push_back(first + corner);
}

void Scenery::OnEnable() {
    Shapes::OnEnable();
    GetStage().Sceneries.Add(*this);
}

void Scenery::OnDisable() {
    Shapes::OnDisable();
    GetStage().Sceneries.Remove(*this);
}

}  // namespace Platform
