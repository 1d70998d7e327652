#pragma once

#include "platform/assets/TypeTable.h"
#include "platform/scene/Object.h"

namespace Platform {

/// Turns a template or scene into dormant objects: first all objects and components, then the components' fields,
/// so that a field can refer to any of them.
class ObjectBuilder {
public:
    static std::unique_ptr<Object> Build(World& world, const Document& document);

private:
    ObjectBuilder(World& world, const Document& document);

    void Fill(Object& object, const Reader& node);
    void AddChild(Object& parent, const Reader& node);
    void AddComponent(Object& object, const Reader& fields);
    void ReadComponents(const Reader& node);
    const TypeTable::Entry& TypeOf(const Reader& fields) const;

    World& _world;
    ReadContext _context;
    std::vector<Component*> _components;
    size_t _nextToRead = 0;
};

}  // namespace Platform
