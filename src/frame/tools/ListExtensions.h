#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/RandomSource.h"
#include "records/Namespaces.h"

// Searches and picks over lists with fixed tie-breaks: among equal values the earliest wins. "None" is a null
// pointer into the list.
namespace Skaltools::Extensions {

template <class T, class Addition>
void AddList(std::vector<T>& list, const Addition& addition) {
    list.insert(list.end(), std::begin(addition), std::end(addition));
}

template <class T, class Source>
void FillList(std::vector<T>& list, const Source& source) {
    list.clear();
    AddList(list, source);
}

/// Clears `destination` and copies `count` elements from `startIndex`; a count of 0 copies to the end.
template <class T>
void MakeCopyTo(std::span<const T> source, std::vector<T>& destination, size_t startIndex, size_t count = 0) {
    destination.clear();
    if (startIndex >= source.size()) return;
    if (count == 0 || startIndex + count > source.size()) count = source.size() - startIndex;
    destination.assign(source.begin() + startIndex, source.begin() + startIndex + count);
}

template <class T, class Predicate>
void TakeWhere(std::span<const T> list, Predicate predicate, std::vector<T>& result) {
    result.clear();
    std::copy_if(list.begin(), list.end(), std::back_inserter(result), predicate);
}

template <class T, class Predicate>
const T* FindWhere(std::span<const T> list, Predicate predicate) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    return found == list.end() ? nullptr : &*found;
}

/// The first record with that id, or none; quiet where a missing record is no mistake.
template <class T>
const T* FindById(const std::vector<T>& records, std::string_view id) {
    return FindWhere(std::span<const T>(records), [id](const T& record) { return record.Id == id; });
}

/// The first element whose name contains the part, ignoring case unless told not to.
template <class T, class Name>
const T* FindByNamePart(std::span<const T> list, Name name, std::string_view namePart, bool caseSensitive = false) {
    const auto same = [caseSensitive](char a, char b) {
        if (caseSensitive) return a == b;
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    };
    return FindWhere(list, [&](const T& element) {
        const std::string_view whole = name(element);
        return std::search(whole.begin(), whole.end(), namePart.begin(), namePart.end(), same) != whole.end();
    });
}

/// Only a value above the lowest finite float can win.
template <class T, class Selector>
const T* FindMax(std::span<const T> list, Selector selector) {
    const T* best = nullptr;
    float bestValue = std::numeric_limits<float>::lowest();
    for (const T& element : list) {
        const float value = selector(element);
        if (value > bestValue) {
            bestValue = value;
            best = &element;
        }
    }
    return best;
}

template <class T, class Selector>
const T* FindMin(std::span<const T> list, Selector selector) {
    if (list.empty()) return nullptr;
    const T* best = &list[0];
    float bestValue = selector(list[0]);
    for (const T& element : list.subspan(1)) {
        const float value = selector(element);
        if (value < bestValue) {
            bestValue = value;
            best = &element;
        }
    }
    return best;
}

template <class T, class Selector, class Predicate>
const T* FindMinAndWhere(std::span<const T> list, Selector selector, Predicate predicate) {
    const T* best = nullptr;
    float bestValue = std::numeric_limits<float>::max();
    for (const T& element : list) {
        if (!predicate(element)) continue;
        const float value = selector(element);
        if (!best || value < bestValue) {
            bestValue = value;
            best = &element;
        }
    }
    return best;
}

template <class T, class Selector>
float Max(std::span<const T> list, Selector selector) {
    float best = std::numeric_limits<float>::lowest();
    for (const T& element : list) best = std::max(best, static_cast<float>(selector(element)));
    return best;
}

template <class T, class Selector>
float Min(std::span<const T> list, Selector selector) {
    float best = std::numeric_limits<float>::max();
    for (const T& element : list) best = std::min(best, static_cast<float>(selector(element)));
    return best;
}

template <class T>
const T* GetRandomElement(std::span<const T> list, RandomSource& random) {
    return list.empty() ? nullptr : &list[static_cast<size_t>(random.Below(static_cast<int>(list.size())))];
}

/// Draws from 0 to the sum of the weights, both included: a first element of weight 0 still wins a draw of 0.
template <class T, class Weight>
requires std::is_integral_v<std::invoke_result_t<Weight, const T&>>
const T* GetRandomWithWeight(std::span<const T> list, Weight weight, RandomSource& random) {
    if (list.empty()) return nullptr;
    long long sum = 0;
    for (const T& element : list) sum += weight(element);
    const long long draw = random.Below(0, static_cast<int>(sum + 1));
    long long total = 0;
    for (const T& element : list) {
        total += weight(element);
        if (total >= draw) return &element;
    }
    return nullptr;
}

/// Draws from 0 up to the sum of the weights.
template <class T, class Weight>
requires std::is_floating_point_v<std::invoke_result_t<Weight, const T&>>
const T* GetRandomWithWeight(std::span<const T> list, Weight weight, RandomSource& random) {
    if (list.empty()) return nullptr;
    float sum = 0;
    for (const T& element : list) sum += weight(element);
    const float draw = random.Between(0, sum);
    float total = 0;
    for (const T& element : list) {
        total += weight(element);
        if (total >= draw) return &element;
    }
    return nullptr;
}

template <class T, class Predicate>
void RemoveFirst(std::vector<T>& list, Predicate predicate) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    if (found != list.end()) list.erase(found);
}

template <class T>
void RemoveLastElement(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
}

/// Every element swaps with another one, never with itself.
template <class T>
void Shuffle(std::vector<T>& list, RandomSource& random) {
    const int count = static_cast<int>(list.size());
    if (count < 2) return;
    for (int step = 0; step < count; ++step) {
        const int a = random.Below(count);
        const int b = random.Below(count - 1);
        std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>((a + b + 1) % count)]);
    }
}

/// Whether the two differ by less than `maxDifference`.
inline bool HasLikeness(float value, float value2, float maxDifference) {
    return std::abs(value - value2) < maxDifference;
}

}  // namespace Skaltools::Extensions
