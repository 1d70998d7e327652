/*
 * Checks and converts values while remembering where they stand. Each At makes a child that points
 * back to its parent, and Fail follows these links up to build the path in the error. The parent
 * readers, the document and the context must therefore outlive the child. Typed picks a class by
 * name and makes it, and Fields hands an object's members to the functions that read them.
 */
#include "platform/assets/Reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/assets/TypeTable.h"

namespace Platform {

Assets& Reader::Library() const {
    // Needed for palette names, layers and typed objects; a colour written with "#" is read
    // without it.
    if (!_context.Library) Fail("cannot refer to assets from here");
    return *_context.Library;
}

size_t Reader::ArraySize() const {
    if (!_value.IsArray()) Fail("expected an array");
    return _value.Size();
}

size_t Reader::ObjectSize() const {
    if (!_value.IsObject()) Fail("expected an object");
    return _value.Size();
}

Reader Reader::At(size_t index) const {
    // Also catches values that are neither array nor object, as they have no items. Index 2 in an
    // array of two reports "expected at least 3 elements".
    if (index >= _value.Size()) Fail(fmt::format("expected at least {} elements", index + 1));
    Reader inner(_value.Items()[index], _context);
    inner._parent = this;
    inner._index = index;
    if (_value.IsObject()) inner._key = _value.Keys()[index];
    return inner;
}

Reader Reader::At(std::string_view key) const {
    // An absent key is no error yet: the child holds a null, and a strict read such as Text then
    // fails with the missing key in its path. The child only views `key`, so the caller's
    // characters must outlive it.
    Reader inner(_value.Get(key), _context);
    inner._parent = this;
    inner._key = key;
    return inner;
}

bool Reader::Bool() const {
    if (!_value.IsBool()) Fail("expected true or false");
    return _value.Bool();
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
    const double number = Number();
    // Accepts 3.0 but not 3.5. The bound of 2^53 keeps the later cast exact and within range, and
    // rules out infinities.
    const bool whole = _value.IsInteger() || (std::trunc(number) == number && std::abs(number) < 0x1p53);
    if (!whole) Fail("expected a whole number");
    // Integers are taken directly, as going through the double would round those beyond 2^53.
    const std::int64_t value = _value.IsInteger() ? _value.Integer() : static_cast<std::int64_t>(number);
    if (value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

double Reader::Number() const {
    if (!_value.IsNumber()) Fail("expected a number");
    return _value.Number();
}

const std::string& Reader::Text() const {
    if (!_value.IsText()) Fail("expected a text");
    return _value.Text();
}

void Reader::Floats(std::span<float> numbers) const {
    // A single number skips the size check and is then written to every slot.
    if (!_value.IsNumber() && ArraySize() != numbers.size()) Fail(fmt::format("expected {} numbers", numbers.size()));
    for (size_t index = 0; index < numbers.size(); ++index) {
        numbers[index] = static_cast<float>(_value.IsNumber() ? Number() : At(index).Number());
    }
}

long long Reader::Enum(std::span<const EnumMember> members) const {
    // A number is taken as it is, without checking that a member has that value.
    if (!_value.IsText()) return Integer(INT32_MIN, INT32_MAX);
    long long flags = 0;
    // For "A|B" the first pass looks up "A" and cuts two characters, leaving "B"; that name is as
    // long as the rest, so the loop returns both values combined. A trailing "|" leaves an empty
    // name to look up.
    for (std::string_view rest = Text();;) {
        const std::string_view name = rest.substr(0, rest.find('|'));
        const auto member = std::ranges::find(members, name, &EnumMember::Name);
        if (member == members.end()) {
            std::string known;
            for (const EnumMember& each : members) known += fmt::format(" {}", each.Name);
            Fail(fmt::format("\"{}\" is none of{}", name, known));
        }
        flags |= member->Value;
        if (name.size() == rest.size()) return flags;
        rest.remove_prefix(name.size() + 1);
    }
}

Color Reader::ReadColor() const {
    const std::string_view text = Text();
    const std::string_view name = text.substr(0, text.find('/'));
    std::optional<Color> color = name.starts_with('#') ? ParseColor(name) : Library().PaletteColor(name);
    if (!color) Fail(fmt::format("\"{}\" is neither a colour nor in the palette", name));
    // The alpha after the slash replaces the one the colour already has. In "navy/0.5" the name is
    // 4 long, so the number starts at offset 5; it must reach the end of the text, so "navy/0.5x"
    // fails.
    if (name.size() < text.size()) {
        const char* end = text.data() + text.size();
        const auto alpha = std::from_chars(text.data() + name.size() + 1, end, color->A);
        if (alpha.ec != std::errc() || alpha.ptr != end) Fail("expected an alpha after the slash");
    }
    return *color;
}

int Reader::Layer() const {
    const std::optional<int> layer = Library().Layer(Text());
    if (!layer) Fail(fmt::format("unknown layer \"{}\"", Text()));
    return *layer;
}

std::unique_ptr<Injectable> Reader::Typed() const {
    const TypeTable::Entry& type = Library().Types().Get(_value.IsText() ? Text() : At("type").Text(), *this);
    std::unique_ptr<Injectable> made = type.Make();
    // Stands in for the fields when only a name is given, so reading still gets an object. It must
    // be a local that lives through Read, because a Reader keeps a reference to it.
    const Json noFields = Json::Object();
    type.Read(_value.IsText() ? Reader(noFields, _context) : *this, *made);
    return made;
}

void Reader::Fields(std::span<const Field> fields, void* record) const {
    // Goes through the members present, not the fields, so a field without a member keeps the
    // value it had in the record.
    for (size_t index = 0; index < ObjectSize(); ++index) {
        const Reader member = At(index);
        if (const auto field = std::ranges::find(fields, member._key, &Field::Key); field != fields.end()) {
            // "type" passes because Typed hands over the whole object, including the key it chose
            // the class by. Outside strict mode, other unknown keys are skipped.
            field->Read(member, record);
        } else if (_context.Strict && member._key != "type") {
            std::string known;
            for (const Field& each : fields) known += fmt::format(" {}", each.Key);
            member.Fail(fmt::format("unknown field; there are:{}", known));
        }
    }
}

// Builds the path from the root inwards. An array element shows its "name" if that is a text, else
// its index: the size of an element named Door under "children" gives "children[Door].size".
std::string Reader::Path() const {
    if (!_parent) return {};
    const std::string outer = _parent->Path();
    if (_parent->_value.IsArray()) {
        const Json& name = _value.Get("name");
        return name.IsText() ? fmt::format("{}[{}]", outer, name.Text()) : fmt::format("{}[{}]", outer, _index);
    }
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", _key);
}

void Reader::Fail(std::string_view problem) const {
    const std::string path = Path();
    // At the root the path is empty, and its colon is left out.
    throw DataError(fmt::format("{}: {}{}{}", _context.Source, path, path.empty() ? "" : ": ", problem));
}

}  // namespace Platform
