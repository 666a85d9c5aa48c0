#pragma once

#include <cstdint>
#include <string>

namespace qx::chat {

// What draws a smiley: its texture in the main atlas; the word smileys are invisible
// (their code is not offered as text).
struct SmileData {
    std::string textureName;
    bool invisible = false;
};

// One smiley of the table; immutable.
class Smile {
public:
    // An empty pattern is built from the code: each Latin letter a group of itself,
    // every other character escaped.
    Smile(SmileData data, std::string textRepresentation, std::uint32_t group, std::string regExpSource = {});

    const SmileData& data() const { return data_; }
    const std::string& textRepresentation() const { return textRepresentation_; }
    std::uint32_t group() const { return group_; }
    const std::string& regExpSource() const { return regExpSource_; }

    static std::string patternOf(const std::string& code);

private:
    SmileData data_;
    std::string textRepresentation_;
    std::uint32_t group_;
    std::string regExpSource_;
};

}  // namespace qx::chat
