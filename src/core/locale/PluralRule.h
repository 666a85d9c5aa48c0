#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qx::locale {

// Chooses which of a word's forms "one,few,many" agrees with a number, by the
// language's CLDR plural category: one -> 0, two and few -> 1, zero, many and
// other -> 2. Negative numbers take form 2. Without a language the Russian
// rule applies.
class PluralRule {
public:
    PluralRule();
    explicit PluralRule(std::string_view language);
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    const std::string& language() const { return language_; }
    int formIndex(std::int32_t number) const;

    // The fixed rule: 11..14 -> 2, else last digit 1 -> 0, 2..4 -> 1, else 2.
    static int russianIndex(std::int32_t number);

private:
    struct Rules;
    std::string language_;
    std::unique_ptr<Rules> rules_;
};

}  // namespace qx::locale
