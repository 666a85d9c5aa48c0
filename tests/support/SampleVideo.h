#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qx::testing {

// A 3-second 320x240 FLV with a tone, made once per run by the ffmpeg tool; empty
// when the tool is missing.
inline const std::string& sampleFlv() {
    static const std::string bytes = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("promo-" + std::to_string(static_cast<long long>(::getpid())) + ".flv");
        const std::string command =
            "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25:duration=3 "
            "-f lavfi -i sine=frequency=440:duration=3 -c:v libx264 -pix_fmt yuv420p -g 25 -c:a aac "
            "-shortest -f flv '" +
            path.string() + "'";
        if (std::system(command.c_str()) != 0) {
            return std::string();
        }
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::filesystem::remove(path);
        return text.str();
    }();
    return bytes;
}

}  // namespace qx::testing
