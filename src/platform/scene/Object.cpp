/*
 * Keeps the object tree, whose parents own their children, and what follows from it: world poses,
 * activity and scopes. Setters only mark poses as moved, and Place works them out when they are
 * next read. Activity is first marked through the whole subtree, and only then are the components'
 * hooks called. Wake injects a dormant subtree before it is activated and starts its scopes last;
 * at the end, Dismiss tells the components and EndScopes drops the scopes.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/assets/Json.h"
#include "platform/scene/Installer.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Divides by a scale; an axis that is scaled to nothing gives 0.
Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

Object::Object(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    // The topmost object's name is left out unless it is asked itself: Hand below Arm below the
    // root gives "Arm/Hand".
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetLayer(int layer) {
    _layer = layer;
    ++_revision;
}

void Object::SetActive(bool on) {
    if (std::exchange(_switchedOn, on) != on) RefreshActivity();
}

void Object::Destroy() {
    if (!std::exchange(_doomed, true)) _world._doomedObjects.emplace_back(this);
}

// Two passes make the creation calls of the whole affected subtree come before its enable calls,
// so OnEnable can count on its neighbours being created. A nested refresh works above this one's
// entries and cuts the list back to where it began, so the range from first to end stays intact.
// Entries are reached by index because the list may reallocate meanwhile.
void Object::RefreshActivity() {
    // Callbacks may switch more objects, so nested refreshes stack their components in one list.
    std::vector<Component*>& affected = _world._switching;
    const size_t first = affected.size();
    MarkActivity(affected);
    const size_t end = affected.size();
    for (size_t index = first; index < end; ++index) affected[index]->CreateIfDue();
    for (size_t index = first; index < end; ++index) affected[index]->FollowActivity();
    affected.resize(first);
}

void Object::MarkActivity(std::vector<Component*>& affected) {
    const bool active = _switchedOn && !_dormant && _parent && _parent->_active;
    // Nothing below can change if this object's activity did not, so the walk ends here.
    if (std::exchange(_active, active) == active) return;
    if (_scope) _scope->SetResting(!active);
    for (const auto& component : _components) {
        affected.push_back(component.get());
        if (active) continue;
        // RunOwned compares this count to notice a switch-off during a routine's first step, when
        // the routine is not yet in the list cleared below.
        ++component->_switchOffs;
        component->_routines.Clear();
    }
    for (const auto& child : _children) child->MarkActivity(affected);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &_world.SceneRoot();
    // What has been told of its destruction cannot be saved any more.
    if (_dismissed) return;
    if (parent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be its own parent", Path()));

    // The world pose has to be read before Detach, while the old parents still contribute to it.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    parent->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a world scale of 6 under a parent scaled by 3, the local scale becomes 2.
        SetLocalScale(Unscaled(scale, parent->Scale()));
    }
    RefreshActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // Ownership is taken out before the slot is erased, or erasing would delete this very object.
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

size_t Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    Object& parent = *_parent;
    parent.Adopt(Detach());
    auto& siblings = parent._children;
    // Adopt has just put the object last, and the rotation carries it to its place while the
    // others keep their order. Moving A to index 2 in A B C D goes through B C D A to B C A D.
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    std::rotate(place, siblings.end() - 1, siblings.end());
}

Object* Object::FindNamed(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (_name == name) {
        if (name.size() == path.size()) return this;
        // For "Arm/Hand" on an object named Arm, four characters go and the children are searched
        // for "Hand". Where the name does not match, the children get the whole path.
        path.remove_prefix(name.size() + 1);
    }
    for (const auto& child : _children) {
        if (Object* found = child->FindNamed(path)) return found;
    }
    return nullptr;
}

void Object::SetLocalPosition(Vec3 position) {
    // Setting an equal value leaves the cached pose and the revision alone.
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, as these are unit quaternions; normalizing keeps
    // rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 scale = Scale();
    const bool even = scale.x == scale.y && scale.y == scale.z;
    if (even) return Unscaled(glm::conjugate(Rotation()) * (worldPoint - Position()), scale);
    // An uneven scale above a rotation shears, so each level is undone by itself.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Object::MarkMoved() {
    // An object is only ever placed after its parent, so all below a moved one are marked already.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

void Object::Place() const {
    _matrix = glm::mat4_cast(_localRotation);
    // Scaling the rotation's columns makes the scale act before the rotation, along the object's
    // own axes.
    for (int axis = 0; axis < 3; ++axis) _matrix[axis] *= _localScale[axis];
    _matrix[3] = Vec4(_localPosition, 1);
    _rotation = _localRotation;
    _scale = _localScale;
    if (_parent) {
        // Placing the parent first keeps the rule that MarkMoved relies on: no placed object lies
        // below a moved one.
        const Object& parent = _parent->Placed();
        _matrix = parent._matrix * _matrix;
        _rotation = parent._rotation * _rotation;
        _scale *= parent._scale;
    }
    _moved = false;
    ++_revision;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._world = &_world;
    if (_dismissed) {
        // Marked as dismissed, a latecomer is kept but gets no injection and no hooks.
        added._dismissed = true;
    } else if (!IsDormant()) {
        // Injection comes first, because FollowActivity may call OnCreate at once.
        added.InjectFrom(NearestScope());
        added.FollowActivity();
    }
    return added;
}

void Object::FailForLackOf(std::string_view component) const {
    throw DataError(fmt::format("{} has no {}", Path(), component));
}

Scope& Object::NearestScope() const {
    if (_scope) return *_scope;
    return _parent ? _parent->NearestScope() : _world.Systems();
}

Scope& Object::OwnScope(Scope& outer) {
    if (!_scope) {
        _scope = std::make_unique<Scope>(_world.GetScheduler(), &outer);
        // MarkActivity reports only changes, so a new scope must be given the current state here.
        _scope->SetResting(!_active);
    }
    return *_scope;
}

void Object::Inject(Scope& outer) {
    if (_dismissed) return;
    // All by index, because installers and services add components and objects as they go.
    if (!std::exchange(_installed, true)) {
        for (size_t index = 0; index < _components.size(); ++index) {
            auto* installer = dynamic_cast<Installer*>(_components[index].get());
            if (!installer) continue;
            installer->InjectFrom(outer);
            // All installers bind into the same scope, and eager creation waits until the last of
            // them is done.
            installer->InstallBindings(OwnScope(outer));
        }
        if (_scope) _scope->CreateEager();
    }
    Scope& scope = _scope ? *_scope : outer;
    for (size_t index = 0; index < _components.size(); ++index) _components[index]->InjectFrom(scope);
    for (Object* child : Children()) child->Inject(scope);
}

void Object::Wake() {
    if (_parent->_dismissed) return;
    // Injection must precede the activity refresh, which calls OnCreate, and dormancy must end
    // before it, or MarkActivity would still find the object inactive.
    Inject(_parent->NearestScope());
    _dormant = false;
    RefreshActivity();
    StartScopes();
}

void Object::StartScopes() {
    if (_scope) _scope->Start();
    for (Object* child : Children()) {
        // A dormant child starts its scopes in its own Wake.
        if (!child->_dormant) child->StartScopes();
    }
}

void Object::Dismiss() {
    // Set before the hooks run, so that anything they attach here counts as dismissed and
    // SetParent leaves the object in place.
    _doomed = _dismissed = true;
    for (size_t index = 0; index < _components.size(); ++index) _components[index]->Dismiss();
    for (Object* child : Children()) {
        // A component may have moved a child to safety, or brought another.
        if (child->_parent == this) child->Dismiss();
    }
}

void Object::EndScopes() {
    for (size_t index = _children.size(); index-- > 0;) {
        // The size is checked again because ending a scope may have shortened the list. Children
        // go first, since their scopes were made inside this one.
        if (index < _children.size()) _children[index]->EndScopes();
    }
    _scope.reset();
}

}  // namespace Platform
