/*
 * Splits a chat text into pieces for a label. parseSmileText asks SmilesDataModel for the next
 * code, sends the text before it through cutTextRun, adds the smiley and goes on behind the code,
 * so the pieces land in one vector in reading order.
 */
#include "chat/model/SmileText.h"

#include "chat/model/SmilesDataModel.h"
#include "core/utils/StringUtil.h"

namespace qx::chat {

namespace {

constexpr std::size_t kPieceChars = 15;

// The byte length of the first n UTF-8 characters of the text (all of it when shorter).
std::size_t bytesOfChars(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size() && chars < n; ++chars) {
        const auto c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return std::min(i, text.size());
}

std::size_t charsOf(std::string_view text) {
    std::size_t chars = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) are not counted, so a two-byte letter is one character.
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return chars;
}

}  // namespace

// "one two three four five" has 23 characters and gives "one two three", "four", "five": the split
// is at the last blank, and the left part is split again while it is too long.
void cutTextRun(std::string_view run, std::vector<SmileTextPiece>& out) {
    if (charsOf(run) <= kPieceChars) {
        out.push_back({StringUtil::trim(run), nullptr});
        return;
    }
    std::size_t split = run.rfind(' ');
    // A split at 0 would leave the right part as long as the run and recurse without end, so such
    // a run is cut after 15 characters.
    if (split == std::string_view::npos || split == 0) {
        split = bytesOfChars(run, kPieceChars);
    }
    cutTextRun(run.substr(0, split), out);
    cutTextRun(run.substr(split), out);
}

std::vector<SmileTextPiece> parseSmileText(const SmilesDataModel& smiles, std::string_view text) {
    std::vector<SmileTextPiece> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto match = smiles.find(text, at);
        if (!match) {
            cutTextRun(text.substr(at), out);
            break;
        }
        if (match->position > at) {
            cutTextRun(text.substr(at, match->position - at), out);
        }
        out.push_back({match->smile->textRepresentation(), match->smile});
        at = match->position + match->smile->textRepresentation().size();
    }
    return out;
}

}  // namespace qx::chat
