#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value&..." with names and values percent-encoded, for a query or the body of a form.
std::string EncodeForm(const FormFields& fields);

/// A GET, or a POST when it has a form. Only http and https addresses are followed.
struct WebRequest {
    std::string Url;
    std::optional<FormFields> Form;
    /// Seconds of real time for the whole exchange.
    float Timeout = 30;
    /// A longer reply is a failure.
    std::size_t MaxReplyBytes = 2 << 20;
};

struct WebReply {
    /// The whole reply arrived, with a status of the 200 class.
    bool Succeeded = false;
    /// 0 when the server gave none.
    int Status = 0;
    /// The body, or on failure what went wrong.
    std::string Text;
};

}  // namespace Platform
