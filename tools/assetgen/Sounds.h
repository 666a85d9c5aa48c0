#pragma once

#include <string>
#include <vector>

namespace qx::assetgen {

struct Sound {
    std::string name;
    std::vector<char> wav;  // 16-bit PCM, mono
};

// The application's sounds, synthesised: short, quiet effects and one gentle music loop.
std::vector<Sound> synthesiseSounds();

}  // namespace qx::assetgen
