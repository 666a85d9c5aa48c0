#pragma once

#include <string_view>

namespace qx::format {
class CurrencyFormatter;
class DateTimeFormatter;
class NumberFormatter;
class NumberFormatterUtil;
}  // namespace qx::format

namespace qx::locale {

// The four formatters that follow the current language.
struct LocaleFormatters {
    format::DateTimeFormatter* dates = nullptr;
    format::NumberFormatter* numbers = nullptr;
    format::CurrencyFormatter* currencies = nullptr;
    format::NumberFormatterUtil* amounts = nullptr;

    // The formatters of the run.
    static LocaleFormatters shared();
    void setLocale(std::string_view language) const;
};

}  // namespace qx::locale
