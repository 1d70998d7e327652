// Json from and to text: the one file that pays for compiling the JSON library.
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Json.h"

namespace Platform {

/// Builds a `Json` from the library's parsing events.
class JsonParser {
public:
    explicit JsonParser(std::string_view source) : _source(source) {}

    // Stays null until the outermost value is complete.
    Json Result;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // The library reports non-negative whole numbers here. Those above the signed 64-bit maximum,
    // from 9223372036854775808 on, become reals and may lose their last digits.
    bool number_unsigned(std::uint64_t value) {
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Put(static_cast<std::int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // The key goes in before its value, so `_keys` is one longer than `_items` until Put adds the
    // value, which may be a whole nested container.
    bool key(std::string& key) {
        _open.back()._keys.push_back(std::move(key));
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view problem = error.what();
        // The library's message opens with its own error name in square brackets; the text after
        // "] " is kept, with the source put before it.
        throw DataError(fmt::format("{}: {}", _source, problem.substr(problem.find("] ") + 2)));
    }

private:
    // Copying and freeing a value recurse, so text from outside must not nest without limit.
    static constexpr size_t MaxDepth = 128;

    // A value belongs to the innermost open container, or is the result itself if none is open.
    bool Put(Json value) {
        (_open.empty() ? Result : _open.back()._items.emplace_back()) = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // Checked before pushing, so 128 containers may be open at once and the 129th throws.
        if (_open.size() == MaxDepth) throw DataError(fmt::format("{}: nested too deeply", _source));
        _open.push_back(std::move(container));
        return true;
    }
    // Moves a finished container into the one around it. For [[1]], the 1 goes into the inner
    // array, the first Close puts that into the outer array, and the second puts the outer one
    // into Result. The pop must come before Put, or the container would be added to its own
    // emptied slot.
    bool Close() {
        Json finished = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::string_view _source;
    // The containers still being filled, outermost first.
    std::vector<Json> _open;
};

namespace {

std::string Quoted(const std::string& text) {
    // With `replace`, invalid UTF-8 is written as the replacement character; the default handler
    // would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends to one shared string, so nested values need no temporary texts of their own. It recurses
// once for each level of nesting.
void Append(const Json& value, std::string& out) {
    if (value.IsArray() || value.IsObject()) {
        out += value.IsArray() ? '[' : '{';
        for (size_t index = 0; index < value.Size(); ++index) {
            if (index > 0) out += ',';
            if (value.IsObject()) out += Quoted(value.Keys()[index]) + ':';
            Append(value.Items()[index], out);
        }
        out += value.IsArray() ? ']' : '}';
    } else if (value.IsText()) {
        out += Quoted(value.Text());
    } else if (value.IsBool()) {
        out += value.Bool() ? "true" : "false";
    } else if (value.IsInteger()) {
        out += std::to_string(value.Integer());
    } else if (value.IsNumber() && std::isfinite(value.Number())) {
        // Written as "-0", a negative zero would read back as the whole number 0.
        const bool negativeZero = value.Number() == 0 && std::signbit(value.Number());
        // A whole real such as 2.0 is written as "2" and reads back as an integer, which
        // operator== still counts as equal.
        out += negativeZero ? "-0.0" : fmt::format("{}", value.Number());
    } else {
        // Infinities and NaN end up here too, since JSON has no notation for them.
        out += "null";
    }
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    JsonParser parser(source);
    // The two flags refuse text after the value and skip comments. The returned bool is not
    // needed, because parse_error throws.
    nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, true, true);
    return std::move(parser.Result);
}

std::string Json::ToText() const {
    std::string text;
    Append(*this, text);
    return text;
}

}  // namespace Platform
