/*
 * Percent-encodes name and value pairs and joins them into one line of text.
 */
#include "platform/web/WebRequest.h"

#include <string_view>

namespace Platform {
namespace {

// Bytes are taken as unsigned, as a negative one would index outside HexDigits. A space becomes
// %20, and a two-byte UTF-8 letter becomes two escapes, such as %C3%A9.
void AppendEncoded(std::string& encoded, std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    for (const unsigned char byte : text) {
        const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                             (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (isPlain) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least its '=', so the text is empty only before the first.
        if (!encoded.empty()) encoded += '&';
        AppendEncoded(encoded, name);
        encoded += '=';
        AppendEncoded(encoded, value);
    }
    return encoded;
}

}  // namespace Platform
