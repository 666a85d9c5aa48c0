/*
 * A compile-time table of countries, each with its two-letter, three-letter and numeric code. Code
 * can name a country directly or walk ALL to find one by any of its codes. ALL holds pointers to
 * the named constants rather than copies, so an entry found there has the same address as the
 * constant. A new country therefore needs two edits, its constant and its line in ALL.
 */
#pragma once

#include <array>

namespace qx::device {

// One country's codes of ISO 3166-1.
struct CountryCode {
    // The codes are C strings in upper case. Comparing two of these pointers with == compares
    // addresses, so wrap one side in std::string_view to compare the text.
    const char* ALPHA_2;
    const char* ALPHA_3;
    // Held as a number, so the leading zeros of the standard's three-digit form are gone:
    // Australia's 036 is 36 here and Brazil's 076 is 76. Pad to three digits when writing it out
    // as text.
    int DIGITAL;
};

// The countries the partner rules name.
struct ISO_3166 {
    static constexpr CountryCode UNITED_STATES_OF_AMERICA{"US", "USA", 840};
    static constexpr CountryCode JAPAN{"JP", "JPN", 392};
    static constexpr CountryCode CANADA{"CA", "CAN", 124};
    static constexpr CountryCode ISRAEL{"IL", "ISR", 376};
    static constexpr CountryCode SYRIA{"SY", "SYR", 760};
    static constexpr CountryCode SUDAN{"SD", "SDN", 729};
    static constexpr CountryCode IRAN{"IR", "IRN", 364};
    static constexpr CountryCode PAKISTAN{"PK", "PAK", 586};
    // Has codes of its own, so a test for "US" does not cover it.
    static constexpr CountryCode PUERTO_RICO{"PR", "PRI", 630};
    static constexpr CountryCode AUSTRALIA{"AU", "AUS", 36};
    // The two-letter code is GB; a lookup for "UK" finds nothing here.
    static constexpr CountryCode GREAT_BRITAIN{"GB", "GBR", 826};
    static constexpr CountryCode MALAYSIA{"MY", "MYS", 458};
    static constexpr CountryCode RUSSIA{"RU", "RUS", 643};
    static constexpr CountryCode AUSTRIA{"AT", "AUT", 40};
    static constexpr CountryCode BELGIUM{"BE", "BEL", 56};
    static constexpr CountryCode BULGARIA{"BG", "BGR", 100};
    static constexpr CountryCode HUNGARY{"HU", "HUN", 348};
    static constexpr CountryCode GREECE{"GR", "GRC", 300};
    static constexpr CountryCode GERMANY{"DE", "DEU", 276};
    static constexpr CountryCode DENMARK{"DK", "DNK", 208};
    static constexpr CountryCode ITALY{"IT", "ITA", 380};
    static constexpr CountryCode IRELAND{"IE", "IRL", 372};
    static constexpr CountryCode SPAIN{"ES", "ESP", 724};
    static constexpr CountryCode REPUBLIC_OF_CYPRUS{"CY", "CYP", 196};
    static constexpr CountryCode LUXEMBOURG{"LU", "LUX", 442};
    static constexpr CountryCode LATVIA{"LV", "LVA", 428};
    static constexpr CountryCode LITHUANIA{"LT", "LTU", 440};
    static constexpr CountryCode MALTA{"MT", "MLT", 470};
    static constexpr CountryCode NETHERLANDS{"NL", "NLD", 528};
    static constexpr CountryCode PORTUGAL{"PT", "PRT", 620};
    static constexpr CountryCode POLAND{"PL", "POL", 616};
    static constexpr CountryCode ROMANIA{"RO", "ROU", 642};
    // Easily confused with the next entry: SI, SVN and 705 are Slovenia, while SK, SVK and 703 are
    // Slovakia.
    static constexpr CountryCode SLOVENIA{"SI", "SVN", 705};
    static constexpr CountryCode SLOVAKIA{"SK", "SVK", 703};
    static constexpr CountryCode FRANCE{"FR", "FRA", 250};
    static constexpr CountryCode FINLAND{"FI", "FIN", 246};
    static constexpr CountryCode CROATIA{"HR", "HRV", 191};
    static constexpr CountryCode CZECH{"CZ", "CZE", 203};
    static constexpr CountryCode SWEDEN{"SE", "SWE", 752};
    static constexpr CountryCode ESTONIA{"EE", "EST", 233};
    static constexpr CountryCode VIETNAM{"VN", "VNM", 704};
    static constexpr CountryCode INDONESIA{"ID", "IDN", 360};
    static constexpr CountryCode INDIA{"IN", "IND", 356};
    static constexpr CountryCode KAZAKHSTAN{"KZ", "KAZ", 398};
    static constexpr CountryCode TURKEY{"TR", "TUR", 792};
    static constexpr CountryCode THE_REPUBLIC_OF_KOREA{"KR", "KOR", 410};
    static constexpr CountryCode CHINA{"CN", "CHN", 156};
    static constexpr CountryCode BRAZIL{"BR", "BRA", 76};
    static constexpr CountryCode MEXICO{"MX", "MEX", 484};
    static constexpr CountryCode THAILAND{"TH", "THA", 764};
    static constexpr CountryCode UKRAINE{"UA", "UKR", 804};
    static constexpr CountryCode BELARUS{"BY", "BLR", 112};
    static constexpr CountryCode PHILIPPINES{"PH", "PHL", 608};

    // The size is written out and must grow with the list. One initializer too many fails to
    // compile, but one too few compiles and leaves a null pointer at the end, which a loop over
    // ALL would then dereference.
    static constexpr std::array<const CountryCode*, 53> ALL = {
        &UNITED_STATES_OF_AMERICA,
        &JAPAN,
        &CANADA,
        &ISRAEL,
        &SYRIA,
        &SUDAN,
        &IRAN,
        &PAKISTAN,
        &PUERTO_RICO,
        &AUSTRALIA,
        &GREAT_BRITAIN,
        &MALAYSIA,
        &RUSSIA,
        &AUSTRIA,
        &BELGIUM,
        &BULGARIA,
        &HUNGARY,
        &GREECE,
        &GERMANY,
        &DENMARK,
        &ITALY,
        &IRELAND,
        &SPAIN,
        &REPUBLIC_OF_CYPRUS,
        &LUXEMBOURG,
        &LATVIA,
        &LITHUANIA,
        &MALTA,
        &NETHERLANDS,
        &PORTUGAL,
        &POLAND,
        &ROMANIA,
        &SLOVENIA,
        &SLOVAKIA,
        &FRANCE,
        &FINLAND,
        &CROATIA,
        &CZECH,
        &SWEDEN,
        &ESTONIA,
        &VIETNAM,
        &INDONESIA,
        &INDIA,
        &KAZAKHSTAN,
        &TURKEY,
        &THE_REPUBLIC_OF_KOREA,
        &CHINA,
        &BRAZIL,
        &MEXICO,
        &THAILAND,
        &UKRAINE,
        &BELARUS,
        &PHILIPPINES,
    };
};

}  // namespace qx::device
