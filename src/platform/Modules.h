#pragma once

namespace Platform {

class Scope;
class TypeTable;

/// Gives a new world the platform's systems and component types.
void AddPlatformModules(Scope& systems, TypeTable& types);

}  // namespace Platform
