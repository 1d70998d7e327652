#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::GoogleImporter {

struct SheetType;

/// The JSON for the text of one cell, or nothing when the value is better left out. A nested record's parts are
/// separated by ';'. What is wrong with the text is added to `warnings`.
std::optional<std::string> TryParseToJsonFormat(const SheetType& type, std::string_view text,
                                                std::vector<std::string>& warnings);

}  // namespace Game::GoogleImporter
