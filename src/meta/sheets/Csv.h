#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::GoogleImporter {

using CsvRow = std::vector<std::string>;

/// Splits text into rows of cells, trimmed of white space. A cell in double quotes may hold commas, line breaks and
/// doubled quotes. Text that ends in a line feed ends in a row of one empty cell.
std::vector<CsvRow> ReadCsv(std::string_view text);

/// The parts between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

}  // namespace Game::GoogleImporter
