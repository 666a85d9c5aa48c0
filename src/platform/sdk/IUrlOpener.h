#pragma once

#include <string>
#include <vector>

namespace qx::sdk {

// Opens an address in the device's browser or store.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when nothing could be opened.
    virtual bool open(const std::string& url) = 0;
};

// Opens through the desktop's handler (QDesktopServices); a QGuiApplication must exist.
class QtUrlOpener final : public IUrlOpener {
public:
    bool open(const std::string& url) override;
};

// Keeps what it was asked to open: tests and headless runs.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace qx::sdk
