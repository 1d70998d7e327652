#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/assets/Reader.h"

// Helps to read animation files, whose keys, events and transitions are short lines of words.
namespace Platform::Words {

std::vector<std::string_view> Split(std::string_view line);

/// Throws `std::invalid_argument` unless the whole word is a finite number.
float Number(std::string_view word);

/// Reports what `parse` throws as an error at that place.
template <class Parse>
auto Parsing(const Reader& place, Parse parse) {
    try {
        return parse();
    } catch (const std::invalid_argument& error) {
        place.Fail(error.what());
    }
}

void RequireKeysAmong(const Reader& in, std::initializer_list<std::string_view> keys);

template <class T>
void ReadIfPresent(const Reader& in, std::string_view key, T& value) {
    if (in.Has(key)) in.At(key).Read(value);
}

/// Visits the elements or members of what stands under the key, if anything does.
template <class Visit>
void ForEach(const Reader& in, std::string_view key, Visit visit) {
    if (!in.Has(key)) return;
    const Reader list = in.At(key);
    const size_t count = list.Value().IsObject() ? list.ObjectSize() : list.ArraySize();
    for (size_t index = 0; index < count; ++index) visit(list.At(index));
}

}  // namespace Platform::Words
