#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class Reader;

/// Whether a search looks at objects that are switched off. The object that it starts at always counts.
enum class Search { ActiveOnly, InactiveToo };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the world's hierarchy, with a pose, components and children, which it owns.
class Object final : public Tracked {
public:
    Object(World& world, std::string name);
    Object(const Object&) = delete;
    ~Object() override;

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Its name after those of its parents, for logs.
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activity

    /// Its own switch.
    bool IsSwitchedOn() const { return _switchedOn; }
    /// Whether it and all its parents are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool on);

    /// Frees it and all below it at the end of the frame. Until then it works as before.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    // Hierarchy

    /// The top objects of a scene are children of the scene's root object.
    Object* Parent() const { return _parent; }
    /// It becomes the last child. With no parent it goes to the top of the scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Whether it is that object or lies below it.
    bool IsWithin(const Object& ancestor) const;
    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const { return *_children[index]; }
    /// A copy of the list, which is safe to walk while the children change.
    std::vector<Object*> Children() const;
    size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    void MoveToFront() { SetSiblingIndex(_parent->ChildCount()); }
    /// The first of that name among itself and all below it, depth first, active or not.
    /// "Arm/Hand" looks for a "Hand" below that "Arm".
    Object* FindNamed(std::string_view path);

    // Pose

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Placed()._rotation; }
    /// The product of its own and its parents' scales.
    Vec3 Scale() const { return Placed()._scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }

    /// From its own space to the world's.
    const Mat4& Matrix() const { return Placed()._matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier answer when the world pose or the layer may have changed since.
    unsigned Revision() const { return Placed()._revision; }

    // Components. `T` is a component's class or any interface. Searches go depth first, in hierarchy order.

    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

    /// Adds a component. Unless the object is still dormant, it is injected and told at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(Injectable::Make<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// A component that must be there; otherwise a `DataError` that names the object.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailForLackOf(TypeName<T>());
        return *found;
    }

    /// On itself or the nearest parent.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

    /// On itself or below it.
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : _children) {
            if (!child->Counts(search)) continue;
            if (T* found = child->FindBelow<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    // Composition. `World::Spawn` does all of this; a pool takes the steps one by one.

    /// Its own scope, or that of the nearest parent that has one.
    Scope& NearestScope() const;
    /// Its own scope, made as a child of `outer` if it has none yet.
    Scope& OwnScope(Scope& outer);
    /// Runs the installers and calls `Construct` on itself and all below, wherever that has not happened yet.
    void Inject(Scope& outer);
    /// Ends the dormancy of a freshly built object: injects what is left from the nearest scope, makes the
    /// creation and enable calls and starts its scopes.
    void Wake();

private:
    friend class ObjectBuilder;
    friend World;

    bool Counts(Search search) const { return _switchedOn || search == Search::InactiveToo; }

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : _components) {
            if (T* each = dynamic_cast<T*>(component.get())) found.push_back(each);
        }
        for (const auto& child : _children) {
            if (child->Counts(search)) child->Collect(found, search);
        }
    }

    const Object& Placed() const {
        if (_moved) Place();
        return *this;
    }
    void Place() const;
    void MarkMoved();

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    bool IsDormant() const { return _dormant || (_parent && _parent->IsDormant()); }
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void StartScopes();
    void Dismiss();
    void EndScopes();
    [[noreturn]] void FailForLackOf(std::string_view component) const;

    World& _world;
    std::string _name;
    int _layer = 0;
    bool _switchedOn = true, _active = false, _dormant = false, _installed = false, _doomed = false;
    bool _dismissed = false;
    Object* _parent = nullptr;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable bool _moved = true;
    mutable unsigned _revision = 0;
    mutable Mat4 _matrix{1};
    mutable Quat _rotation = NoRotation;
    mutable Vec3 _scale{1};

    std::unique_ptr<Scope> _scope;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

/// The object that a field names: "." is the component's own, ".." its parent; any other path is looked for below
/// the own object, then below its parent, and so on outwards. So a template's references stay inside each copy.
Object& ReadObjectReference(const Reader& in);
[[noreturn]] void FailForLackOf(const Reader& in, std::string_view component);

template <class T>
T* ReadReference(const Reader& in) {
    Object& object = ReadObjectReference(in);
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
        return &object;
    } else {
        T* component = object.Find<T>();
        if (!component) FailForLackOf(in, TypeName<T>());
        return component;
    }
}

}  // namespace Platform
