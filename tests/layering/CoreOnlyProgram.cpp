// Links the core library and nothing above it; its test reads what it loads.
#include <iostream>
#include <string>

#include "core/utils/StringUtil.h"

int main() {
    std::cout << qx::StringUtil::format("{0} {1}", std::string("core"), std::string("only")) << '\n';
    return 0;
}
