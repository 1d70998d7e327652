#pragma once

#include <string>
#include <vector>

#include "records/Namespaces.h"

namespace Game::GoogleImporter {

/// How a spreadsheet import went, in lines for the people who write the sheets.
struct ImportReport {
    /// Every sheet arrived and the record could be read. Single cells may still have drawn warnings.
    bool Succeeded = false;
    std::vector<std::string> Warnings;
    std::vector<std::string> Successes;
};

}  // namespace Game::GoogleImporter
