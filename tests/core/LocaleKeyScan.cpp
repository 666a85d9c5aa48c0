/*
 * Reads C++ source text token by token to gather its string literals, then picks those that look
 * like locale keys. For each file literalsOf runs one Scanner, whose step() dispatches on the next
 * character; the handlers move at_ past what they read and leave short tokens in recent_. When a
 * literal comes up, those last tokens tell which call or assignment it belongs to, and the stack
 * of open braces in scopes_ tells which table. scanKeys then sorts the literals into whole keys
 * and prefixes without going back to the source.
 */
#include "core/LocaleKeyScan.h"

#include <array>
#include <cctype>

namespace qx::localekeys {

namespace {

constexpr std::array kLookups = {"getPhrase", "getPhraseWith"};
constexpr std::array kHelpers = {"phrase", "text", "show", "showPrompt", "showPrompt_", "showToast"};

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Looks at the first character only, because identifier() has already cut the token: "8", "(" and
// "=" fail, while keywords such as "if" pass.
bool isIdentifier(std::string_view token) {
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

template <std::size_t N>
bool among(const std::array<const char*, N>& names, std::string_view name) {
    for (const char* candidate : names) {
        if (name == candidate) {
            return true;
        }
    }
    return false;
}

// Good for one run: run() moves the results out, and file_ is a reference, so the file name must
// outlive the scanner.
class Scanner {
public:
    Scanner(std::string_view code, const std::string& file) : code_(code), file_(file) {}

    std::vector<Literal> run() {
        while (at_ < code_.size()) {
            step();
        }
        return std::move(found_);
    }

private:
    void step() {
        const char c = code_[at_];
        if (c == '\n') {
            ++line_;
            ++at_;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++at_;
        } else if (code_.substr(at_, 2) == "//") {
            const std::size_t end = code_.find('\n', at_);
            // Stops at the newline, not past it, so that the next step() counts the line.
            at_ = end == std::string_view::npos ? code_.size() : end;
        } else if (code_.substr(at_, 2) == "/*") {
            const std::size_t end = code_.find("*/", at_ + 2);
            skipTo(end == std::string_view::npos ? code_.size() : end + 2);
        } else if (c == '"') {
            literal(false);
        } else if (c == '\'') {
            character();
        } else if (isIdentifierChar(c)) {
            identifier();
        } else {
            punctuation(c);
        }
    }

    // Moves to `end`, counting the lines passed.
    void skipTo(std::size_t end) {
        for (; at_ < end; ++at_) {
            line_ += code_[at_] == '\n' ? 1 : 0;
        }
    }

    void identifier() {
        const std::size_t start = at_;
        while (at_ < code_.size() && isIdentifierChar(code_[at_])) {
            ++at_;
        }
        const std::string_view word = code_.substr(start, at_ - start);
        if (at_ < code_.size() && code_[at_] == '"') {
            // A literal's prefix is never pushed: in f(u8"x") the last token is still "(" when the
            // literal is read, so its callee is f.
            if (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR") {
                literal(true);
                return;
            }
            if (word == "u8" || word == "u" || word == "U" || word == "L") {
                literal(false);
                return;
            }
        }
        push(std::string(word));
    }

    void character() {
        // A quote right after a digit is a digit separator (1'000).
        if (at_ > 0 && isIdentifierChar(code_[at_ - 1])) {
            ++at_;
            return;
        }
        ++at_;
        while (at_ < code_.size() && code_[at_] != '\'' && code_[at_] != '\n') {
            at_ += code_[at_] == '\\' ? 2 : 1;
        }
        ++at_;
        push("'");
    }

    void literal(bool raw) {
        // Taken before the text is read, because a raw literal can span lines and must be reported
        // at the one it opens on.
        const int line = line_;
        std::string text;
        ++at_;
        if (raw) {
            const std::size_t open = code_.find('(', at_);
            // For R"y(a)y" the delimiter is y and the closing mark is )y", so a plain )" inside
            // the text does not end it.
            const std::string close = ")" + std::string(code_.substr(at_, open - at_)) + "\"";
            const std::size_t end = code_.find(close, open);
            const std::size_t stop = end == std::string_view::npos ? code_.size() : end;
            text = std::string(code_.substr(open + 1, stop - open - 1));
            skipTo(stop == code_.size() ? stop : stop + close.size());
        } else {
            while (at_ < code_.size() && code_[at_] != '"' && code_[at_] != '\n') {
                const std::size_t length = code_[at_] == '\\' ? 2 : 1;
                // Escapes stay as written, backslash included, so keyShaped() turns such a text
                // down.
                text.append(code_.substr(at_, length));
                at_ += length;
            }
            ++at_;
        }
        Literal found{std::move(text), file_ + ":" + std::to_string(line), "", "", -1};
        // Holds for a first argument only, since a later one follows ",". The receiver plays no
        // part: t->getPhrase("x") gives getPhrase.
        if (back(0) == "(" && isIdentifier(back(1))) {
            found.callee = std::string(back(1));
        }
        // A direct assignment wins over the enclosing braces: K = "x" inside a function or table
        // gets its own name and a fresh number.
        if (const std::string name = assignedName(); !name.empty()) {
            found.initialised = name;
            found.initialiser = nextInitialiser_++;
        } else if (!scopes_.empty()) {
            found.initialised = scopes_.back().name;
            found.initialiser = scopes_.back().id;
        }
        found_.push_back(std::move(found));
        // A bare quote mark stands for the literal, so that its text can't be taken for a name or
        // an "=".
        push("\"");
    }

    void punctuation(char c) {
        if (c == '{') {
            // Must come before the brace is pushed, while "=" is still the last token.
            Scope scope{assignedName(), -1};
            if (!scope.name.empty()) {
                scope.id = nextInitialiser_++;
            } else if (!scopes_.empty()) {
                // A braced row inside a table belongs to the table.
                scope = scopes_.back();
            }
            // Every opening brace is pushed, function bodies included, so that each closing brace
            // drops the scope it belongs to.
            scopes_.push_back(std::move(scope));
        } else if (c == '}' && !scopes_.empty()) {
            scopes_.pop_back();
        }
        push(std::string(1, c));
        ++at_;
    }

    // The name an initialiser right after '=' belongs to: "NAME =", "NAME[] =", "NAME[8] =".
    std::string assignedName() const {
        if (back(0) != "=") {
            return {};
        }
        // For NAMES[8] = the tokens back from "=" are "]", "8", "[", NAMES, so n goes from 1 to 4;
        // for NAMES[] = it goes to 3.
        std::size_t n = 1;
        if (back(n) == "]") {
            n += back(n + 1) == "[" ? 2 : 3;
        }
        return isIdentifier(back(n)) ? std::string(back(n)) : std::string();
    }

    // Counts back from the newest token, 0 being the last; past the oldest it gives an empty view.
    // The view points into recent_, so copy it before the next push().
    std::string_view back(std::size_t n) const {
        return n < recent_.size() ? std::string_view(recent_[recent_.size() - 1 - n]) : std::string_view();
    }

    void push(std::string token) {
        if (recent_.size() == kRecent) {
            recent_.erase(recent_.begin());
        }
        recent_.push_back(std::move(token));
    }

    struct Scope {
        std::string name;
        // Drawn from the same counter as directly assigned literals; -1 marks a brace that starts
        // no initialiser.
        int id;
    };
    // assignedName() looks back as far as back(4), so this must not drop below 5.
    static constexpr std::size_t kRecent = 8;

    std::string_view code_;
    const std::string& file_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::vector<std::string> recent_;
    std::vector<Scope> scopes_;
    int nextInitialiser_ = 0;
    std::vector<Literal> found_;
};

// Dotted names of plain words ("a.b.c"); `prefix` tells one ending in '.' ("a.b.").
bool keyShaped(std::string_view text, bool& prefix) {
    prefix = false;
    if (text.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view segment =
            text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (segment.empty()) {
            // In "a.b." the last segment is empty with no dot after it, which makes a prefix; in
            // "a..b" or ".a" a dot still follows the empty segment, so the text is refused.
            prefix = dot == std::string_view::npos && start > 0;
            return prefix;
        }
        // Keeps out numbers and versions such as "1.0".
        if (std::isdigit(static_cast<unsigned char>(segment[0]))) {
            return false;
        }
        for (const char c : segment) {
            if (!isIdentifierChar(c)) {
                return false;
            }
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

}  // namespace

std::vector<Literal> literalsOf(std::string_view code, const std::string& file) {
    return Scanner(code, file).run();
}

// Keeps the order of the literals and their repeats, so a key used twice is listed with both
// places.
KeyScan scanKeys(const std::vector<Literal>& literals, const std::set<std::string>& sections) {
    KeyScan scan;
    for (const Literal& literal : literals) {
        bool prefix = false;
        if (!keyShaped(literal.text, prefix)) {
            continue;
        }
        const bool dotted = literal.text.find('.') != std::string::npos;
        const bool inSection = dotted && sections.count(literal.text.substr(0, literal.text.find('.'))) > 0;
        const bool lookup = among(kLookups, literal.callee);
        const bool helper = among(kHelpers, literal.callee);
        // A prefix needs any one of the three signs. A whole key without a dot counts only in a
        // lookup: getPhrase("loading") is kept, show("loading") is dropped.
        if (prefix && (inSection || lookup || helper)) {
            scan.prefixes.push_back({literal.text, literal.where});
        } else if (!prefix && (lookup || (dotted && (inSection || helper)))) {
            scan.keys.push_back({literal.text, literal.where});
        }
    }
    return scan;
}

}  // namespace qx::localekeys
