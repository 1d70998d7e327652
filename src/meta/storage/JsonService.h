#pragma once

#include <memory>
#include <string>

#include "meta/storage/StorageFwd.h"

/// The stored form of the profile, the configuration and the table of texts: keys are field names, enumerations are
/// numbers.
namespace Game::Services::JsonService {

template <class Record>
std::string ToJson(const Record& record);

/// Absent fields keep their defaults and unknown ones are passed over. Throws a `DataError` for text that is not JSON,
/// has a value of the wrong kind, or has none of the record's fields, as a server's `{"error": ...}` would.
template <class Record>
std::shared_ptr<Record> FromJson(std::string_view text);

}  // namespace Game::Services::JsonService
