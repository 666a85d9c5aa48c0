// qx_sandbox: the test peer of the game server.
//   qx_sandbox --properties FILE [--scenario FILE]... [--log FILE] [--ready-file FILE]
//              [--http-port N] [--pictures DIR] [--log-secrets] [--define NAME=VALUE]...
// --pictures names the folder of the asset address's pictures (default: "pictures" beside
// the program, where the build draws them); a scenario's "missingPictures" answer 404.
// --define (or a POST of {"NAME": "VALUE"} to /define) makes "{{NAME}}" in reply and
// push bodies read VALUE; "{{runId}}" reads the process id unless defined. A scenario's
// "dealer" object sets up a table that deals by itself (dealer/DealerConfig.h); the
// dealers of several files merge key by key. A "wallet" object keeps the client's balances
// (dealer/Wallet.h); "tables" and "users" lists answer what no reply does (dealer/Lists.h).
// A table chat line that "sendBoardMessage" answered comes back on its table's topic from
// the player, as the game server sends it (dealer/BoardChat.h).
// FILE of --properties holds serverPath, serverPort, login, passCode and virtualHost
// as key = value lines (the broker fixture writes one). The password stays out of
// the command line, where every user of the machine could read it.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Sandbox.h"

namespace {

std::map<std::string, std::string> readProperties(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::map<std::string, std::string> values;
    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t\r\n");
        const auto last = s.find_last_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    };
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || line.find('=', eq + 1) != std::string::npos) {
            continue;
        }
        values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return values;
}

void onSignal(int) {
    sandbox::Sandbox::stop();
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options;
    std::string propertiesPath;
    std::vector<std::string> scenarioPaths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " needs a value");
            }
            return argv[++i];
        };
        try {
            if (arg == "--properties") {
                propertiesPath = value();
            } else if (arg == "--scenario") {
                scenarioPaths.push_back(value());
            } else if (arg == "--log") {
                options.logPath = value();
            } else if (arg == "--ready-file") {
                options.readyFile = value();
            } else if (arg == "--http-port") {
                options.httpPort = std::stoi(value());
            } else if (arg == "--pictures") {
                options.picturesDir = value();
            } else if (arg == "--log-secrets") {
                options.logSecrets = true;
            } else if (arg == "--define") {
                const std::string definition = value();
                const auto eq = definition.find('=');
                if (eq == 0 || eq == std::string::npos) {
                    throw std::runtime_error("--define needs NAME=VALUE");
                }
                options.defines[definition.substr(0, eq)] = definition.substr(eq + 1);
            } else {
                std::cerr << "qx_sandbox: unknown argument " << arg << '\n';
                return 2;
            }
        } catch (const std::exception& e) {
            std::cerr << "qx_sandbox: " << e.what() << '\n';
            return 2;
        }
    }
    if (propertiesPath.empty()) {
        std::cerr << "usage: qx_sandbox --properties FILE [--scenario FILE] [--log FILE] [--ready-file FILE] "
                     "[--http-port N] [--pictures DIR] [--log-secrets] [--define NAME=VALUE]...\n";
        return 2;
    }
    if (options.picturesDir.empty()) {
        // The build draws them beside the program.
        std::error_code error;
        options.picturesDir =
            (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "pictures").string();
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto properties = readProperties(propertiesPath);
        options.account.host = properties.at("serverPath");
        options.account.port = std::stoi(properties.at("serverPort"));
        options.account.login = properties.at("login");
        options.account.password = properties.at("passCode");
        options.account.virtualHost = properties.at("virtualHost");
        // Several scenarios merge in order; the first reply for an operation with answers
        // left wins.
        sandbox::Scenario scenario;
        for (const std::string& path : scenarioPaths) {
            sandbox::Scenario more = sandbox::loadScenario(path);
            scenario.replies.insert(scenario.replies.end(), more.replies.begin(), more.replies.end());
            scenario.pushes.insert(scenario.pushes.end(), more.pushes.begin(), more.pushes.end());
            scenario.lookups.insert(scenario.lookups.end(), more.lookups.begin(), more.lookups.end());
            scenario.missingPictures.insert(more.missingPictures.begin(), more.missingPictures.end());
            if (more.countryCode != sandbox::Scenario().countryCode) {
                scenario.countryCode = more.countryCode;
            }
            // A later file changes the dealer's keys it names (a test's faster players).
            if (!more.dealer.is_null()) {
                scenario.dealer.merge_patch(more.dealer);
            }
            for (const auto& table : more.tables) {
                scenario.tables.push_back(table);
            }
            for (const auto& user : more.users) {
                scenario.users.push_back(user);
            }
            if (!more.wallet.is_null()) {
                scenario.wallet.merge_patch(more.wallet);
            }
            if (!more.sitNGo.is_null()) {
                scenario.sitNGo.merge_patch(more.sitNGo);
            }
        }
        sandbox::Sandbox server(options, std::move(scenario));
        return server.run();
    } catch (const std::out_of_range&) {
        std::cerr << "qx_sandbox: " << propertiesPath
                  << " lacks one of serverPath, serverPort, login, passCode, "
                  << "virtualHost\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "qx_sandbox: " << e.what() << '\n';
        return 1;
    }
}
