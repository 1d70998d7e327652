#pragma once

#include <memory>
#include <span>

#include "platform/assets/Json.h"
#include "platform/core/Fields.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"

namespace Platform {

class Assets;
class Injectable;
class Object;

/// How a type is read from JSON and written to it; see Codec.h.
template <class T>
struct Codec;

/// What all places of one document share.
struct ReadContext {
    /// Names the document in errors.
    std::string_view Source = "JSON";
    /// Assets are strict. Stored and downloaded records are not: they may hold unknown keys and nulls.
    bool Strict = true;
    /// Where addresses, palette colours, layers and type names are looked up.
    Assets* Library = nullptr;
    /// The object whose component is being read, where references start.
    Object* Owner = nullptr;
};

/// One place in a JSON document. Whatever is wrong there becomes a `DataError` that names the file and the path.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context) : _value(value), _context(context) {}

    const Json& Value() const { return _value; }
    const ReadContext& Context() const { return _context; }
    Assets& Library() const;
    /// The key that this value stands under.
    std::string_view Key() const { return _key; }

    /// The number of elements of an array, or of members of an object; an error for anything else.
    size_t ArraySize() const;
    size_t ObjectSize() const;
    /// An element or member by its place. It refers to this reader, so it must not outlive it.
    Reader At(size_t index) const;
    /// A member by its key; null when it is absent.
    Reader At(std::string_view key) const;
    bool Has(std::string_view key) const { return _value.Find(key) != nullptr; }

    template <class T>
    void Read(T& target) const {
        if (!_value.IsNull() || _context.Strict) Codec<T>::Read(*this, target);
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    const std::string& Text() const;
    /// An array of exactly that many numbers, or one number for all of them.
    void Floats(std::span<float> numbers) const;
    /// A number, a member's name, or several names joined by "|".
    long long Enum(std::span<const EnumMember> members) const;
    /// "#rgb", "#rrggbb", "#rrggbbaa", a name from `palette.json`, or either with an alpha: "navy/0.5".
    Color ReadColor() const;
    /// A layer's name.
    int Layer() const;
    /// `{"type": "Name", ...fields}`, or only the type's name.
    std::unique_ptr<Injectable> Typed() const;

    /// The field of one class, for `Fields`.
    struct Field {
        std::string_view Key;
        void (*Read)(const Reader&, void* record);
    };
    /// Hands each member of an object to its field. The key "type" is left alone unless it is a field.
    void Fields(std::span<const Field> fields, void* record) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string Path() const;

    const Json& _value;
    const ReadContext& _context;
    const Reader* _parent = nullptr;
    std::string_view _key;
    size_t _index = 0;
};

}  // namespace Platform
