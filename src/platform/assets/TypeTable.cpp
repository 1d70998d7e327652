/*
 * Maps type names to the functions that make and read them, reporting an unknown name at the place
 * that used it.
 */
#include "platform/assets/TypeTable.h"

#include <fmt/format.h>

namespace Platform {

const TypeTable::Entry& TypeTable::Get(std::string_view name, const Reader& place) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) place.Fail(fmt::format("unknown type \"{}\"", name));
    return found->second;
}

void TypeTable::Insert(std::string_view name, Entry entry) {
    // emplace leaves an existing entry untouched, so a duplicate throws and replaces nothing.
    if (!_entries.emplace(name, entry).second) throw std::logic_error(fmt::format("Two types are named {}", name));
}

}  // namespace Platform
