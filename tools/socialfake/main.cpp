// qx_socialfake --scenario <file.json> [--port <n>]: serves until stdin closes.
#include <fstream>
#include <iostream>
#include <string>

#include "SocialFake.h"

int main(int argc, char** argv) {
    std::string scenarioPath;
    int port = 0;
    // Flags come in pairs with their values; an unknown pair is skipped, and a last flag without a
    // value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--scenario") {
            scenarioPath = argv[i + 1];
        } else if (flag == "--port") {
            port = std::stoi(argv[i + 1]);
        }
    }
    std::ifstream in(scenarioPath);
    if (!in) {
        std::cerr << "usage: qx_socialfake --scenario <file.json> [--port <n>]\n";
        return 2;
    }
    try {
        qx::socialfake::SocialFake fake(nlohmann::json::parse(in));
        // endl flushes, so a process reading the pipe learns the port at once.
        std::cout << "ready " << fake.start(port) << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        // Printed once stdin has closed, one JSON object per line; the server runs until fake
        // leaves the block.
        for (const auto& entry : fake.log()) {
            std::cout << entry.dump() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "socialfake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
