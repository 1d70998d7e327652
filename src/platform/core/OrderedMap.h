/*
 * Stores key and value pairs in a vector, so that iteration follows insertion and a lookup
 * compares keys one by one. Changing a value keeps its place, while removing a key and adding it
 * again moves it to the end. Since entries live in the vector, adding or removing one can
 * invalidate pointers, references and iterators obtained earlier.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Platform {

/// A small map that keeps the order of insertion. Looking up walks the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using key_type = Key;
    using mapped_type = Value;

    OrderedMap() = default;
    // Duplicate keys are kept as given: `Find` then sees the first of them, and `Remove` drops
    // them all.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const auto& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// The key's value, added last if it is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Platform
