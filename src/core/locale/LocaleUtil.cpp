/*
 * Holds the texts of the current language by dotted key and fills their placeholders. Documents
 * are merged into one held document, which parseLocale flattens into the dictionary; attributes of
 * a leaf are appended to its text as declarations of word forms. getPhraseWith looks up an entry
 * and hands it to replacementTags, which splits the declarations off again and inserts values and
 * word forms. The plural rule set by setLanguage picks the form for a number, and common words are
 * looked up in the same dictionary under their prefix.
 */
#include "core/locale/LocaleUtil.h"

#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/ArgumentError.h"

namespace qx::locale {

namespace {

// Knows only these four ASCII blanks, so a no-break space at the end of a text survives the trim.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values, which UTF-8 bytes
    // can be.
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
    // Comments or CDATA sections can split a text into several children. They are joined first and
    // trimmed once, so blanks at the inner joints stay.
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

// The value index of a numbered placeholder "{ index }" starting at `at` (blanks
// allowed inside the braces; the index as written, so "{01}" is none), and the
// position after its closing brace.
std::optional<std::pair<std::size_t, std::size_t>> numberedAt(std::string_view text, std::size_t at) {
    // For "{ 1 }" at position 0 the result is index 1 and position 5.
    std::size_t p = at + 1;
    while (p < text.size() && isSpace(text[p])) {
        ++p;
    }
    const std::size_t digitsStart = p;
    std::size_t index = 0;
    while (p < text.size() && isDigit(text[p])) {
        index = index * 10 + static_cast<std::size_t>(text[p] - '0');
        ++p;
        // More than nine digits are refused, which keeps the index far from overflowing.
        if (p - digitsStart > 9) {
            return std::nullopt;
        }
    }
    const std::size_t digits = p - digitsStart;
    if (digits == 0 || (digits > 1 && text[digitsStart] == '0')) {
        return std::nullopt;
    }
    while (p < text.size() && isSpace(text[p])) {
        ++p;
    }
    if (p >= text.size() || text[p] != '}') {
        return std::nullopt;
    }
    return std::make_pair(index, p + 1);
}

// The word forms declared beside an entry's text, by name; the first of a name counts.
std::unordered_map<std::string_view, std::string_view> declaredForms(std::string_view declarations) {
    // The views point into the declarations, so the map must not outlive the entry text.
    std::unordered_map<std::string_view, std::string_view> forms;
    while (!declarations.empty()) {
        const std::size_t next = declarations.find(LocaleUtil::kDeclarationSeparator);
        const std::string_view piece = declarations.substr(0, next);
        // Splits at the first colon, so the forms may contain colons themselves. A piece without a
        // colon is ignored.
        const std::size_t colon = piece.find(':');
        if (colon != std::string_view::npos) {
            forms.emplace(piece.substr(0, colon), piece.substr(colon + 1));
        }
        if (next == std::string_view::npos) {
            break;
        }
        declarations.remove_prefix(next + LocaleUtil::kDeclarationSeparator.size());
    }
    return forms;
}

// Picks from a comma-separated list and falls back to the last form when there are too few:
// "day,days" with index 2 gives "days". Even an empty list yields one empty piece, so back() is
// valid. Blanks around commas are kept.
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

// Removes CR LF pairs entirely and shrinks runs of spaces to one: "a\r\nb" becomes "ab" and "a
// b" becomes "a b". Lone line feeds and tabs stay.
std::string cutLineBreaksAndExtraSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The previous input character is tested too, so spaces on both sides of a cut line
            // break are both kept.
            ++i;
        } else if (c == ' ' && !out.empty() && out.back() == ' ' && i > 0 && text[i - 1] == ' ') {
            continue;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Accepts a whole document or a single element. The first root is copied in full and later ones
// add only their child elements to it, so the name of a root never enters a key.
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
    // The whole held document is flattened again. For duplicate keys the later element wins, and a
    // text from setStringByTag is overwritten if the document has its key.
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

// The plural rule stays as well, so a caller that changes the language must also call setLanguage.
// With hasDocument_ false the next document becomes the new base.
void LocaleUtil::clearLocaleData() {
    dictionary_.clear();
    document_.reset();
    hasDocument_ = false;
}

// Builds keys from element names: <ru><Errors><changeLanguage> gives "Errors.changeLanguage". The
// prefix is put in front as it is, so it must bring its own dot.
void LocaleUtil::parseLocale(const pugi::xml_node& node, const std::string& prefix) {
    // Depth first with a stack of its own: a document from outside may nest as
    // deep as it likes without taking the call stack with it.
    struct Level {
        // The next sibling to visit on this level, and the length of the key shared by its
        // elements.
        pugi::xml_node next;
        std::size_t keyLength;
    };
    std::string key = prefix;
    std::vector<Level> levels{{node.first_child(), key.size()}};
    while (!levels.empty()) {
        const pugi::xml_node child = levels.back().next;
        if (!child) {
            levels.pop_back();
            continue;
        }
        // Advanced before a deeper level is pushed, so that the walk resumes at the sibling when
        // it comes back.
        levels.back().next = child.next_sibling();
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Cuts the key back to the parent's part, for example from "Errors.changeLanguage" to
        // "Errors.", before the next name is added.
        key.resize(levels.back().keyLength);
        key.append(child.name());
        // An element with child elements only groups them: its own text and attributes are not
        // stored.
        if (hasChildElements(child)) {
            key.push_back('.');
            levels.push_back({child.first_child(), key.size()});
            continue;
        }
        std::string text = leafText(child);
        // <a day="day,days">{@day=0}</a> is stored as "{@day=0}", the separator and
        // "day:day,days", the form that replacementTags takes apart.
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            text.append(kDeclarationSeparator);
            text.append(attribute.name());
            text.push_back(':');
            text.append(attribute.value());
        }
        dictionary_.insert_or_assign(key, cutLineBreaksAndExtraSpaces(text));
    }
}

// Goes into the dictionary only and not into the held document, so clearLocaleData removes it for
// good.
void LocaleUtil::setStringByTag(std::string_view key, std::string_view text) {
    dictionary_.insert_or_assign(std::string(key), cutLineBreaksAndExtraSpaces(text));
}

void LocaleUtil::setLanguage(std::string_view code) {
    plural_ = PluralRule(code);
}

// The pointer refers into the dictionary and is valid only until that entry is changed or removed.
const std::string* LocaleUtil::entry(std::string_view key) const {
    const auto found = dictionary_.find(std::string(key));
    return found == dictionary_.end() ? nullptr : &found->second;
}

std::string LocaleUtil::getPhraseWith(std::string_view key, const PhraseValues& values) const {
    // A single list is unpacked, so its elements are reached as {0}, {1} and so on.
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

// A word without an entry shows the undefined text, while an entry whose chosen form is empty
// shows the word itself.
std::string LocaleUtil::commonWordForm(std::string_view word, std::int32_t number) const {
    const std::string* forms = entry(wordsPrefix_ + std::string(word));
    return chooseForm(forms ? std::string_view(*forms) : UNDEFINED, number, word);
}

// Handles three placeholders: {0} for a value, {@word} for a general form and {@word=0} for the
// form that fits a value. With the value 5, "{0} {@day=0}" becomes "5 " plus the form of "day" for
// 5. Whatever does not parse as one of them stays in the text as written.
std::string LocaleUtil::replacementTags(std::string_view entry, const PhraseValues& values) const {
    const std::size_t split = entry.find(kDeclarationSeparator);
    const std::string_view text = entry.substr(0, split);
    const auto declared = split == std::string_view::npos
                              ? std::unordered_map<std::string_view, std::string_view>()
                              : declaredForms(entry.substr(split + kDeclarationSeparator.size()));
    std::vector<std::string> valueTexts;
    valueTexts.reserve(values.size());
    for (const PhraseValue& value : values) {
        valueTexts.push_back(value.text());
    }

    // One pass over the entry's own text: what a value or a form inserts is never
    // read as a placeholder, and a long entry costs linear time.
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    // Appends the untouched text since the last replacement, then the insert. Calls must come in
    // ascending order, because copied only moves forward.
    const auto put = [&](std::size_t from, std::size_t to, std::string_view with) {
        out.append(text.substr(copied, from - copied));
        out.append(with);
        copied = to;
    };
    // The search goes on one character after each brace, so in "{{0}" the first brace stays and
    // the inner placeholder is filled.
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        if (at < copied) {
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '@') {
            std::size_t p = at + 2;
            while (p < text.size() && isWordChar(text[p])) {
                ++p;
            }
            const std::string_view word = text.substr(at + 2, p - at - 2);
            if (word.empty()) {
                continue;
            }
            if (p < text.size() && text[p] == '}') {
                // "{@word}": the common word's general (many) form.
                const std::string* forms = this->entry(wordsPrefix_ + std::string(word));
                const std::string_view form = nthForm(forms ? std::string_view(*forms) : UNDEFINED, 2);
                put(at, p + 1, form.empty() ? word : form);
            } else if (p + 2 < text.size() && text[p] == '=' && isDigit(text[p + 1]) && text[p + 2] == '}') {
                // "{@word=d}": the value is named by the first digit, in the word or d.
                const std::size_t digit = word.find_first_of("0123456789");
                // "{@day=0}" takes value 0; in "{@day1=0}" the digit in the word wins, so value 1
                // is taken and the name is "day".
                const std::size_t valueIndex = static_cast<std::size_t>(
                    (digit == std::string_view::npos ? text[p + 1] : word[digit]) - '0');
                const std::string_view name = word.substr(0, digit);
                const std::int32_t number =
                    valueIndex < values.size() ? values[valueIndex].wordFormNumber() : 0;
                std::string form;
                // Forms declared beside the entry come before the common words, which serve when
                // the name is not declared or its chosen form is empty.
                if (const auto found = declared.find(name); found != declared.end()) {
                    form = nthForm(found->second, plural_.formIndex(number));
                }
                if (form.empty()) {
                    form = commonWordForm(name, number);
                }
                put(at, p + 3, form);
            }
            continue;
        }
        // An index beyond the given values leaves the placeholder visible: "{2}" with two values
        // is not replaced.
        if (const auto numbered = numberedAt(text, at); numbered && numbered->first < valueTexts.size()) {
            put(at, numbered->second, valueTexts[numbered->first]);
        }
    }
    // Adds the rest after the last replacement, or the whole text when nothing was replaced.
    out.append(text.substr(copied));
    return out;
}

}  // namespace qx::locale
