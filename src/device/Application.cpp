/*
 * Supplies the application's id, package prefix and version from build-time macros or from the
 * descriptor given to the constructor. The getters all go through descriptor(), the one place that
 * checks for its presence, and the two derived values are cached on first use.
 */
#include "device/Application.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/errors/DataError.h"
#include "core/errors/Error.h"

#ifndef QX_APPLICATION_ID
// Each default applies only when the build does not define the macro itself.
#define QX_APPLICATION_ID "com.qxpoker.client"
#endif
#ifndef QX_APPLICATION_VERSION
#define QX_APPLICATION_VERSION "1.0.0"
#endif
#ifndef QX_PACKAGE_PREFIX
#define QX_PACKAGE_PREFIX ""
#endif

namespace qx::device {

namespace {

std::int64_t partValue(std::string_view part) {
    // strtod needs a terminated text. A view of the "1" in "1.2.3" is not terminated there, and
    // parsing it in place would read 1.2.
    const std::string text(part);
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') {
        ++begin;
    }
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) {
        ++end;
    }
    // Only the whole text as a finite number counts; and within what a code can hold.
    if (end == begin || end == nullptr || *end != '\0' || !std::isfinite(value) || std::fabs(value) > 1e12) {
        return 0;
    }
    // Parts hold no dot, so a fraction can come only from an exponent: "15e-1" is 1.5 and gives 1.
    // The 1e12 limit keeps the scaled sum, about 1e18 at most, within 64 bits.
    return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

ApplicationDescriptor Application::buildDescriptor() {
    return {QX_APPLICATION_ID, QX_APPLICATION_VERSION};
}

std::string Application::buildPackagePrefix() {
    return QX_PACKAGE_PREFIX;
}

const ApplicationDescriptor& Application::descriptor() const {
    if (!descriptor_) {
        throw EnvironmentError(EnvironmentError::SUPPORT_APPLICATION_RUNTIME_ERROR);
    }
    return *descriptor_;
}

const std::string& Application::applicationID() const {
    return descriptor().id;
}

const std::string& Application::applicationIDWithPackagePrefix() {
    if (!withPrefix_) {
        // descriptor() throws before the assignment, so a failed read leaves the cache empty.
        withPrefix_ = packagePrefix_ + descriptor().id;
    }
    return *withPrefix_;
}

const std::string& Application::versionNumber() const {
    return descriptor().versionNumber;
}

std::int64_t Application::versionCode() {
    if (!versionCode_) {
        versionCode_ = versionCodeOf(descriptor().versionNumber);
    }
    return *versionCode_;
}

std::int64_t Application::versionCodeOf(std::string_view versionNumber) {
    std::vector<std::string_view> parts;
    if (!versionNumber.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = versionNumber.find('.', start);
            // Empty pieces are kept and count 0: "1..3" gives 1000003. Missing trailing parts add
            // nothing, so "1.2" gives 1002000.
            parts.push_back(versionNumber.substr(start, dot == std::string_view::npos ? dot : dot - start));
            if (dot == std::string_view::npos) {
                break;
            }
            start = dot + 1;
        }
    }
    if (parts.empty() || parts.size() > 3) {
        throw Error("Invalid versionNumber: " + std::string(versionNumber));
    }
    static constexpr std::int64_t kScale[] = {1000000, 1000, 1};
    std::int64_t code = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        code += partValue(parts[i]) * kScale[i];
    }
    return code;
}

}  // namespace qx::device
