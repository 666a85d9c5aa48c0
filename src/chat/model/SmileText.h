#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::chat {

class Smile;
class SmilesDataModel;

// One piece of a message as the smiley label shows it: a run of text, or a smiley.
struct SmileTextPiece {
    std::string text;  // the trimmed run, or the smiley's code
    const Smile* smile = nullptr;
};

// The pieces of a text in order: each code a smiley, the runs between them cut into
// pieces of at most 15 characters at their last blanks.
std::vector<SmileTextPiece> parseSmileText(const SmilesDataModel& smiles, std::string_view text);

// The pieces of one run of text without smileys.
void cutTextRun(std::string_view run, std::vector<SmileTextPiece>& out);

}  // namespace qx::chat
