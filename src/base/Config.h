#pragma once

#include <string_view>

namespace qx {

enum class Environment { Production, Test, Development };

// The three properties files packed into the application, as UTF-8 text.
class Config {
public:
    static std::string_view prodConfig();
    static std::string_view testConfig();
    static std::string_view devConfig();

    static std::string_view forEnvironment(Environment environment) {
        switch (environment) {
            case Environment::Production:
                return prodConfig();
            case Environment::Test:
                return testConfig();
            case Environment::Development:
                return devConfig();
        }
        return prodConfig();
    }
};

}  // namespace qx
