#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

// A request as the log shows it: its address and its data fields in order.
struct URLRequestFields {
    std::string url;
    std::vector<std::pair<std::string, std::string>> data;
};

// "url?name=value&name=value" for the log of a failed request; values are not
// encoded, and the value of a secret field is written as "***".
std::string URLRequestToString(const URLRequestFields& request);
std::optional<std::string> URLRequestToString(const std::optional<URLRequestFields>& request);

}  // namespace qx
