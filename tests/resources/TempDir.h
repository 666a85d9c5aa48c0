/*
 * Gives a test an empty folder on disk, named after the suite and test, and removes it when the
 * object goes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qx::resources::testing {

// A folder of its own per test, under the build tree, emptied before and after.
class TempDir {
public:
    // The name is read from the running test, so an object built outside one has no test info to
    // use. Two objects in one test share the same folder.
    TempDir()
        : root_(std::filesystem::path(QX_BINARY_DIR) / "test-data" / "resources" /
                (std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempDir() {
        // A test may have taken away rights, so they are restored before removal. Error codes keep
        // the destructor from throwing.
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

    void write(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    std::string read(const std::filesystem::path& relative) const {
        // Binary mode keeps bytes unchanged. A missing file reads as empty text.
        std::ifstream in(root_ / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path root_;
};

}  // namespace qx::resources::testing
