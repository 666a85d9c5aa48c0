#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qx::format {

// Prices in the current language's currency layout with its ISO code
// ("USD 1,234.50"); the store's code can take the locale's place.
class CurrencyFormatter {
public:
    explicit CurrencyFormatter(std::string_view localeId = "");
    ~CurrencyFormatter();

    static CurrencyFormatter& shared();

    void setLocaleID(std::string_view localeIdName);
    const std::string& localeId() const { return localeId_; }
    // The locale's own currency code ("RUB" for "ru").
    std::string currencyISOCode() const;

    // Two fraction digits; without trailing zeros 12.50 shows as 12.5 and 12.00 as 12.
    std::string format(double value, bool trailingZeros = true);
    // `format` with the first occurrence of the locale's code replaced by the
    // given one, trimmed at both ends.
    std::string formatCurrencyISOCode(double value, std::string_view currencyISOCode,
                                      bool trailingZeros = true);

private:
    struct Icu;
    std::string localeId_;
    std::unique_ptr<Icu> icu_;
};

}  // namespace qx::format
