/*
 * Upper-cases through ICU's UTF-16 string, not byte by byte, so the result may be longer than the
 * input: "ß" becomes "SS".
 */
#include "lobby/view/middle/UpperCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace qx::lobby {

std::string toLocaleUpperCase(std::string_view text, std::string_view languageCode) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    // ICU wants a null-terminated code, which a string_view does not promise, hence the copy.
    unicode.toUpper(icu::Locale(std::string(languageCode).c_str()));
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

}  // namespace qx::lobby
