/*
 * Turns one line of the shape language into a tree of Shape values, and fills the gaps in one
 * style from another. Parser reads the line once from left to right and looks one word ahead:
 * `_word` is the next word not yet used, and it is empty once the line has ended. Groups recurse
 * through ReadShape, so the tree follows the brackets. The tables hold most of the words along
 * with how many numbers each takes. What is wrong in a line surfaces as an exception that Parse
 * lets through.
 */
#include "platform/render/shapes/Shape.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <boost/describe/enum_from_string.hpp>
#include <fmt/format.h>

namespace Platform {
namespace {

using Kind = Shape::Kind;
using Pattern = Shape::Copies::Kind;
using Style = Shape::Style;

/// How many numbers follow a word: `Least`, or any more in steps of `Step` up to `Most`.
struct Arity {
    // With {1, 3, 2} a count of 1 or 3 passes and 2 fails, as (2 - 1) % 2 is 1. A lone {2} means
    // exactly two.
    std::size_t Least;
    std::size_t Most = Least;
    std::size_t Step = 1;
};
constexpr std::size_t Any = 1000;

// The least counts follow from the points a figure needs. `extrude` takes a depth and three points
// of two numbers, 1 + 6 = 7, and grows by 2; `tube` takes a width and two points of three numbers,
// again 7, and grows by 3.
const std::map<std::string_view, std::pair<Kind, Arity>> Figures = {
    {"box", {Kind::Box, {1, 3, 2}}},       {"ball", {Kind::Ball, {1, 3, 2}}},
    {"dome", {Kind::Dome, {3}}},           {"rock", {Kind::Rock, {1, 3, 2}}},
    {"cylinder", {Kind::Cylinder, {2}}},   {"cone", {Kind::Cone, {2}}},
    {"capsule", {Kind::Capsule, {2}}},     {"torus", {Kind::Torus, {2}}},
    {"lathe", {Kind::Lathe, {4, Any, 2}}}, {"extrude", {Kind::Extrude, {7, Any, 2}}},
    {"slab", {Kind::Slab, {7, Any, 2}}},   {"tube", {Kind::Tube, {7, Any, 3}}},
    {"disc", {Kind::Disc, {1, 2}}},        {"ring", {Kind::Ring, {2}}},
    {"patch", {Kind::Patch, {1, 2}}},      {"plate", {Kind::Plate, {1, 2}}},
    {"band", {Kind::Band, {5, Any, 2}}},   {"ground", {Kind::Ground, {2}}},
    {"decal", {Kind::Decal, {1, 2}}},      {"use", {Kind::Use, {0}}},
};

/// A style word without a number means 1.
const std::map<std::string_view, std::pair<std::optional<float> Style::*, Arity>> StyleWords = {
    {"glow", {&Style::Glow, {0, 1}}},  {"shine", {&Style::Shine, {0, 1}}},    {"grain", {&Style::Grain, {0, 1}}},
    {"alpha", {&Style::Alpha, {1}}},   {"add", {&Style::Add, {0, 1}}},        {"bevel", {&Style::Bevel, {1}}},
    {"sides", {&Style::Sides, {1}}},   {"flat", {&Style::Flat, {0, 1}}},      {"rough", {&Style::Rough, {1}}},
    {"arc", {&Style::Arc, {1}}},       {"noshadow", {&Style::NoShadow, {0}}}, {"cell", {&Style::Cell, {1}}},
    {"blotch", {&Style::Blotch, {1}}},
};

const std::map<std::string_view, std::pair<Pattern, Arity>> PatternWords = {
    {"mirror", {Pattern::Mirror, {0}}},    {"mirrorz", {Pattern::MirrorZ, {0}}},    {"repeat", {Pattern::Repeat, {4}}},
    {"around", {Pattern::Around, {1, 2}}}, {"scatter", {Pattern::Scatter, {3, 4}}},
};

class Parser {
public:
    // This first Take only fills `_word`; without it the line would look empty to ReadShape.
    explicit Parser(std::string_view line) : _rest(line) { Take(); }

    Shape ReadLine() {
        Shape shape = ReadShape();
        // ReadShape stops at the end, at ';' or at ')'. The last two mean something only inside a
        // group, where ReadGroup consumes them.
        if (!_word.empty()) throw std::runtime_error(fmt::format("'{}' stands outside a group", _word));
        return shape;
    }

private:
    // Returns the current word and moves on to the next. Brackets and semicolons are words of
    // their own even without spaces around them: in `(box 1)` the search finds a delimiter at 0,
    // and the minimum length of 1 still takes it. At the end nothing is left to cut off, so
    // `_word` becomes empty.
    std::string_view Take() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\n"), _rest.size()));
        const std::size_t length = std::max<std::size_t>(_rest.find_first_of(" ,\n();"), 1);
        const std::string_view taken = std::exchange(_word, _rest.substr(0, length));
        _rest.remove_prefix(_word.size());
        return taken;
    }

    // Collects words as long as each is a number down to its last character, then checks the
    // count. The first other word stays in `_word` for the caller: `box 1 red` yields one number
    // and leaves `red`.
    std::vector<float> ReadNumbers(std::string_view owner, Arity arity) {
        std::vector<float> numbers;
        for (float number = 0; !_word.empty(); Take()) {
            const char* end = _word.data() + _word.size();
            if (std::from_chars(_word.data(), end, number).ptr != end) break;
            numbers.push_back(number);
        }
        const std::size_t count = numbers.size();
        if (count < arity.Least || count > arity.Most || (count - arity.Least) % arity.Step != 0) {
            throw std::runtime_error(fmt::format("'{}' does not take {} numbers", owner, count));
        }
        return numbers;
    }

    // The arity must allow only 1 or 3 numbers, as a single one fills all axes and otherwise three
    // are read.
    glm::vec3 ReadVector(std::string_view owner, Arity arity) {
        const std::vector<float> numbers = ReadNumbers(owner, arity);
        return numbers.size() == 1 ? glm::vec3(numbers[0]) : glm::vec3(numbers[0], numbers[1], numbers[2]);
    }

    // A single number serves both axes, being front and back at once, so the arity must ask for at
    // least one.
    glm::vec2 ReadPair(std::string_view owner, Arity arity) {
        const std::vector<float> numbers = ReadNumbers(owner, arity);
        return {numbers.front(), numbers.back()};
    }

    Shape ReadShape() {
        Shape shape = _word == "(" ? ReadGroup() : ReadFigure();
        while (!_word.empty() && _word != ";" && _word != ")") ReadModifier(shape, Take());
        return shape;
    }

    Shape ReadGroup() {
        Shape group;
        do {
            // Takes the '(' on the first round and a ';' on later ones. A member has to follow, so
            // `()` fails in ReadFigure.
            Take();
            group.Members.push_back(ReadShape());
        } while (_word == ";");
        if (Take() != ")") throw std::runtime_error("a group is not closed");
        return group;
    }

    Shape ReadFigure() {
        const std::string_view word = Take();
        const auto figure = Figures.find(word);
        if (figure == Figures.end()) throw std::runtime_error(fmt::format("'{}' is no figure", word));
        Shape shape{.Figure = figure->second.first};
        // The name comes before any numbers, as in `decal Star 2`, and has to be taken first or
        // ReadNumbers would stop at it.
        if (shape.Figure == Kind::Use || shape.Figure == Kind::Decal) shape.Name = Take();
        if (shape.Figure == Kind::Decal && !boost::describe::enum_from_string(shape.Name.c_str(), shape.Picture)) {
            throw std::runtime_error(fmt::format("'{}' is no stamp", shape.Name));
        }
        shape.Numbers = ReadNumbers(word, figure->second.second);
        return shape;
    }

    // The order of the tests decides what a word means: tables first, then the fixed words, and
    // what is left is the colour. A palette name spelled like a modifier can therefore not be used
    // as a colour here. A repeated style word overwrites the earlier value, while patterns add up
    // in the order written.
    void ReadModifier(Shape& shape, std::string_view word) {
        if (const auto style = StyleWords.find(word); style != StyleWords.end()) {
            const std::vector<float> numbers = ReadNumbers(word, style->second.second);
            shape.Look.*style->second.first = numbers.empty() ? 1 : numbers[0];
        } else if (const auto pattern = PatternWords.find(word); pattern != PatternWords.end()) {
            shape.Patterns.push_back({pattern->second.first, ReadNumbers(word, pattern->second.second)});
        } else if (word == "at" || word == "on") {
            shape.Position = ReadVector(word, {3});
            shape.Stands = word == "on";
        } else if (word == "turn") {
            shape.Turn = ReadVector(word, {3});
        } else if (word == "yaw") {
            // Replaces only the y part, so `yaw` after `turn` keeps the other two angles, while
            // `turn` after `yaw` overwrites all three.
            shape.Turn.y = ReadNumbers(word, {1})[0];
        } else if (word == "scale") {
            shape.Scale = ReadVector(word, {1, 3, 2});
        } else if (word == "taper") {
            shape.Taper = ReadPair(word, {1, 2});
        } else if (word == "lean") {
            shape.Lean = ReadPair(word, {2});
        } else if (word == "vary") {
            shape.Vary = ReadNumbers(word, {1})[0];
        } else if (word == "seed") {
            // Converting a negative float to an unsigned type is undefined, hence the absolute
            // value; `seed -3.7` gives 3.
            shape.Seed = static_cast<std::uint32_t>(std::abs(ReadNumbers(word, {1})[0]));
        } else if (word == "swap") {
            const std::string from(Take());
            shape.Swaps[from] = Take();
        } else if (shape.Look.Color.empty()) {
            shape.Look.Color = word;
        } else {
            throw std::runtime_error(fmt::format("'{}' and '{}' cannot both be the colour", shape.Look.Color, word));
        }
    }

    // Both views point into the caller's text, which must outlive the parser. The finished Shape
    // holds copies.
    std::string_view _rest;
    std::string_view _word;
};

}  // namespace

Style Style::Over(const Style& inherited) const {
    Style style = *this;
    if (style.Color.empty()) style.Color = inherited.Color;
    // Walks the table instead of naming the fields, so an optional field without a word there
    // would not be inherited. A value of 0 counts as set: `glow 0` in a member keeps out the `glow
    // 2` of its group.
    for (const auto& [word, entry] : StyleWords) {
        if (!(style.*entry.first)) style.*entry.first = inherited.*entry.first;
    }
    return style;
}

Shape Shape::Parse(std::string_view line) {
    return Parser(line).ReadLine();
}

}  // namespace Platform
