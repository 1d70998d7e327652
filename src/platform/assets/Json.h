#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Text that is not JSON, or JSON that is not what was expected. The text names the source and the place in it.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their keys, and whole numbers all 64 bits.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
    Json(double value) : _kind(Kind::Real), _real(value) {}
    /// Keeps the float's shortest decimal form: 0.1, not 0.10000000149.
    Json(float value);
    Json(std::string value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array() { return Json(Kind::Array); }
    static Json Object() { return Json(Kind::Object); }

    /// Comments are allowed. Throws a `DataError` that begins with `source`.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// On one line.
    std::string ToText() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // A value of another kind reads as false, 0 or empty. `Reader` is the strict way.
    bool Bool() const { return _integer != 0; }
    std::int64_t Integer() const { return _integer; }
    double Number() const { return IsInteger() ? static_cast<double>(_integer) : _real; }
    const std::string& Text() const { return _text; }

    /// The elements of an array, or the values of an object.
    const std::vector<Json>& Items() const { return _items; }
    std::vector<Json>& Items() { return _items; }
    /// The keys of an object, in step with `Items`.
    const std::vector<std::string>& Keys() const { return _keys; }
    size_t Size() const { return _items.size(); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The key's value; null when it is absent.
    const Json& Get(std::string_view key) const;

    /// Makes this an array, if it is none, and appends.
    Json& Add(Json element);
    /// Makes this an object, if it is none, and adds or replaces.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Lays another value over this one: objects merge key by key, a null removes its key, all else replaces.
    void Merge(const Json& over);

    bool operator==(const Json& other) const;

private:
    friend class JsonParser;
    explicit Json(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

}  // namespace Platform
