#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qx::localekeys {

// One string literal of a source file, with the context the key scan reads.
struct Literal {
    std::string text;
    std::string where;        // "file:line"
    std::string callee;       // the call it is the first argument of, if any
    std::string initialised;  // the name whose initialiser holds it ("NAMES[] = {…}", "KEY = …")
    int initialiser = -1;     // which initialiser, so two tables of one name stay apart
};

// The string literals of C++ source text, comments left out, raw and prefixed
// literals read whole, character literals and digit separators skipped.
std::vector<Literal> literalsOf(std::string_view code, const std::string& file);

// What the sources hand to the locale lookup.
struct KeyUse {
    std::string key;
    std::string where;
};
struct KeyScan {
    std::vector<KeyUse> keys;      // whole keys
    std::vector<KeyUse> prefixes;  // keys built at run time: a literal ending in '.' plus a variable part
};

// A literal counts as a key when it is the first argument of a lookup ("getPhrase",
// "getPhraseWith"), or when it is dotted and either begins with one of `sections`
// (the top-level groups of the locale files: tables and constants of keys) or is
// the first argument of a helper that looks its key up later (prompts, toasts,
// view text functions).
KeyScan scanKeys(const std::vector<Literal>& literals, const std::set<std::string>& sections);

}  // namespace qx::localekeys
