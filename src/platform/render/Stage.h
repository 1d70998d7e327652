#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/MeshLibrary.h"
#include "platform/render/Shot.h"

namespace Platform {

class Camera;
class Lighting;
class Scenery;
class Scope;
class TypeTable;
class Visual;

/// The enabled components of one kind, oldest first.
template <class T>
class Roster {
public:
    void Add(T& member) {
        _members.push_back(&member);
        ++_revision;
    }
    void Remove(T& member) {
        std::erase(_members, &member);
        ++_revision;
    }

    const std::vector<T*>& Members() const { return _members; }
    unsigned Revision() const { return _revision; }

private:
    std::vector<T*> _members;
    unsigned _revision = 0;
};

/// All that a world has to show, and the cameras that look at it. It decides what is drawn; the `Renderer` draws it.
class Stage {
public:
    explicit Stage(Assets& assets) : Meshes(assets) {}

    /// The camera that draws the world on the screen, if there is one.
    Camera* MainCamera() const;
    Light CurrentLight() const;

    /// What the camera sees now, apart from the solid part of the scenery, into a shot of the last frame, whose
    /// lists keep their room, so that a frame allocates nothing.
    void Shoot(const Camera& camera, Shot& shot) const;
    /// What lies over the canvas of a screen of that size.
    void ShootOverlay(Vec2 screenSize, Shot& shot) const;
    std::vector<PlacedMesh> SolidScenery() const;

    MeshLibrary Meshes;
    Roster<Camera> Cameras;
    Roster<Lighting> Lights;
    Roster<Visual> Visuals;
    Roster<Scenery> Sceneries;

private:
    /// The subject of a camera that the visual belongs to, if any.
    const Object* SubjectOf(const Visual& visual) const;
    struct Seen {
        const Visual* Sight;
        float Distance;
        unsigned Index;  // keeps the order of equals
    };
    void AddInOrder(Shot& shot) const;

    /// The visuals of the shot being made, reused from frame to frame.
    mutable std::vector<Seen> _seen;
};

/// Gives a world its `Stage` and the components that appear on it.
void AddDrawing(Scope& systems, TypeTable& types);

}  // namespace Platform
