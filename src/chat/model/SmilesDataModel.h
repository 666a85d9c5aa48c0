#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/model/Smile.h"

namespace qx::chat {

// The 82 smileys of the chat in their fixed order, and the search for their codes.
class SmilesDataModel {
public:
    static constexpr std::uint32_t SIMPLE_SMILE = 1;
    static constexpr std::uint32_t ANIMATED_SMILE = 2;

    // Where a code was found, and which smiley it is.
    struct Match {
        std::size_t position = 0;
        const Smile* smile = nullptr;
    };

    SmilesDataModel();

    const std::vector<Smile>& smiles() const { return smiles_; }
    // The patterns of all smileys joined with "|" in table order: case-sensitive,
    // the leftmost match wins.
    const std::string& smilesRegExp() const { return smilesRegExp_; }
    // The first smiley whose code is exactly the text, or none.
    const Smile* getSmileByText(std::string_view text) const;
    std::vector<const Smile*> getSmilesByGroup(std::uint32_t group) const;

    // The leftmost code in the text from `from` on, as the combined expression finds it:
    // no code is a prefix of another, so the first position where a code begins decides.
    std::optional<Match> find(std::string_view text, std::size_t from = 0) const;

private:
    std::vector<Smile> smiles_;
    std::string smilesRegExp_;
    // The smileys by the first byte of their code.
    std::array<std::vector<const Smile*>, 256> byFirst_;
};

}  // namespace qx::chat
