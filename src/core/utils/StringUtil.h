#pragma once

#include <charconv>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qx {

// Text helpers. Texts are UTF-8; lengths and cuts count characters (code
// points), never bytes, so a cut never splits a character.
class StringUtil {
public:
    StringUtil() = delete;

    // Replaces every "{i}" (no blanks inside, no leading zero) by the text of value i. Values are
    // inserted as they are and not scanned again; a placeholder without a value
    // stays. A single list argument gives the values.
    template <class... Values>
    static std::string format(std::string_view text, const Values&... values) {
        if constexpr (sizeof...(Values) == 1 && (isList<Values> && ...)) {
            return formatList(text, values...);
        } else {
            const std::string texts[] = {toText(values)..., std::string()};
            return substitute(text, std::span<const std::string>(texts, sizeof...(Values)));
        }
    }
    static std::string substitute(std::string_view text, std::span<const std::string> values);

    // Every white-space character removed, wherever it stands.
    static std::string trimWhitespace(std::string_view text);
    // At least one character that is not white space.
    static bool isTextValid(std::string_view text);
    static bool isTextNotValid(std::string_view text) { return !isTextValid(text); }
    static std::string trim(std::string_view text);
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);
    // Contains, anywhere, an http, https or ftp address with a dotted host and a path.
    static bool isImageURLValid(std::string_view text);
    // Runs of two or more blanks become one, then every CR LF pair is removed.
    static std::string cutLineBreaksAndExtraSpaces(std::string_view text);
    static std::string upperCaseFirstLetter(std::string_view text);
    // True for "true", "TRUE", "True" and "1".
    static bool parseBoolean(std::string_view text);
    // A text longer than maximum becomes its first (maximum - pattern length)
    // characters and the pattern: exactly maximum characters.
    static std::string truncate(std::string_view text, std::size_t maximum, std::string_view pattern = "...");
    static std::string nbspToSpaces(std::string_view text);
    static std::string replaceAll(std::string_view text, std::string_view search,
                                  std::string_view replacement);

    // Characters (code points) of a UTF-8 text.
    static std::size_t length(std::string_view text);

    template <class T>
    static std::string toText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return numberText(widen(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return numberText(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value.toString();
        }
    }
    // A number as a player reads it, in every text: a whole number in plain digits
    // (100000, never 1e+05), any other in its shortest decimal form that reads back
    // as the same number (0.1, 1234567.891), never an exponent; -0 is "0"; "NaN",
    // "Infinity" and "-Infinity".
    static std::string numberText(double value);
    // The double a reader takes a float for: the one its shortest text names, so
    // 0.1f reads 0.1 in every text, not 0.10000000149011612.
    static double widen(float value);

private:
    template <class T>
    static constexpr bool isList = requires(const T& t) {
        t.begin();
        t.end();
        t.size();
    }
    &&!std::is_convertible_v<const T&, std::string_view>;

    template <class List>
    static std::string formatList(std::string_view text, const List& list) {
        std::vector<std::string> texts;
        texts.reserve(list.size());
        for (const auto& value : list) {
            texts.push_back(toText(value));
        }
        return substitute(text, texts);
    }
};

// Shortens nicknames and messages: a text longer than maximum characters becomes
// its first maximum characters followed by the pattern, so the result is longer
// than maximum (unlike StringUtil::truncate).
std::string truncate(std::string_view text, std::size_t maximum, std::string_view pattern = "...");

}  // namespace qx
