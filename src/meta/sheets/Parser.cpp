/*
 * Builds one JSON object out of CSV texts, one field for each `ParseField` call. Rows are first
 * gathered into pairs of name and text, then each pair is matched to a field of the type and
 * converted as a cell. Finished members, successes and warnings pile up in the parser, so
 * `JsonResults` and `PrintWarnings` reflect the calls made so far. Most mismatches only add a
 * warning and drop the value concerned.
 */
#include "meta/sheets/Parser.h"

#include <algorithm>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "meta/sheets/Cells.h"
#include "meta/sheets/SheetType.h"
#include "platform/core/Log.h"

namespace Game::GoogleImporter {
namespace {

constexpr std::string_view ListMark = "[]";

std::string WithoutListMark(std::string name) {
    if (const auto mark = name.find(ListMark); mark != std::string::npos) name.erase(mark, ListMark.size());
    return name;
}

// A linear search over pairs, which keeps the members in the order in which they were added.
auto FindNamed(auto& namedTexts, const std::string& name) {
    return std::ranges::find(namedTexts, name, [](const auto& named) -> const std::string& { return named.first; });
}

/// A single stray character does not make a record.
bool IsEmptyLine(const CsvRow& row) {
    std::size_t length = 0;
    for (const auto& cell : row) length += cell.size();
    return length < 2;
}

}  // namespace

// False means the record has no such field or the text has too few rows. A duplicate still returns
// true, although its result is dropped.
bool Parser::ParseField(const std::string& fieldName, const SheetType& record, std::string_view text) {
    const auto key = WithoutListMark(fieldName);
    const auto* field = record.FindField(key);
    if (!field) {
        AddWarning(fmt::format("structure mismatch. config field: {} not exist in {}", key, record.Name()));
        return false;
    }

    const auto& type = field->ElementOrSelf();
    // A list field reads a header and then one record per row; any other field reads one name and
    // value per row. `type` is the element type for a list, since that is what its rows describe.
    const auto json = field->Element ? CsvToJsonList(type, ReadCsv(text)) : CsvToJsonSimple(type, ReadCsv(text));
    if (!json) {
        AddWarning(fmt::format("not parsed field {}", type.FullName()));
        return false;
    }

    // The first entry wins. The later text has been parsed by now, so its cell warnings are kept
    // as well.
    if (FindNamed(_parseResults, key) != _parseResults.end()) {
        AddWarning(fmt::format("duplicate entry of {}. check your SO", fieldName));
    } else {
        _parseResults.emplace_back(key, fmt::format("\"{}\":{}", key, *json));
        _successes.push_back(fmt::format("parsed field {}", type.FullName()));
    }
    return true;
}

std::string Parser::JsonResults() const {
    std::vector<std::string_view> members;
    // The views point into `_parseResults`, which must not change until they are joined.
    for (const auto& [key, member] : _parseResults) members.push_back(member);
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void Parser::AddWarning(std::string warning) {
    _warnings.push_back(std::move(warning));
}

void Parser::PrintWarnings() const {
    // The warning is passed as an argument, not as the format, because it may quote sheet text
    // that contains braces.
    for (const auto& warning : _warnings) Platform::Log::Warning("{}", warning);
}

std::optional<std::string> Parser::CsvToJsonList(const SheetType& type, const std::vector<CsvRow>& rows) {
    // Even empty text reads as one row, so this catches both an empty sheet and one with only a
    // header.
    if (rows.size() < 2) {
        AddWarning(fmt::format("empty list for {}. check your sheet", type.Name()));
        return std::nullopt;
    }

    const auto& header = rows.front();
    // Distinct names are counted, because a list may spread over several columns of the same name:
    // Id, Tags[], Tags[] count as 2. A mismatch does not stop the import.
    if (const auto names = std::set(header.begin(), header.end()).size(); names != type.Fields.size()) {
        AddWarning(fmt::format("structure mismatch {}/{} for type: {}. check header for match fields", names,
                               type.Fields.size(), type.Name()));
    }

    std::vector<std::string> records;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (IsEmptyLine(rows[index])) {
            AddWarning(fmt::format("empty line at: {} for {}. check config", index + 1, type.Name()));
        } else {
            records.push_back(CreateJsonElement(type, BuildLineData(type, header, rows[index])));
        }
    }
    return fmt::format("[{}]", fmt::join(records, ","));
}

std::optional<std::string> Parser::CsvToJsonSimple(const SheetType& type, const std::vector<CsvRow>& rows) {
    if (rows.size() < 2) {
        AddWarning(fmt::format("where are empty fields for {}. check your sheet", type.Name()));
        return std::nullopt;
    }

    CsvRow names, values;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const auto& row = rows[index];
        // The first row was skipped as a header, and cells after the second are ignored. A row
        // with a single empty cell is passed over silently.
        if (row.size() > 1) {
            names.push_back(row[0]);
            values.push_back(row[1]);
        } else if (!row[0].empty()) {
            AddWarning(fmt::format("no value at line: {} for {}. check config", index + 1, type.Name()));
        }
    }
    return CreateJsonElement(type, BuildLineData(type, names, values));
}

Parser::NamedTexts Parser::BuildLineData(const SheetType& type, const CsvRow& names, const CsvRow& values) {
    NamedTexts line;
    // Rows may be shorter or longer than the header; only columns present in both are read.
    for (std::size_t column = 0; column < std::min(names.size(), values.size()); ++column) {
        const auto& name = names[column];
        const auto& value = values[column];
        if (name.empty()) AddWarning(fmt::format("empty header name in {}", type.Name()));
        // An empty cell leaves its field out of the JSON altogether instead of writing a default.
        if (name.empty() || value.empty()) continue;

        if (const auto earlier = FindNamed(line, name); earlier == line.end()) {
            line.emplace_back(name, value);
        } else {
            // Repeated list columns are joined, so "a" and "b" under Tags[] become "a,b", which
            // `ListToJson` splits again. For a plain name the last value that is not empty wins.
            earlier->second = name.ends_with(ListMark) ? earlier->second + ',' + value : value;
        }
    }
    return line;
}

std::string Parser::CreateJsonElement(const SheetType& type, const NamedTexts& line) {
    std::vector<std::string> members;
    for (const auto& [name, text] : line) {
        const auto key = WithoutListMark(name);
        const auto* field = type.FindField(key);
        if (!field) {
            AddWarning(fmt::format("structure mismatch. config field: {} not exist in {}", key, type.Name()));
            continue;
        }
        // The two differ only when the column name carried the list mark.
        const bool isList = key != name;
        if (const auto json = isList ? ListToJson(*field, text) : TryParseToJsonFormat(*field, text, _warnings)) {
            members.push_back(fmt::format("\"{}\":{}", key, *json));
        }
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

// Commas always separate elements here, so "1,000" in a list of integers becomes [1,0]. An element
// that yields nothing is skipped, which shortens the list: the floats "1,x" give [1] and a
// warning.
std::string Parser::ListToJson(const SheetType& type, std::string_view text) {
    std::vector<std::string> elements;
    for (const auto part : Split(text, ',')) {
        if (auto json = TryParseToJsonFormat(type, Trim(part), _warnings)) elements.push_back(std::move(*json));
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

}  // namespace Game::GoogleImporter
