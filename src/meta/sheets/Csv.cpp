#include "meta/sheets/Csv.h"

#include <algorithm>

namespace Game::GoogleImporter {
namespace {

/// Moves a quoted run from the front of `text` into `cell`. A quote that is never closed is left as plain text, so
/// that one stray quote cannot swallow the rest of the sheet.
void TakeQuoted(std::string_view& text, std::string& cell) {
    std::string content;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"' && text.substr(at, 2) != "\"\"") {
            cell = std::move(content);
            text.remove_prefix(at + 1);
            return;
        }
        if (text[at] == '"') ++at;
        content += text[at];
    }
}

}  // namespace

std::vector<CsvRow> ReadCsv(std::string_view text) {
    std::vector<CsvRow> rows(1);
    while (true) {
        std::string cell;
        if (text.starts_with('"')) TakeQuoted(text, cell);
        const auto end = text.find_first_of(",\n");
        cell += text.substr(0, end);
        rows.back().emplace_back(Trim(cell));

        if (end == std::string_view::npos) return rows;
        if (text[end] == '\n') rows.emplace_back();
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

}  // namespace Game::GoogleImporter
