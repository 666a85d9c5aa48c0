/*
 * Builds the smiley table from two constant lists and finds smiley codes in text. The constructor
 * turns each entry into a Smile, then derives two views of the finished table: the joined
 * expression and the lists by first byte. find uses those lists, while getSmileByText and
 * getSmilesByGroup scan the table. The returned pointers lead into the model's own table and are
 * valid only while it lives.
 */
#include "chat/model/SmilesDataModel.h"

#include <utility>

namespace qx::chat {

namespace {

struct Short {
    const char* code;
    const char* texture;
};

// The order here is the order of smiles() and of the joined expression. A new code must not begin
// with another code or be the beginning of one, as find takes the first that fits.
constexpr Short kShort[] = {
    {":)", "smile_smile"},     {";)", "smile_blink"},    {":(", "smile_sad"},
    {":p", "smile_tongue"},    {"=d", "smile_laugh"},    {"=o", "smile_surprised"},
    {"=/", "smile_smirk"},     {"-(", "smile_cry"},      {"-D", "smile_cool"},
    {"=X", "smile_silence"},   {"|(", "smile_dull"},     {":ok:", "smile_yes"},
    {"=*", "smile_kiss"},      {":gold:", "smile_gold"}, {":resp:", "smile_respect"},
    {"(D)", "smile_devil"},    {"(h)", "smile_heart"},   {"(u)", "smile_brokenheart"},
    {":no:", "smile_no"},      {"(A)", "smile_angel"},   {":chip:", "smile_chip"},
    {":rofl:", "smile_rofl"},  {"B=|", "smile_nerd"},    {"X=(", "smile_angry"},
    {"=$", "smile_dollar"},    {"=?", "smile_question"}, {"->", "smile_exit"},
    {"=!", "smile_attention"},
};

constexpr const char* kWords[] = {
    "daemon",    "banker",   "swear",        "dissapointment", "kisses",    "smile",     "laugh2",
    "angry2",    "crying",   "weeping",      "cross",          "silence2",  "sleep",     "tough",
    "love",      "alarm",    "bomb",         "fungus",         "speaker",   "lamp idea", "letter",
    "owl",       "apple",    "dollars eyes", "skull",          "pig",       "mug",       "phone",
    "puppy",     "sunshine", "lips",         "heart2",         "heart3",    "snow",      "rain",
    "ace",       "dollar2",  "beer",         "koktel",         "champagne", "like",      "dislike",
    "cigarette", "clock",    "gift",         "telephone",      "column",    "beretta",   "rose",
    "respectly", "ovation",  "ok",           "shark",          "crazy",
};

// The word smileys whose texture does not follow "smileAnimCap_" + word.
std::string wordTexture(const std::string& word) {
    // "alarm" gives "smileAnimCap_alarmClock", while "owl", which is not listed, gives
    // "smileAnimCap_owl".
    static const std::pair<const char*, const char*> kExceptions[] = {
        {"dissapointment", "dissappointment"},
        {"alarm", "alarmClock"},
        {"bomb", "smileyBomb"},
        {"fungus", "bugFungus"},
        {"lamp idea", "lampIdea"},
        {"dollars eyes", "eyesFromDollar"},
        {"rain", "rainy"},
        {"telephone", "telephone2"},
    };
    for (const auto& [name, texture] : kExceptions) {
        if (word == name) {
            return std::string("smileAnimCap_") + texture;
        }
    }
    return "smileAnimCap_" + word;
}

bool isLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// The pattern is built from the member, as the parameter has been moved from by then; this needs
// textRepresentation_ declared before regExpSource_.
Smile::Smile(SmileData data, std::string textRepresentation, std::uint32_t group, std::string regExpSource)
    : data_(std::move(data)),
      textRepresentation_(std::move(textRepresentation)),
      group_(group),
      regExpSource_(regExpSource.empty() ? patternOf(textRepresentation_) : std::move(regExpSource)) {}

// Turns "=d" into "\=(d)". Letters are not escaped, because "\d" would match a digit instead.
std::string Smile::patternOf(const std::string& code) {
    std::string pattern;
    for (const char c : code) {
        if (isLatinLetter(c)) {
            pattern += '(';
            pattern += c;
            pattern += ')';
        } else {
            pattern += '\\';
            pattern += c;
        }
    }
    return pattern;
}

SmilesDataModel::SmilesDataModel() {
    smiles_.reserve(std::size(kShort) + std::size(kWords));
    for (const auto& s : kShort) {
        smiles_.emplace_back(SmileData{s.texture, false}, s.code, SIMPLE_SMILE);
    }
    for (const char* word : kWords) {
        const std::string w(word);
        // The word smileys bring their own pattern, with only the brackets escaped: "(lamp idea)"
        // gets "\(lamp idea\)".
        smiles_.emplace_back(SmileData{wordTexture(w), true}, "(" + w + ")", SIMPLE_SMILE, "\\(" + w + "\\)");
    }
    // Pointers are taken only now that the table is full, since growing the vector could move its
    // elements.
    for (const auto& smile : smiles_) {
        if (!smilesRegExp_.empty()) {
            smilesRegExp_ += '|';
        }
        smilesRegExp_ += smile.regExpSource();
        byFirst_[static_cast<unsigned char>(smile.textRepresentation().front())].push_back(&smile);
    }
}

const Smile* SmilesDataModel::getSmileByText(std::string_view text) const {
    for (const auto& smile : smiles_) {
        if (smile.textRepresentation() == text) {
            return &smile;
        }
    }
    return nullptr;
}

// The constructor puts both lists in SIMPLE_SMILE, so ANIMATED_SMILE gives an empty result.
std::vector<const Smile*> SmilesDataModel::getSmilesByGroup(std::uint32_t group) const {
    std::vector<const Smile*> out;
    for (const auto& smile : smiles_) {
        if (smile.group() == group) {
            out.push_back(&smile);
        }
    }
    return out;
}

std::optional<SmilesDataModel::Match> SmilesDataModel::find(std::string_view text, std::size_t from) const {
    // In "hi :ok:" the search passes three bytes that begin no code and matches at position 3. A
    // start at or behind the end finds nothing.
    for (std::size_t i = from; i < text.size(); ++i) {
        for (const Smile* smile : byFirst_[static_cast<unsigned char>(text[i])]) {
            const std::string& code = smile->textRepresentation();
            // compare shortens the range at the end of the text, so a code cut off there is simply
            // unequal.
            if (text.compare(i, code.size(), code) == 0) {
                return Match{i, smile};
            }
        }
    }
    return std::nullopt;
}

}  // namespace qx::chat
