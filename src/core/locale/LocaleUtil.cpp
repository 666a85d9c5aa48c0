#include "core/locale/LocaleUtil.h"

#include <cctype>
#include <optional>
#include <vector>

#include "core/errors/ArgumentError.h"

namespace qx::locale {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A leaf's text as the reader gives it: entities decoded, comments and
// processing instructions skipped, ends trimmed.
std::string leafText(const pugi::xml_node& leaf) {
    std::string text;
    for (const pugi::xml_node& child : leaf.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text.append(child.value());
        }
    }
    return std::string(trim(text));
}

bool hasChildElements(const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            return true;
        }
    }
    return false;
}

// Replaces every "{ index }" (blanks allowed inside the braces) with `text`.
void fillNumbered(std::string& text, std::size_t index, const std::string& value) {
    const std::string digits = std::to_string(index);
    std::size_t at = text.find('{');
    while (at != std::string::npos) {
        std::size_t p = at + 1;
        while (p < text.size() && isSpace(text[p])) {
            ++p;
        }
        const std::size_t digitsStart = p;
        while (p < text.size() && isDigit(text[p])) {
            ++p;
        }
        const bool sameIndex = std::string_view(text).substr(digitsStart, p - digitsStart) == digits;
        while (p < text.size() && isSpace(text[p])) {
            ++p;
        }
        if (sameIndex && p < text.size() && text[p] == '}') {
            text.replace(at, p + 1 - at, value);
            at = text.find('{', at + value.size());
        } else {
            at = text.find('{', at + 1);
        }
    }
}

// The forms of a declaration "name:forms" among the entry's declarations.
std::optional<std::string_view> declaredForms(std::string_view declarations, std::string_view name) {
    while (!declarations.empty()) {
        const std::size_t next = declarations.find(LocaleUtil::kDeclarationSeparator);
        const std::string_view piece = declarations.substr(0, next);
        const std::size_t colon = piece.find(':');
        if (colon != std::string_view::npos && piece.substr(0, colon) == name) {
            return piece.substr(colon + 1);
        }
        if (next == std::string_view::npos) {
            break;
        }
        declarations.remove_prefix(next + LocaleUtil::kDeclarationSeparator.size());
    }
    return std::nullopt;
}

std::string_view nthForm(std::string_view forms, int index) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = forms.find(',', start);
        pieces.push_back(
            forms.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return static_cast<std::size_t>(index) < pieces.size() ? pieces[index] : pieces.back();
}

}  // namespace

std::string cutLineBreaksAndExtraSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (c == ' ' && !out.empty() && out.back() == ' ' && i > 0 && text[i - 1] == ' ') {
            continue;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

LocaleUtil& LocaleUtil::getInstance() {
    static LocaleUtil store;
    return store;
}

void LocaleUtil::addLocaleData(const pugi::xml_node& document) {
    pugi::xml_node root = document;
    if (document.type() == pugi::node_document) {
        root = document.find_child(
            [](const pugi::xml_node& child) { return child.type() == pugi::node_element; });
    }
    if (!root || root.type() != pugi::node_element) {
        throw ArgumentError("Invalid xml data");
    }
    if (!hasDocument_) {
        document_.reset();
        document_.append_copy(root);
        hasDocument_ = true;
    } else {
        pugi::xml_node held = document_.document_element();
        for (const pugi::xml_node& child : root.children()) {
            if (child.type() == pugi::node_element) {
                held.append_copy(child);
            }
        }
    }
    parseLocale(document_.document_element());
}

void LocaleUtil::addLocaleText(std::string_view xmlText) {
    pugi::xml_document document;
    // Line ends stay as written: CR LF pairs are cut from the entries later.
    const unsigned options = pugi::parse_default & ~pugi::parse_eol;
    if (!document.load_buffer(xmlText.data(), xmlText.size(), options, pugi::encoding_utf8)) {
        throw ArgumentError("Invalid xml data");
    }
    addLocaleData(document);
}

void LocaleUtil::clearLocaleData() {
    dictionary_.clear();
    document_.reset();
    hasDocument_ = false;
}

void LocaleUtil::parseLocale(const pugi::xml_node& node, const std::string& prefix) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        std::string key = prefix + child.name();
        if (hasChildElements(child)) {
            parseLocale(child, key + ".");
            continue;
        }
        std::string text = leafText(child);
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            text.append(kDeclarationSeparator);
            text.append(attribute.name());
            text.push_back(':');
            text.append(attribute.value());
        }
        dictionary_.insert_or_assign(std::move(key), cutLineBreaksAndExtraSpaces(text));
    }
}

void LocaleUtil::setStringByTag(std::string_view key, std::string_view text) {
    dictionary_.insert_or_assign(std::string(key), cutLineBreaksAndExtraSpaces(text));
}

void LocaleUtil::setLanguage(std::string_view code) {
    plural_ = PluralRule(code);
}

const std::string* LocaleUtil::entry(std::string_view key) const {
    const auto found = dictionary_.find(std::string(key));
    return found == dictionary_.end() ? nullptr : &found->second;
}

std::string LocaleUtil::getPhraseWith(std::string_view key, const PhraseValues& values) const {
    const PhraseValues& spread =
        values.size() == 1 && values.front().isList() ? values.front().list() : values;
    const std::string* text = entry(key);
    return replacementTags(text ? std::string_view(*text) : UNDEFINED, spread);
}

std::string LocaleUtil::chooseForm(std::string_view forms, std::int32_t number, std::string_view word) const {
    const std::string_view form = nthForm(forms, plural_.formIndex(number));
    // An empty form would leave a hole in the sentence; the word itself shows what is missing.
    return form.empty() ? std::string(word) : std::string(form);
}

std::string LocaleUtil::commonWordForm(std::string_view word, std::int32_t number) const {
    const std::string* forms = entry(wordsPrefix_ + std::string(word));
    return chooseForm(forms ? std::string_view(*forms) : UNDEFINED, number, word);
}

std::string LocaleUtil::fillWordForms(std::string text, std::string_view declarations,
                                      const PhraseValues& values) const {
    // "{@word=d}": collect the occurrences first, then replace each one's
    // first remaining copy in turn.
    struct Occurrence {
        std::string placeholder;
        std::string name;
        std::size_t valueIndex;
    };
    std::vector<Occurrence> found;
    for (std::size_t at = text.find("{@"); at != std::string::npos; at = text.find("{@", at + 1)) {
        std::size_t p = at + 2;
        while (p < text.size() && isWordChar(text[p])) {
            ++p;
        }
        const std::size_t wordEnd = p;
        if (wordEnd == at + 2 || p + 2 >= text.size() || text[p] != '=' || !isDigit(text[p + 1]) ||
            text[p + 2] != '}') {
            continue;
        }
        const std::string_view word = std::string_view(text).substr(at + 2, wordEnd - at - 2);
        std::size_t nameEnd = 0;
        while (nameEnd < word.size() && !isDigit(word[nameEnd])) {
            ++nameEnd;
        }
        const std::string_view placeholder = std::string_view(text).substr(at, p + 3 - at);
        const std::size_t firstDigit = placeholder.find_first_of("0123456789");
        found.push_back({std::string(placeholder), std::string(word.substr(0, nameEnd)),
                         static_cast<std::size_t>(placeholder[firstDigit] - '0')});
    }
    for (const Occurrence& occurrence : found) {
        const std::int32_t number =
            occurrence.valueIndex < values.size() ? values[occurrence.valueIndex].wordFormNumber() : 0;
        std::string form;
        if (const auto forms = declaredForms(declarations, occurrence.name)) {
            const std::string_view declared = nthForm(*forms, plural_.formIndex(number));
            if (!declared.empty()) {
                form = declared;
            }
        }
        if (form.empty()) {
            form = commonWordForm(occurrence.name, number);
        }
        const std::size_t at = text.find(occurrence.placeholder);
        if (at != std::string::npos) {
            text.replace(at, occurrence.placeholder.size(), form);
        }
    }

    // "{@word}": the common word's general (many) form.
    for (std::size_t at = text.find("{@"); at != std::string::npos;) {
        std::size_t p = at + 2;
        while (p < text.size() && isWordChar(text[p])) {
            ++p;
        }
        if (p == at + 2 || p >= text.size() || text[p] != '}') {
            at = text.find("{@", at + 1);
            continue;
        }
        const std::string word = text.substr(at + 2, p - at - 2);
        const std::string* forms = entry(wordsPrefix_ + word);
        std::string form(nthForm(forms ? std::string_view(*forms) : UNDEFINED, 2));
        if (form.empty()) {
            form = word;
        }
        text.replace(at, p + 1 - at, form);
        at = text.find("{@", at + form.size());
    }
    return text;
}

std::string LocaleUtil::replacementTags(std::string_view entry, const PhraseValues& values) const {
    const std::size_t split = entry.find(kDeclarationSeparator);
    std::string text(entry.substr(0, split));
    const std::string_view declarations = split == std::string_view::npos
                                              ? std::string_view()
                                              : entry.substr(split + kDeclarationSeparator.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        fillNumbered(text, i, values[i].text());
    }
    return fillWordForms(std::move(text), declarations, values);
}

}  // namespace qx::locale
