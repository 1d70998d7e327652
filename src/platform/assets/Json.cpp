/*
 * Holds and edits JSON values in memory. An object is two vectors in step, `_keys[i]` naming
 * `_items[i]`, so lookup is a linear scan and Set and Remove must change both. Merge is built on
 * Find, Set and Remove and recurses where both sides are objects. Add and Set may move the items,
 * so a pointer or reference got earlier from Find or Get must not be used after them.
 */
#include "platform/assets/Json.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Platform {

Json::Json(float value) : Json(double{value}) {
    // The delegated constructor has set the kind and the widened value; parsing the shortest text
    // then replaces it with the double nearest to that decimal.
    const std::string shortest = fmt::format("{}", value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), _real);
}

Json::Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

const Json* Json::Find(std::string_view key) const {
    // The parser appends keys without looking for duplicates; the first one is found, so
    // {"a":1,"a":2} gives 1.
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::Get(std::string_view key) const {
    // Shared by all failed lookups, and static so that the returned reference stays valid.
    static const Json absent;
    const Json* value = Find(key);
    return value ? *value : absent;
}

Json& Json::Add(Json element) {
    if (!IsArray()) *this = Array();
    return _items.emplace_back(std::move(element));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (Json* present = Find(key)) return *present = std::move(value);
    _keys.emplace_back(key);
    return _items.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    const auto found = std::ranges::find(_keys, key);
    if (found == _keys.end()) return;
    // The item goes first, as erasing the key invalidates `found`, which gives the index.
    _items.erase(_items.begin() + (found - _keys.begin()));
    _keys.erase(found);
}

void Json::Merge(const Json& over) {
    if (!IsObject() || !over.IsObject()) {
        *this = over;
        return;
    }
    for (size_t index = 0; index < over.Size(); ++index) {
        const std::string& key = over._keys[index];
        const Json& value = over._items[index];
        if (value.IsNull()) {
            Remove(key);
        } else if (Json* present = Find(key)) {
            present->Merge(value);
        } else {
            // A value for a new key is copied whole, including nulls inside it.
            Set(key, value);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // Integer 1 equals real 1.0; large integers are rounded to a double here.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) return Number() == other.Number();
    // Keys are compared in order, so objects with the same members in another order differ.
    return _kind == other._kind && _integer == other._integer && _real == other._real && _text == other._text &&
           _keys == other._keys && _items == other._items;
}

}  // namespace Platform
