#pragma once

#include <algorithm>
#include <vector>

#include "platform/reactive/Stream.h"
#include "records/Namespaces.h"

namespace Game::Common::ReactiveAdditions {

/// A list that tells of each addition and removal, with the element and its place, after the change. Services keep
/// the list and hand out a `const ReactiveList&`.
template <class T>
class ReactiveList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    void Add(T value) {
        _items.push_back(value);
        _added.Emit(value, static_cast<int>(_items.size()) - 1);
        _countChanged.Emit(Count());
    }

    /// Removes the first equal element; false when there is none.
    bool Remove(const T& value) {
        const auto found = std::find(_items.begin(), _items.end(), value);
        if (found == _items.end()) return false;
        const int index = static_cast<int>(found - _items.begin());
        T removed = std::move(*found);
        _items.erase(found);
        _removed.Emit(removed, index);
        _countChanged.Emit(Count());
        return true;
    }

    void Clear() {
        if (_items.empty()) return;
        _items.clear();
        _reset.Emit();
        _countChanged.Emit(0);
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& value) const { return std::find(_items.begin(), _items.end(), value) != _items.end(); }
    const T& operator[](int index) const { return _items[static_cast<size_t>(index)]; }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    const Stream<T, int>& Added() const { return _added; }
    const Stream<T, int>& Removed() const { return _removed; }
    /// Everything went at once.
    const Stream<>& Reset() const { return _reset; }
    const Stream<int>& CountChanged() const { return _countChanged; }

private:
    std::vector<T> _items;
    Stream<T, int> _added;
    Stream<T, int> _removed;
    Stream<> _reset;
    Stream<int> _countChanged;
};

}  // namespace Game::Common::ReactiveAdditions
