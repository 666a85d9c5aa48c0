#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"

namespace qx::storage {
namespace {

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void putFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool contains(const Bytes& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

class EncryptedFileStoreTest : public ::testing::Test {
protected:
    std::string storePath() const { return dir.file("store.bin"); }
    std::string keyPath() const { return dir.file("store.key"); }

    testing::TempDir dir;
};

TEST_F(EncryptedFileStoreTest, ItemsSurviveReopeningAndReplaceEarlierOnes) {
    const Bytes binary = {0x00, 0xFF, 0x00, 0x7F, 0x80};
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        ASSERT_TRUE(store.isSupported());
        EXPECT_TRUE(store.issues().empty());
        EXPECT_FALSE(store.read("absent"));
        store.write("text", bytesOf("a much longer first value"));
        store.write("text", bytesOf("short"));
        store.write("binary", binary);
        store.write("empty", {});
        store.write("gone", bytesOf("x"));
        store.remove("gone");
        store.remove("never-there");
    }
    FileKeyStore keys(keyPath());
    EncryptedFileStore reopened(storePath(), keys);
    EXPECT_TRUE(reopened.issues().empty());
    EXPECT_EQ(reopened.read("text"), bytesOf("short"));
    EXPECT_EQ(reopened.read("binary"), binary);
    EXPECT_EQ(reopened.read("empty"), Bytes{});
    EXPECT_FALSE(reopened.read("gone"));
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));
}

TEST_F(EncryptedFileStoreTest, KeyFileIsPrivateAndNothingIsStoredInClear) {
    const std::string secret = "auth-key-0123456789-SECRET";
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        store.write("QXVAuthData_app", bytesOf("{\"authKey\":\"" + secret + "\"}"));
    }
    struct stat info {};
    ASSERT_EQ(::stat(keyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    ASSERT_EQ(::stat(storePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    const Bytes file = fileBytes(storePath());
    EXPECT_FALSE(contains(file, secret));
    EXPECT_FALSE(contains(file, "authKey"));
    EXPECT_FALSE(contains(file, "QXVAuthData_app"));
}

TEST_F(EncryptedFileStoreTest, LooseKeyFileIsMadePrivateAgain) {
    { FileKeyStore(keyPath()).loadOrCreate(); }
    ASSERT_EQ(::chmod(keyPath().c_str(), 0644), 0);
    FileKeyStore keys(keyPath());
    keys.loadOrCreate();
    struct stat info {};
    ASSERT_EQ(::stat(keyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Each damage is found on opening: the file goes aside untouched, the store starts
// empty and says so, and new writes do not overwrite the set-aside copy.
TEST_F(EncryptedFileStoreTest, DamagedFilesAreReportedAndSetAside) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const std::vector<Case> cases = {
        {"one bit of the sealed table flipped", [](Bytes& f) { f[f.size() - 3] ^= 0x01; }},
        {"one bit of the MAC flipped", [](Bytes& f) { f[4 + 24] ^= 0x80; }},
        {"nonce altered", [](Bytes& f) { f[10] ^= 0x55; }},
        {"truncated by one byte", [](Bytes& f) { f.pop_back(); }},
        {"truncated inside the header", [](Bytes& f) { f.resize(20); }},
        {"empty file", [](Bytes& f) { f.clear(); }},
        {"unknown format", [](Bytes& f) { f[0] = 'Z'; }},
        {"bytes appended", [](Bytes& f) { f.push_back(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            FileKeyStore keys(keyPath());
            EncryptedFileStore store(storePath(), keys);
            store.write("sound_on", {0x02});
        }
        Bytes file = fileBytes(storePath());
        c.damage(file);
        putFile(storePath(), file);

        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        ASSERT_EQ(store.issues().size(), 1u);
        EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedStore);
        EXPECT_EQ(store.issues()[0].setAsidePath, storePath() + ".bad-1");
        EXPECT_EQ(fileBytes(storePath() + ".bad-1"), file);
        EXPECT_TRUE(store.isSupported());
        EXPECT_FALSE(store.read("sound_on"));
        store.write("sound_on", {0x03});
        EXPECT_EQ(fileBytes(storePath() + ".bad-1"), file);
    }
}

TEST_F(EncryptedFileStoreTest, StoreSealedUnderAnotherKeyIsSetAside) {
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        store.write("language", bytesOf("de"));
    }
    std::filesystem::remove(keyPath());
    FileKeyStore keys(keyPath());
    EncryptedFileStore store(storePath(), keys);
    ASSERT_EQ(store.issues().size(), 1u);
    EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedStore);
    EXPECT_TRUE(std::filesystem::exists(storePath() + ".bad-1"));
}

TEST_F(EncryptedFileStoreTest, DamagedKeySetsAsideKeyAndStoreAndStartsOver) {
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        store.write("language", bytesOf("de"));
    }
    putFile(keyPath(), Bytes(7, 0x42));
    FileKeyStore keys(keyPath());
    EncryptedFileStore store(storePath(), keys);
    ASSERT_EQ(store.issues().size(), 1u);
    EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedKey);
    EXPECT_EQ(store.issues()[0].setAsidePath, storePath() + ".bad-1");
    EXPECT_EQ(fileBytes(keyPath() + ".bad-1"), Bytes(7, 0x42));
    ASSERT_TRUE(store.isSupported());
    store.write("language", bytesOf("fr"));
    FileKeyStore again(keyPath());
    EXPECT_EQ(EncryptedFileStore(storePath(), again).read("language"), bytesOf("fr"));
}

TEST_F(EncryptedFileStoreTest, StoreWithoutUsableKeyPlaceIsUnavailable) {
    // The key's folder is a file: no key can be made, so the store is not offered.
    const std::string notAFolder = dir.file("plain");
    putFile(notAFolder, bytesOf("x"));
    FileKeyStore keys(notAFolder + "/store.key");
    EncryptedFileStore store(notAFolder + "/store.bin", keys);
    EXPECT_FALSE(store.isSupported());
    ASSERT_EQ(store.issues().size(), 1u);
    EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::Unavailable);
    EXPECT_THROW(store.read("x"), SecureStoreError);
    EXPECT_THROW(store.write("x", {}), SecureStoreError);
}

}  // namespace
}  // namespace qx::storage
