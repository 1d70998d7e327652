#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatedLook.h"
#include "platform/render/Visual.h"

namespace Platform {

class Reader;

/// Recolours all the `Shapes` on its object and below it: a model's variants, its tint and its hit flash. Clips on
/// its object may fade it with `alpha` and light it up in white with `flash`.
class Dye : public Component, public AnimatedLook {
public:
    /// With the alpha that a clip gives it.
    Color Tint() const { return _tint.WithAlpha(_tint.A * _clipAlpha); }
    void SetTint(const Color& tint) { _tint = tint; }

    /// Lights the model up in that colour, as strongly as its alpha, and fades back in game time.
    void Flash(const Color& color = {}, float seconds = 0.12f);
    /// The stronger of the last flash and a clip's.
    Color CurrentFlash() const;

    void Animate(Channel channel, float value) override;

    /// Palette colours to use in place of others.
    const std::map<std::string, std::string>& Swaps() const { return _swap; }

private:
    void OnDisable() override { _flashSeconds = 0; }

    std::map<std::string, std::string> _swap;
    Color _tint;
    Color _flash;
    double _flashStart = 0;
    float _flashSeconds = 0;
    float _clipAlpha = 1;
    float _clipFlash = 0;

    FIELDS(Dye, (Component), _swap, _tint);
};

/// A list of coloured shapes that moves with its object; docs/rendering.md describes the lines.
class Shapes : public Visual {
public:
    Shapes() = default;
    explicit Shapes(std::vector<std::string> lines) : _shapes(std::move(lines)) {}

    /// Reads its fields, or only the array of lines.
    void ReadFrom(const Reader& in);

    /// Built at first need and shared with all that have the same lines. A faulty line is logged, and nothing shows.
    const Mesh& GetMesh() const;
    /// Shows a mesh made at run time in place of the lines.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    Extent WorldExtent() const override;
    void AddTo(Shot& shot) const override;

protected:
    void OnEnable() override;
    void AddBlendedTo(Shot& shot, const Color& tint) const;

private:
    std::vector<std::string> _shapes;
    Handle<Dye> _dye;
    mutable std::shared_ptr<const Mesh> _mesh;
    mutable Extent _extent;
    mutable std::optional<unsigned> _extentRevision;

    FIELDS(Shapes, (Visual), _shapes);
};

/// Shapes that never move. All of a world's are merged into one mesh with baked shadows, which is nearly free to
/// draw; switching one on or off merges them anew, which is not.
class Scenery final : public Shapes {
public:
    explicit Scenery(std::vector<std::string> lines = {}) : Shapes(std::move(lines)) { _order = -1; }

    void AddTo(Shot& shot) const override { AddBlendedTo(shot, Tint()); }

private:
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Scenery, (Shapes), );
};

}  // namespace Platform
