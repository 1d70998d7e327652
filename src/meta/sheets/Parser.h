#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/sheets/Csv.h"

namespace Game::GoogleImporter {

struct SheetType;

/// Turns sheets of CSV into the JSON of one record, a sheet for each field. Its rules and messages are the contract
/// with the people who write the sheets; see docs/configuration.md.
class Parser {
public:
    /// Converts the sheet for the field `fieldName` of `record`. False when nothing could be made of it.
    bool ParseField(const std::string& fieldName, const SheetType& record, std::string_view text);

    /// One JSON object with a member for each sheet converted so far.
    std::string JsonResults() const;

    void AddWarning(std::string warning);
    void PrintWarnings() const;
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Successes() const { return _successes; }

private:
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;

    std::optional<std::string> CsvToJsonList(const SheetType& type, const std::vector<CsvRow>& rows);
    std::optional<std::string> CsvToJsonSimple(const SheetType& type, const std::vector<CsvRow>& rows);
    NamedTexts BuildLineData(const SheetType& type, const CsvRow& names, const CsvRow& values);
    std::string CreateJsonElement(const SheetType& type, const NamedTexts& line);
    std::string ListToJson(const SheetType& type, std::string_view text);

    /// JSON members by the field name of their sheet.
    NamedTexts _parseResults;
    std::vector<std::string> _warnings;
    std::vector<std::string> _successes;
};

}  // namespace Game::GoogleImporter
