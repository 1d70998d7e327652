#include "meta/sheets/SheetType.h"

#include <algorithm>

namespace Game::GoogleImporter {

std::string_view SheetType::Name() const {
    return QualifiedName.substr(QualifiedName.find_last_of(':') + 1);
}

std::string SheetType::FullName() const {
    std::string name(QualifiedName);
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

const SheetType* SheetType::FindField(std::string_view name) const {
    const auto field = std::ranges::find(Fields, name, [](const auto& field) { return field.first; });
    return field == Fields.end() ? nullptr : field->second;
}

}  // namespace Game::GoogleImporter
