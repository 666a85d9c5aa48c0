#pragma once

#include <any>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/errors/Error.h"
#include "core/utils/JsonText.h"

namespace qx {

// An error with an id and a data payload of any type, the base of the start-up,
// connection, environment and store errors.
class DataError : public Error {
public:
    explicit DataError(int id = 0) : Error({}, id) {}
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>)
        DataError(int id, T&& data, const std::string& message = {})
        : Error(message, id),
          data_(std::forward<T>(data)),
          describe_(&describeData<std::remove_cvref_t<T>>) {}
    DataError(int id, std::nullptr_t, const std::string& message = {}) : Error(message, id) {}

    const std::any& data() const noexcept { return data_; }
    template <class T>
    const T* dataAs() const noexcept {
        return std::any_cast<T>(&data_);
    }

    // "qx::DataError(errorID: 3, message: …, data: …)": the error's full class
    // name; the data as JSON text (whole reals as integers, as in requests), else as
    // itself when it is text, else null.
    std::string toString() const;

private:
    template <class T>
    static std::string describeData(const std::any& data) {
        const T& value = *std::any_cast<T>(&data);
        if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
            try {
                return jsonText(nlohmann::json(value), false);
            } catch (const nlohmann::json::exception&) {
                // Not valid as JSON (bad UTF-8, say): falls through to the text rules.
            }
        }
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else {
            return "null";
        }
    }

    std::any data_;
    std::string (*describe_)(const std::any&) = nullptr;
};

// A device fact asked for where the platform does not offer it.
class EnvironmentError : public DataError {
public:
    static constexpr const char* SUPPORT_ANDROID_PLATFORM_ERROR = "Support only for Android platform";
    static constexpr const char* SUPPORT_APPLICATION_RUNTIME_ERROR = "Support only for application runtime";

    explicit EnvironmentError(const std::string& message = {}, int id = 0)
        : DataError(id, nullptr, message) {}
    template <class T>
    EnvironmentError(const std::string& message, int id, T&& data)
        : DataError(id, std::forward<T>(data), message) {}
};

}  // namespace qx
