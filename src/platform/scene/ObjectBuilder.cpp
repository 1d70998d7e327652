/*
 * Builds an object tree from a parsed document in two walks. `Fill` sets an object's own keys,
 * attaches its components and goes on to its children, noting each component in `_components`.
 * `ReadComponents` then repeats that walk and takes the noted components one by one through
 * `_nextToRead`. That position is all that pairs a component with its fields, so both walks must
 * meet components, children and copies in the same order. `ReadObjectReference` resolves names
 * from the owner that the second walk sets.
 */
#include "platform/scene/ObjectBuilder.h"

#include <fmt/format.h>

#include "platform/scene/World.h"

namespace Platform {
namespace {

// A child without "copies" is made once, and one with an empty array not at all. Both walks count
// with this, which keeps them in step.
size_t CopiesOf(const Reader& node) {
    return node.Has("copies") ? node.At("copies").ArraySize() : 1;
}

/// A copy is `[x, y, z]`, with a yaw and a scale after them if it likes.
void PlaceCopy(Object& object, const Reader& copy) {
    const auto numbers = copy.As<std::vector<float>>();
    if (numbers.size() < 3 || numbers.size() > 5) copy.Fail("expected x, y, z and perhaps a yaw and a scale");
    // A copy adds to what the child's own keys set: a child at (1, 0, 0) with the copy [2, 0, 0]
    // lands at (3, 0, 0). Likewise a scale of 2 with a copy's 0.5 gives 1.
    object.SetLocalPosition(object.LocalPosition() + Vec3(numbers[0], numbers[1], numbers[2]));
    if (numbers.size() > 3) object.SetLocalRotation(YawRotation(numbers[3]) * object.LocalRotation());
    if (numbers.size() > 4) object.SetLocalScale(object.LocalScale() * numbers[4]);
}

}  // namespace

std::unique_ptr<Object> ObjectBuilder::Build(World& world, const Document& document) {
    ObjectBuilder builder(world, document);
    const Reader top(document.Tree, builder._context);
    // `Fill` lets this key pass at any level but only `AddChild` acts on it, so on the root it
    // would go unnoticed.
    if (top.Has("copies")) top.At("copies").Fail("only a child can have copies");

    auto root = std::make_unique<Object>(world, "");
    root->_dormant = true;
    builder.Fill(*root, top);
    builder.ReadComponents(top);
    return root;
}

ObjectBuilder::ObjectBuilder(World& world, const Document& document)
    : _world(world), _context{.Source = document.File, .Library = &world.GetAssets()} {}

void ObjectBuilder::Fill(Object& object, const Reader& node) {
    for (size_t index = 0; index < node.ObjectSize(); ++index) {
        const Reader value = node.At(index);
        const std::string_view key = value.Key();
        if (key == "name") {
            value.Read(object._name);
        } else if (key == "active") {
            value.Read(object._switchedOn);
        } else if (key == "layer") {
            object._layer = value.Layer();
        } else if (key == "position") {
            value.Read(object._localPosition);
        } else if (key == "rotation") {
            value.Read(object._localRotation);
        } else if (key == "scale") {
            // The three keys named here are dealt with elsewhere. Anything else fails, so a
            // misspelt key is not silently ignored.
            value.Read(object._localScale);
        } else if (key != "components" && key != "children" && key != "copies") {
            value.Fail("unknown key of an object");
        }
    }
    if (node.Has("components")) {
        const Reader components = node.At("components");
        for (size_t index = 0; index < components.ObjectSize(); ++index) AddComponent(object, components.At(index));
    }
    const Reader children = node.At("children");
    for (size_t index = 0; index < children.Value().Size(); ++index) AddChild(object, children.At(index));
}

void ObjectBuilder::AddChild(Object& parent, const Reader& node) {
    for (size_t copy = 0; copy < CopiesOf(node); ++copy) {
        Object& child = parent.Adopt(std::make_unique<Object>(_world, ""));
        // Only a default: `Fill` overwrites it if the child names a layer. The parent's own keys
        // have all been read by now.
        child._layer = parent._layer;
        Fill(child, node);
        // After `Fill`, which writes the local values that the copy adds to.
        if (node.Has("copies")) PlaceCopy(child, node.At("copies").At(copy));
    }
}

void ObjectBuilder::AddComponent(Object& object, const Reader& fields) {
    std::unique_ptr<Injectable> made = TypeOf(fields).Make();
    if (!dynamic_cast<Component*>(made.get())) fields.Fail("this type is no component");
    // The object owns the component from here on; `_components` only borrows its address for the
    // second walk.
    _components.push_back(&object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release()))));
}

// Walks the document as `Fill` did, so it meets the components in the order in which they were made.
void ObjectBuilder::ReadComponents(const Reader& node) {
    const Reader components = node.At("components");
    for (size_t index = 0; index < components.Value().Size(); ++index) {
        const Reader fields = components.At(index);
        Component& component = *_components[_nextToRead++];
        // Set before the fields are read, because object references among them start from this
        // owner.
        _context.Owner = &component.GetObject();
        TypeOf(fields).Read(fields, component);
    }
    const Reader children = node.At("children");
    for (size_t index = 0; index < children.Value().Size(); ++index) {
        const Reader child = children.At(index);
        // Each copy has components of its own, so the same node is read again for each: 3 copies
        // of a child with one component use up 3 entries.
        for (size_t copy = 0; copy < CopiesOf(child); ++copy) ReadComponents(child);
    }
}

const TypeTable::Entry& ObjectBuilder::TypeOf(const Reader& fields) const {
    // "BoxCollider#door" tells two components of one type apart.
    return _world.Types().Get(fields.Key().substr(0, fields.Key().find('#')), fields);
}

// Looks below the owner first, then below each ancestor in turn, so the nearest match wins. While
// a document is being built its root has no parent yet, so the search ends there and names outside
// the document are not found.
Object& ReadObjectReference(const Reader& in) {
    const std::string& path = in.Text();
    Object* start = in.Context().Owner;
    if (start && path == ".") return *start;
    if (start && path == ".." && start->Parent()) return *start->Parent();
    for (; start; start = start->Parent()) {
        if (Object* found = start->FindNamed(path)) return *found;
    }
    in.Fail(fmt::format("no object \"{}\"", path));
}

void FailForLackOf(const Reader& in, std::string_view component) {
    in.Fail(fmt::format("\"{}\" has no {}", in.Text(), component));
}

}  // namespace Platform
