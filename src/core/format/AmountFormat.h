#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace qx::format {

// The amount rule shared by NumberFormatterUtil and NumberFormatter: the whole
// part grouped in the locale's way, shortened with K, M, B, ... beyond
// maxDigits digits. One ICU number formatter per locale, reused for every call.
class AmountFormat {
public:
    static constexpr int kNoLimit = INT_MAX;

    // "" or "i-default": the device's default locale.
    explicit AmountFormat(std::string_view localeId = "");
    ~AmountFormat();
    AmountFormat(AmountFormat&&) noexcept;
    AmountFormat& operator=(AmountFormat&&) noexcept;

    const std::string& localeId() const { return localeId_; }
    // Throws ArgumentError "Invalid maxDigits count" when maxDigits < 3.
    std::string format(double value, int maxDigits = kNoLimit);

    // Integer digits: how many of 1, 10, 100, ... are not above the value.
    static int digitsInNumber(double value);

private:
    struct Icu;
    std::string localeId_;
    std::unique_ptr<Icu> icu_;
};

// The amount suffixes by the number of digit groups less one.
inline constexpr std::string_view kAmountSuffixes[] = {"", "K", "M", "B", "T", "P", "E", "Z", "Y"};

}  // namespace qx::format
