/*
 * Hands out elements of a caller-owned vector one at a time behind a single interface, with the
 * order decided by the implementation: once through, looped, random, weighted or nothing at all.
 * The iterators hold references to the vector, and the drawing ones to the random source too, so
 * both must outlive them. A returned pointer points into that vector and lasts only until the
 * element moves or goes. The size-limited list at the end stands apart: it owns its values and
 * pushes out the oldest.
 */
#pragma once

#include <functional>
#include <vector>

#include "frame/tools/ListExtensions.h"

// Feed spawners and playlists from a list that their creator owns and may change. "None" is a null pointer.
namespace Skaltools::Iterators {

// HasMore only looks, while GetNext may advance or draw; callers must still be ready for a null
// pointer.
template <class T>
class IListIterator {
public:
    virtual ~IListIterator() = default;
    virtual const T* GetNext() = 0;
    virtual bool HasMore() const = 0;
};

/// Each element once, in order.
template <class T>
class ListSequenceIterator : public IListIterator<T> {
public:
    explicit ListSequenceIterator(const std::vector<T>& list) : _list(list) {}
    // Keeping an index instead of a vector iterator survives a reallocation. If the list grows
    // after the end was reached, the sequence goes on: with two elements read and a third
    // appended, the next call returns the third.
    const T* GetNext() override { return _currentIndex < _list.size() ? &_list[_currentIndex++] : nullptr; }
    bool HasMore() const override { return _currentIndex < _list.size(); }

private:
    const std::vector<T>& _list;
    size_t _currentIndex = 0;
};

/// The elements in order, over and over.
template <class T>
class LoopedListSequenceIterator : public IListIterator<T> {
public:
    explicit LoopedListSequenceIterator(const std::vector<T>& list) : _list(list) {}
    const T* GetNext() override {
        if (_list.empty()) return nullptr;
        // The list may have shrunk meanwhile.
        if (_currentIndex >= _list.size()) _currentIndex = 0;
        const T* next = &_list[_currentIndex++];
        // Wrapping here and not at the next call keeps HasMore true after the last element: with
        // three elements the index goes from 2 to 3 and straight back to 0.
        if (_currentIndex == _list.size()) _currentIndex = 0;
        return next;
    }
    bool HasMore() const override { return _currentIndex < _list.size(); }

private:
    const std::vector<T>& _list;
    size_t _currentIndex = 0;
};

template <class T>
class RandomListIterator : public IListIterator<T> {
public:
    RandomListIterator(const std::vector<T>& list, RandomSource& random) : _list(list), _random(random) {}
    // Draws are independent, so the same element may come twice running. A loop on HasMore alone
    // does not end while the list has elements.
    const T* GetNext() override { return Extensions::GetRandomElement(std::span<const T>(_list), _random); }
    bool HasMore() const override { return !_list.empty(); }

private:
    const std::vector<T>& _list;
    RandomSource& _random;
};

template <class T>
class WeightRandomListIterator : public IListIterator<T> {
public:
    // The int result of the getter selects the whole-number overload of GetRandomWithWeight.
    // Weights are read again at each draw, so changed elements count at once. With weights 1 and
    // 3, draws of 0 and 1 give the first element and 2 to 4 the second.
    WeightRandomListIterator(const std::vector<T>& list, std::function<int(const T&)> weightGetter,
                             RandomSource& random)
        : _list(list), _weightGetter(std::move(weightGetter)), _random(random) {}
    const T* GetNext() override {
        return Extensions::GetRandomWithWeight(std::span<const T>(_list), _weightGetter, _random);
    }
    bool HasMore() const override { return !_list.empty(); }

private:
    const std::vector<T>& _list;
    std::function<int(const T&)> _weightGetter;
    RandomSource& _random;
};

template <class T>
class EmptyListIterator : public IListIterator<T> {
public:
    const T* GetNext() override { return nullptr; }
    bool HasMore() const override { return false; }
};

}  // namespace Skaltools::Iterators

namespace Skaltools::SpecialCollections {

/// The latest values, at most `maxSize` of them, oldest first.
template <class T>
class SizeLimitedList {
public:
    // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number for reserve.
    explicit SizeLimitedList(int maxSize) : _maxSize(static_cast<size_t>(std::max(maxSize, 0))) {
        _list.reserve(_maxSize);
    }

    void Add(T value) {
        // With no room at all the value is dropped; the shifting branch below needs at least one
        // element for back().
        if (_maxSize == 0) return;
        if (_list.size() < _maxSize) {
            _list.push_back(std::move(value));
        } else {
            // Shifts everything one place to the front over the oldest value, so a full list of 1,
            // 2, 3 becomes 2, 3, 4 after adding 4. The cost grows with the size limit.
            std::move(_list.begin() + 1, _list.end(), _list.begin());
            _list.back() = std::move(value);
        }
    }
    void Clear() { _list.clear(); }

    // The index is not checked; 0 is the oldest value and Count() - 1 the latest.
    const T& operator[](size_t index) const { return _list[index]; }
    size_t Count() const { return _list.size(); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
    size_t _maxSize;
};

}  // namespace Skaltools::SpecialCollections
