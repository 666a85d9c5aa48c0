#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::locale {

// One language of the application.
class Locale {
public:
    Locale(std::string code, std::string name, std::vector<std::string> furtherLanguages = {});

    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }
    // System languages this language also serves ("uk" for "ru").
    const std::vector<std::string>& furtherLanguages() const { return furtherLanguages_; }

    // The code read as a locale identifier.
    const std::string& language() const { return language_; }
    const std::string& region() const { return region_; }
    const std::string& script() const { return script_; }
    const std::string& variant() const { return variant_; }
    const std::map<std::string, std::string>& keysAndValues() const { return keysAndValues_; }
    bool isRightToLeft() const { return rightToLeft_; }

    // The further languages that the expected system languages ask for, in
    // the order of the expected ones; none when this language has no further
    // languages.
    std::optional<std::vector<std::string>> getSupportedLanguages(
        const std::vector<std::string>& expected) const;

    bool operator==(const Locale& other) const { return code_ == other.code_; }

private:
    std::string code_;
    std::string name_;
    std::vector<std::string> furtherLanguages_;
    std::string language_;
    std::string region_;
    std::string script_;
    std::string variant_;
    std::map<std::string, std::string> keysAndValues_;
    bool rightToLeft_ = false;
};

// The language part of a system language: "uk-UA" -> "uk", "zh_Hant_TW" -> "zh".
std::string languagePart(std::string_view systemLanguage);

}  // namespace qx::locale
