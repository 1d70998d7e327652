/*
 * Turns the text of one cell into JSON according to the kind of its type. Records split their text
 * and come back through the same entry point for each part, so they can nest. Most unreadable
 * values become a fallback such as 0, false or -1 rather than stopping the import.
 */
#include "meta/sheets/Cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "meta/sheets/Csv.h"
#include "meta/sheets/SheetType.h"

namespace Game::GoogleImporter {
namespace {

using Kind = SheetType::Kind;
using Warnings = std::vector<std::string>;

// The number must use up the whole text: "12a", an empty text and a value out of range all give
// nothing. Surrounding spaces fail too, so callers trim first where they want to allow them.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Digits only, with at most a fraction of zeros: a sign makes the cell 0, like any other mistake.
int ParseInt(std::string_view text) {
    // Without a point this is the length of the text, and the search for a non-zero fraction finds
    // nothing. "7.00" gives 7, while "7.5" gives 0.
    const auto point = std::min(text.find('.'), text.size());
    if (text.starts_with('-') || text.find_first_not_of('0', point + 1) != std::string_view::npos) return 0;
    return ParseWhole<int>(text.substr(0, point)).value_or(0);
}

/// Commas must group thousands, so that a decimal comma ("1,5") is noticed instead of becoming 15.
template <class Number>
std::optional<Number> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto groups = Split(text, ',');
    std::string digits(groups.front());
    for (const auto group : std::span(groups).subspan(1)) {
        // Each later group needs exactly three characters before its point or end: "1,234.5"
        // splits into "1" and "234.5" and becomes 1234.5, but the "5" of "1,5" is refused.
        if (std::min(group.find('.'), group.size()) != 3) return std::nullopt;
        digits += group;
    }
    const auto number = ParseWhole<Number>(digits);
    // "inf" and "nan" parse as numbers but have no form in JSON, so they are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// A number is taken as it stands, without a check against the members. Names are combined as
// flags: members worth 1 and 4 give 5. Empty text or one unknown name makes the whole cell -1.
int ParseEnumeration(const SheetType& type, std::string_view text, Warnings& warnings) {
    if (text.empty()) return -1;
    if (const auto number = ParseWhole<int>(Trim(text))) return *number;

    int flags = 0;
    for (const auto name : Split(text, ',')) {
        const auto member = std::ranges::find(type.Enumerators, Trim(name), &EnumMember::Name);
        if (member == type.Enumerators.end()) {
            warnings.push_back(fmt::format("error parsing enum {}: there is no member '{}'", type.Name(), name));
            return -1;
        }
        flags |= static_cast<int>(member->Value);
    }
    return flags;
}

bool ParseBool(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

/// Double quotes are dropped; whatever else could end or alter a JSON string is escaped.
std::string EnvelopByDoubleQuotes(std::string_view text) {
    std::string json = "\"";
    // Unsigned, so that the bytes of non-ASCII UTF-8 text do not compare as negative and get
    // escaped as control characters.
    for (const unsigned char byte : text) {
        if (byte == '\\' || byte < ' ') {
            json += fmt::format("\\u{:04x}", byte);
        } else if (byte != '"') {
            json += static_cast<char>(byte);
        }
    }
    return json + '"';
}

// Texts, records and lists have no default, so a missing part of those kinds is left out with a
// warning.
std::optional<std::string> DefaultValue(const SheetType& type) {
    switch (type.Is) {
        case Kind::Bool: return "false";
        case Kind::Int:
        case Kind::Float:
        case Kind::Double:
        case Kind::Enumeration: return "0";
        default: return std::nullopt;
    }
}

std::string InnerObjectToJsonString(const SheetType& record, std::string_view text, Warnings& warnings) {
    const auto parts = Split(text, ';');
    std::vector<std::string> members;
    // The fields set the order and the count; parts beyond the last field are ignored. With an
    // integer and a boolean field, "5" gives 5 and false.
    for (std::size_t index = 0; index < record.Fields.size(); ++index) {
        const auto& [name, type] = record.Fields[index];
        const bool isGiven = index < parts.size();
        const auto json = isGiven ? TryParseToJsonFormat(*type, Trim(parts[index]), warnings) : DefaultValue(*type);
        if (json) {
            members.push_back(fmt::format("\"{}\":{}", name, *json));
        } else if (!isGiven) {
            // Only for absent parts: a given part that yields nothing has already added its own
            // warning.
            warnings.push_back(fmt::format("no value for {} of {} in: {}", name, record.Name(), text));
        }
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

std::optional<std::string> TryParseToJsonFormat(const SheetType& type, std::string_view text, Warnings& warnings) {
    switch (type.Is) {
        case Kind::Bool: return fmt::to_string(ParseBool(text));
        case Kind::Int: return fmt::to_string(ParseInt(text));
        case Kind::Double: return fmt::to_string(ParseReal<double>(text).value_or(0));
        case Kind::Text: return EnvelopByDoubleQuotes(text);
        case Kind::Enumeration: return fmt::to_string(ParseEnumeration(type, text, warnings));
        case Kind::Record: return InnerObjectToJsonString(type, text, warnings);
        // The parser's `ListToJson` calls this for each element and adds the brackets itself.
        case Kind::List: return TryParseToJsonFormat(*type.Element, text, warnings);
        case Kind::Float: break;
    }
    // An unreadable float is left out with a warning, whereas an unreadable double above becomes
    // 0.
    if (const auto number = ParseReal<float>(text)) return fmt::to_string(*number);
    warnings.push_back(fmt::format("cant parse type {}. value left out: {}", type.Name(), text));
    return std::nullopt;
}

}  // namespace Game::GoogleImporter
