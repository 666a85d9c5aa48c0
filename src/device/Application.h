#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx::device {

// What the installed application says of itself.
struct ApplicationDescriptor {
    std::string id;             // "com.example.poker"
    std::string versionNumber;  // "1.2.3"
};

// The static facts of the installed application. Each getter throws
// EnvironmentError when the program runs without an application descriptor.
class Application {
public:
    Application(std::optional<ApplicationDescriptor> descriptor, std::string packagePrefix)
        : descriptor_(std::move(descriptor)), packagePrefix_(std::move(packagePrefix)) {}

    // The descriptor and the package prefix this build was configured with.
    static ApplicationDescriptor buildDescriptor();
    static std::string buildPackagePrefix();

    const std::string& applicationID() const;
    // The package name on Android: the build's package prefix, then the id.
    const std::string& applicationIDWithPackagePrefix();
    const std::string& versionNumber() const;
    // a.b.c -> a*1000000 + b*1000 + c, computed on the first good read.
    std::int64_t versionCode();

    // Throws qx::Error "Invalid versionNumber: <text>" for no part or more than three.
    // A part that is no number counts 0; a fraction is cut.
    static std::int64_t versionCodeOf(std::string_view versionNumber);

private:
    const ApplicationDescriptor& descriptor() const;

    std::optional<ApplicationDescriptor> descriptor_;
    std::string packagePrefix_;
    std::optional<std::string> withPrefix_;
    std::optional<std::int64_t> versionCode_;
};

}  // namespace qx::device
