#pragma once

namespace Platform {

class Scope;
class TypeTable;

/// Binds a stand-in under the interface of each outside service. A later binding puts a real provider in its place.
void AddOutsideServices(Scope& systems, TypeTable& types);

}  // namespace Platform
