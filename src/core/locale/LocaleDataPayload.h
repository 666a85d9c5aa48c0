#pragma once

#include <string>

namespace qx::locale {

// Filled by the load of a language's locale file with the file's text.
struct LocaleDataPayload {
    std::string stringLocaleData;
};

}  // namespace qx::locale
