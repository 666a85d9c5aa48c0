/*
 * Checks a store that keeps named items in one file, sealed with libsodium's secretbox under a key
 * from a second file. Most is decided on opening: a good file gives its items, a damaged one is
 * moved to a .bad-1 name and reported as an issue, and a store that is held elsewhere can be read
 * but not written. Many tests close their first store by ending a scope, since a second one opened
 * meanwhile would count as a second copy. The key store is made before the store that uses it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "TempDir.h"
#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"

namespace qx::storage {
namespace {

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A file that cannot be opened gives empty Bytes, the same as an empty file, so a comparison alone
// does not prove that the file exists.
Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The stream is closed on return, so a store opened next sees all the
// bytes.
void putFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool contains(const Bytes& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Key and store are separate files in one folder, so a test can damage or remove one without the
// other. Several tests empty the folder between cases and go on using the same paths.
class EncryptedFileStoreTest : public ::testing::Test {
protected:
    std::string storePath() const { return dir.file("store.bin"); }
    std::string keyPath() const { return dir.file("store.key"); }

    testing::TempDir dir;
};

TEST_F(EncryptedFileStoreTest, ItemsSurviveReopeningAndReplaceEarlierOnes) {
    // Zero bytes and bytes that are not UTF-8 show that a value is kept by its length and not as
    // text.
    const Bytes binary = {0x00, 0xFF, 0x00, 0x7F, 0x80};
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        ASSERT_TRUE(store.isSupported());
        EXPECT_TRUE(store.issues().empty());
        EXPECT_FALSE(store.read("absent"));
        // The second value is shorter, so a rest of the first one would show up on reading.
        store.write("text", bytesOf("a much longer first value"));
        store.write("text", bytesOf("short"));
        store.write("binary", binary);
        store.write("empty", {});
        store.write("gone", bytesOf("x"));
        store.remove("gone");
        // Removing a key that is not there must pass without an exception.
        store.remove("never-there");
    }
    FileKeyStore keys(keyPath());
    EncryptedFileStore reopened(storePath(), keys);
    EXPECT_TRUE(reopened.issues().empty());
    EXPECT_EQ(reopened.read("text"), bytesOf("short"));
    EXPECT_EQ(reopened.read("binary"), binary);
    // An item with an empty value is present; a removed one reads as no value at all.
    EXPECT_EQ(reopened.read("empty"), Bytes{});
    EXPECT_FALSE(reopened.read("gone"));
    // The temporary files of writes have names that begin with the store's own name and ".tmp".
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("store.bin.tmp"), std::string::npos)
            << "no temporary file is left: " << entry.path();
    }
}

TEST_F(EncryptedFileStoreTest, AWriteLeavesAnotherWritersTemporaryFileAlone) {
    // What another writer would have in flight under the old shared name.
    putFile(storePath() + ".tmp", bytesOf("half of another write"));
    FileKeyStore keys(keyPath());
    EncryptedFileStore store(storePath(), keys);
    store.write("language", bytesOf("de"));
    EXPECT_EQ(fileBytes(storePath() + ".tmp"), bytesOf("half of another write"));
    FileKeyStore again(keyPath());
    // The first store is still open here, so this one reads as a second copy does.
    EXPECT_EQ(EncryptedFileStore(storePath(), again).read("language"), bytesOf("de"));
}

// A write whose file the next open would refuse as too large is refused itself: the
// items written before stay, in this run and the next.
TEST_F(EncryptedFileStoreTest, AWriteBeyondWhatAnOpenAcceptsIsRefusedAndTheStoreStaysWhole) {
    // Header, nonce, MAC and item count, then the two items' lengths, keys and values.
    const std::size_t fixed = 4 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 4 +
                              (8 + std::string("signin").size() + std::string("token").size()) +
                              (8 + std::string("big").size());
    // secretbox has a nonce of 24 bytes and a MAC of 16, so the fixed part is 4 + 24 + 16 + 4 + (8
    // + 6 + 5) + (8 + 3) = 78 bytes. Each 8 stands for two 4-byte lengths, one for the key and one
    // for the value.
    const std::size_t atLimit = EncryptedFileStore::kMaxFileBytes - fixed;
    // The last two cases are one byte apart, so a limit that is off by one in either direction
    // fails one of them.
    const struct {
        const char* name;
        std::size_t valueSize;
        bool kept;
    } cases[] = {
        {"nine MiB", std::size_t{9} << 20, false},
        {"one byte above the limit", atLimit + 1, false},
        {"at the limit", atLimit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            FileKeyStore keys(keyPath());
            EncryptedFileStore store(storePath(), keys);
            store.write("signin", bytesOf("token"));
            const Bytes big(c.valueSize, 0x5A);
            if (c.kept) {
                store.write("big", big);
                // The exact size also confirms the sum worked out above.
                EXPECT_EQ(std::filesystem::file_size(storePath()), EncryptedFileStore::kMaxFileBytes);
            } else {
                try {
                    store.write("big", big);
                    ADD_FAILURE() << "written";
                } catch (const SecureStoreError& e) {
                    // rfind with position 0 tests whether the message begins with this text; the
                    // rest of it is left open.
                    EXPECT_EQ(std::string(e.what()).rfind("the store would be too large", 0), 0u) << e.what();
                }
                // The refusal must not change the items in memory either: the new one is absent
                // and the earlier one still reads.
                EXPECT_FALSE(store.read("big"));
            }
            EXPECT_EQ(store.read("signin"), bytesOf("token"));
        }
        // Reopening shows what is in the file, where the checks above saw the store that made the
        // attempt.
        FileKeyStore keys(keyPath());
        EncryptedFileStore reopened(storePath(), keys);
        EXPECT_TRUE(reopened.issues().empty()) << reopened.issues().front().message;
        EXPECT_EQ(reopened.read("signin"), bytesOf("token"));
        EXPECT_EQ(reopened.read("big").has_value(), c.kept);
    }
}

// A write cut off mid-way leaves its temporary file; the next run that holds the store
// removes it, and only what has the temporary files' own form.
TEST_F(EncryptedFileStoreTest, OpeningRemovesTheTemporaryFilesOfAnEarlierRun) {
    {
        FileKeyStore keys(keyPath());
        EncryptedFileStore(storePath(), keys).write("language", bytesOf("de"));
    }
    // The form of such a name is the store's path, ".tmp-" and six characters.
    const std::string left = storePath() + ".tmp-Ab3xYz";
    putFile(left, bytesOf("half of a write that was killed"));
    // Each of these misses the form in one point: no ending, five characters instead of six, or
    // the name of another file.
    const std::vector<std::string> kept = {storePath() + ".tmp", storePath() + ".tmp-short",
                                           dir.file("other.bin.tmp-Ab3xYz")};
    for (const auto& path : kept) {
        putFile(path, bytesOf("not ours"));
    }
    // The name fits the form, but this is a folder, and it has to stay.
    const std::string folder = storePath() + ".tmp-Folder";
    std::filesystem::create_directory(folder);

    FileKeyStore keys(keyPath());
    EncryptedFileStore store(storePath(), keys);
    EXPECT_TRUE(store.issues().empty());
    EXPECT_EQ(store.read("language"), bytesOf("de"));
    EXPECT_FALSE(std::filesystem::exists(left));
    for (const auto& path : kept) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A second copy, while this one holds the store, leaves the files alone: they may be
    // this copy's writes in flight.
    const std::string inFlight = storePath() + ".tmp-Fl1ght";
    putFile(inFlight, bytesOf("a write in flight"));
    FileKeyStore again(keyPath());
    EncryptedFileStore second(storePath(), again);
    EXPECT_TRUE(second.inUseElsewhere());
    EXPECT_TRUE(std::filesystem::exists(inFlight));
}

// What a second copy of the game finds while the first holds the store, as bits of a code.
int secondCopyFindings(const std::string& storePath, const std::string& keyPath) {
    FileKeyStore keys(keyPath);
    EncryptedFileStore second(storePath, keys);
    // Zero means that all checks held. Each failed one sets its own bit, so 6 = 2 + 4 says that
    // the item was not read and that the write went through. A plain number can also leave a child
    // process as its exit status, where a failed EXPECT would not reach the parent's test.
    int code = 0;
    code |= second.inUseElsewhere() ? 0 : 1;
    code |= second.read("language") == bytesOf("de") ? 0 : 2;
    try {
        second.write("language", bytesOf("fr"));
        code |= 4;
    } catch (const SecureStoreError&) {
    }
    // The one issue comes from opening; the refused write must not add another.
    code |= second.issues().size() == 1 && second.issues()[0].kind == StoreIssue::Kind::InUse ? 0 : 8;
    return code;
}

TEST_F(EncryptedFileStoreTest, ASecondCopyReadsTheStoreAndIsRefusedEveryWrite) {
    // Both ways are tried because a lock can behave differently in each: fcntl record locks on
    // Linux, for example, do not conflict within one process.
    for (const bool otherProcess : {true, false}) {
        SCOPED_TRACE(otherProcess ? "another process" : "a second store in this process");
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            FileKeyStore keys(keyPath());
            EncryptedFileStore first(storePath(), keys);
            first.write("language", bytesOf("de"));
            EXPECT_FALSE(first.inUseElsewhere());
            // No finding has the value -1, so it cannot be taken for a result.
            int findings = -1;
            if (otherProcess) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                // The child leaves through _exit, which runs no destructors and no exit handlers.
                // Otherwise it could clean up the folder and the first store, which the parent
                // still uses.
                if (child == 0) {
                    ::_exit(secondCopyFindings(storePath(), keyPath()));
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                // A child ended by a signal has no exit status to read.
                ASSERT_TRUE(WIFEXITED(status));
                findings = WEXITSTATUS(status);
            } else {
                findings = secondCopyFindings(storePath(), keyPath());
            }
            EXPECT_EQ(findings, 0) << "1: not told, 2: not read, 4: written, 8: no InUse issue";
            // The first copy has to be able to write still, after the second has come and gone.
            first.write("sound_on", bytesOf("true"));
        }
        // The first copy's writes all stand, nothing of the second's; the store is free again.
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        EXPECT_FALSE(store.inUseElsewhere());
        EXPECT_TRUE(store.issues().empty());
        EXPECT_EQ(store.read("language"), bytesOf("de"));
        EXPECT_EQ(store.read("sound_on"), bytesOf("true"));
    }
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
    // The mask drops the file type, which st_mode also holds. The key file has to be exactly 0600,
    // while the store file below only has to give group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    ASSERT_EQ(::stat(storePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    // The item's name is searched for as well, since names are sealed together with the values.
    const Bytes file = fileBytes(storePath());
    EXPECT_FALSE(contains(file, secret));
    EXPECT_FALSE(contains(file, "authKey"));
    EXPECT_FALSE(contains(file, "QXVAuthData_app"));
}

TEST_F(EncryptedFileStoreTest, LooseKeyFileIsMadePrivateAgain) {
    { FileKeyStore(keyPath()).loadOrCreate(); }
    // With 0644 everyone may read the key. Loading an existing file has to repair that, as setting
    // the mode on creation alone would not.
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
    // The offsets follow the layout: 4 bytes of format mark, 24 of nonce, 16 of MAC, then the
    // sealed table. Byte 10 lies in the nonce, 4 + 24 is the first byte of the MAC, and size - 3
    // lies in the table. A cut to 20 bytes ends inside the nonce.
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
        // The first store is closed by now, so the one opened below is not a second copy and may
        // move the file.
        Bytes file = fileBytes(storePath());
        c.damage(file);
        putFile(storePath(), file);

        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        ASSERT_EQ(store.issues().size(), 1u);
        EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedStore);
        // The folder is emptied for each case, so the number is 1 every time.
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
    // Opening then makes a new key, under which the old file fails authentication. That looks the
    // same as damage, hence the same kind of issue.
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
    // A key file holds 32 bytes, so 7 cannot be a key.
    putFile(keyPath(), Bytes(7, 0x42));
    FileKeyStore keys(keyPath());
    EncryptedFileStore store(storePath(), keys);
    ASSERT_EQ(store.issues().size(), 1u);
    EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedKey);
    // Without its key the store cannot be opened, so both files are moved. The issue names the
    // store's new place; the key's is checked below.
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
    // No user can make a file below a plain file, not even root, whom a write-protected folder
    // would not stop.
    putFile(notAFolder, bytesOf("x"));
    FileKeyStore keys(notAFolder + "/store.key");
    EncryptedFileStore store(notAFolder + "/store.bin", keys);
    EXPECT_FALSE(store.isSupported());
    ASSERT_EQ(store.issues().size(), 1u);
    EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::Unavailable);
    // Reading throws as well and does not give an empty answer, so a caller cannot take an
    // unusable store for a missing item.
    EXPECT_THROW(store.read("x"), SecureStoreError);
    EXPECT_THROW(store.write("x", {}), SecureStoreError);
}

// Root reads a file of mode 0000 through its capabilities: this thread gives up the two
// that allow it while the object lives, so that the permission bits count as for a user.
class WithoutReadOverride {
public:
    WithoutReadOverride() {
        // Without root, or if the current sets cannot be read, nothing is dropped: dropped_ stays
        // false and the destructor leaves everything as it is.
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        // Version 3 of the interface spreads each set over two structs of 32 bits.
        __user_cap_data_struct dropped[2];
        std::memcpy(dropped, saved_, sizeof(saved_));
        // Both capabilities have numbers below 32, so their bits are in the first struct. Only the
        // effective set loses them; they stay in the permitted set, and without that the
        // destructor could not raise them again.
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~WithoutReadOverride() {
        if (dropped_) {
            ::syscall(SYS_capset, &header_, saved_);
        }
    }
    // A copy would restore the capabilities too, perhaps while the original still needs them gone.
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    // Pid 0 means the calling thread, so the object has to be destroyed on the thread that made
    // it.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

TEST_F(EncryptedFileStoreTest, AKeyTheUserCannotReadIsReportedAndNothingIsMoved) {
    for (const bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "with a store" : "without a store");
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            FileKeyStore keys(keyPath());
            EncryptedFileStore store(storePath(), keys);
            if (withStore) {
                store.write("QXVAuthData_x", bytesOf(R"({"realm":"LOCAL_MOBILE"})"));
            } else {
                // Makes sure that there is a key file even though nothing is written to the store.
                keys.loadOrCreate();
            }
        }
        // Both are read while the key can still be opened; afterwards fileBytes would give empty
        // Bytes for it.
        const Bytes storeBefore = fileBytes(storePath());
        const Bytes keyBefore = fileBytes(keyPath());
        ASSERT_EQ(::chmod(keyPath().c_str(), 0000), 0);
        {
            const WithoutReadOverride asAUser;
            // Tests whether the mode counts for this process at all. If the file opens anyway, the
            // case cannot be set up and the test is skipped.
            const int probe = ::open(keyPath().c_str(), O_RDONLY | O_CLOEXEC);
            if (probe >= 0) {
                ::close(probe);
                GTEST_SKIP() << "this process reads a file of mode 0000 even without CAP_DAC_OVERRIDE";
            }
            FileKeyStore keys(keyPath());
            EncryptedFileStore store(storePath(), keys);
            // A key that cannot be read may still be good, so it has a kind of its own and nothing
            // is set aside. Moving the files would cost the user the items, where giving back the
            // access is enough.
            ASSERT_EQ(store.issues().size(), 1u);
            EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::UnreadableKey);
            EXPECT_EQ(store.issues()[0].message,
                      "cannot open key file " + keyPath() + ": " + std::strerror(EACCES));
            EXPECT_TRUE(store.issues()[0].setAsidePath.empty());
            EXPECT_FALSE(store.isSupported());
            EXPECT_THROW(store.write("language", bytesOf("fr")), SecureStoreError);
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            EXPECT_EQ(entry.path().string().find(".bad-"), std::string::npos) << entry.path();
        }
        EXPECT_EQ(fileBytes(storePath()), storeBefore) << "the store is left as it is";
        // The mode has to be restored before the key's bytes can be compared.
        ASSERT_EQ(::chmod(keyPath().c_str(), 0600), 0);
        EXPECT_EQ(fileBytes(keyPath()), keyBefore);
        // With the access given back, the sign-in record is there.
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        EXPECT_TRUE(store.issues().empty());
        if (withStore) {
            EXPECT_EQ(store.read("QXVAuthData_x"), bytesOf(R"({"realm":"LOCAL_MOBILE"})"));
        }
    }
}

// The sealed form of a plain item table, built here apart from the store's code.
Bytes sealTable(const Bytes& table, const SecretKey& key) {
    // The layout is the mark, the nonce, then the MAC and the sealed table, which
    // crypto_secretbox_easy writes in one run with the MAC first. With this the tests can seal
    // tables that are malformed inside.
    Bytes file = {'Q', 'X', 'S', '1'};
    file.resize(4 + crypto_secretbox_NONCEBYTES);
    randombytes_buf(file.data() + 4, crypto_secretbox_NONCEBYTES);
    const std::size_t header = file.size();
    file.resize(header + crypto_secretbox_MACBYTES + table.size());
    crypto_secretbox_easy(file.data() + header, table.data(), table.size(), file.data() + 4, key.data());
    return file;
}

// Any fixed key will do, since each test seals and opens with the same one.
SecretKey someKey() {
    std::array<std::uint8_t, SecretKey::kSize> bytes{};
    bytes.fill(0x5A);
    return SecretKey(bytes);
}

TEST(EncryptedFileStoreFormat, TheItemTableIsBigEndianCountThenLengthPrefixedKeysAndValues) {
    // libsodium has to be initialised before its other functions are used. It gives 1 if that was
    // done before, so only a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const SecretKey key = someKey();
    const Bytes file = EncryptedFileStore::seal({{"ab", {0x01, 0x02, 0x03}}, {"c", {}}}, key);
    // The table takes 26 bytes: 4 for the count, 4 + 2 + 4 + 3 for "ab" and 4 + 1 + 4 for "c".
    ASSERT_EQ(file.size(), 4 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + 26);
    EXPECT_EQ(std::memcmp(file.data(), "QXS1", 4), 0);
    Bytes table(26);
    const std::size_t header = 4 + crypto_secretbox_NONCEBYTES;
    // The file is opened with libsodium directly, so a fault shared by the store's sealing and
    // opening would still show. A result of 0 means that the MAC matched.
    ASSERT_EQ(crypto_secretbox_open_easy(table.data(), file.data() + header, file.size() - header,
                                         file.data() + 4, key.data()),
              0);
    EXPECT_EQ(table, (Bytes{0, 0, 0, 2,                                 // two items, in key order
                            0, 0, 0, 2, 'a', 'b', 0, 0, 0, 3, 1, 2, 3,  // "ab" -> 01 02 03
                            0, 0, 0, 1, 'c', 0,   0, 0, 0}));           // "c" -> nothing
}

TEST(EncryptedFileStoreFormat, ItemTablesThatDoNotParseAreRefused) {
    ASSERT_GE(sodium_init(), 0);
    const SecretKey key = someKey();
    // All of these are sealed correctly, so the errors come from parsing and not from
    // authentication. The key length 0xFFFFFFFF also catches a bounds check whose sum wraps: added
    // to position 8 in 32 bits it gives 7, which would seem to lie inside the table.
    const struct {
        const char* name;
        Bytes table;
        const char* error;
    } cases[] = {
        {"empty table", {}, "store item table is truncated"},
        {"count above the items", {0, 0, 0, 2, 0, 0, 0, 1, 'a', 0, 0, 0, 0}, "store item table is truncated"},
        {"key length past the end",
         {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},
         "store item table is truncated"},
        {"value length past the end",
         {0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 9, 1},
         "store item table is truncated"},
        {"a byte after the items",
         {0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 7},
         "store item table has trailing bytes"},
        {"one key twice",
         {0, 0, 0, 2, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 0},
         "store item table repeats a key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EncryptedFileStore::open(sealTable(c.table, key), key);
            ADD_FAILURE() << "opened";
        } catch (const SecureStoreError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // A well-formed table sealed the same way does open, so the refusals above are not the work of
    // sealTable.
    const auto items =
        EncryptedFileStore::open(sealTable({0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 1, 0xFE}, key), key);
    EXPECT_EQ(items, (std::map<std::string, Bytes>{{"a", {0xFE}}}));
}

// Whatever is put at the store's path instead of a store file: opening neither
// follows it, nor waits on it, nor reads it without end. It is set aside as
// damaged, and the store starts empty and works.
TEST_F(EncryptedFileStoreTest, WhatIsNotASaneRegularFileIsSetAsideUnread) {
    // Uses the same key file as the opening below, so a store reached through a link is good in
    // itself and only the link can be the reason to refuse it.
    const auto makeStore = [&](const std::string& path) {
        FileKeyStore keys(keyPath());
        EncryptedFileStore(path, keys).write("language", bytesOf("de"));
    };
    // Opening a FIFO to read normally waits for a writer, and /dev/zero never ends, so a plain
    // open and read would hang on either.
    const struct {
        const char* name;
        std::function<void(const std::string& path)> put;
        const char* error;
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "store file is not a regular file"},
        {"a symbolic link to an endless device",
         [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
         "store file is not a regular file"},
        {"a symbolic link to a good store",
         [&](const std::string& path) {
             makeStore(dir.file("elsewhere.bin"));
             ASSERT_EQ(::symlink(dir.file("elsewhere.bin").c_str(), path.c_str()), 0);
         },
         "store file is not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "store file is not a regular file"},
        {"a file above the size limit",
         [](const std::string& path) {
             putFile(path, bytesOf("QXS1"));
             // resize_file fills the file up with zeros. One byte above the limit, the size alone
             // refuses it.
             std::filesystem::resize_file(path, EncryptedFileStore::kMaxFileBytes + 1);
         },
         "store file is too large"},
        {"a file at the size limit is read (and fails as any damage)",
         [](const std::string& path) {
             putFile(path, bytesOf("QXS1"));
             // Exactly at the limit the size is accepted, and the zeros then fail as a seal.
             std::filesystem::resize_file(path, EncryptedFileStore::kMaxFileBytes);
         },
         "store file fails authentication"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.put(storePath());
        // lstat describes a link itself and does not follow it. The same inode number afterwards
        // shows that the entry was renamed and not copied.
        struct stat before {};
        ASSERT_EQ(::lstat(storePath().c_str(), &before), 0);

        {
            FileKeyStore keys(keyPath());
            EncryptedFileStore store(storePath(), keys);
            ASSERT_EQ(store.issues().size(), 1u);
            EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedStore);
            EXPECT_EQ(std::string(store.issues()[0].message).rfind(c.error, 0), 0u)
                << store.issues()[0].message;
            ASSERT_EQ(store.issues()[0].setAsidePath, storePath() + ".bad-1");
            struct stat after {};
            ASSERT_EQ(::lstat(store.issues()[0].setAsidePath.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "what was there is kept as it was";
            EXPECT_FALSE(store.read("language"));

            // The path is free after the move, so this write puts a new store file there, which
            // the reopening below reads.
            store.write("language", bytesOf("fr"));
        }
        FileKeyStore again(keyPath());
        EncryptedFileStore reopened(storePath(), again);
        EXPECT_TRUE(reopened.issues().empty());
        EXPECT_EQ(reopened.read("language"), bytesOf("fr"));
    }
}

TEST_F(EncryptedFileStoreTest, AKeyPathThatIsNotARegularFileIsRefusedUnread) {
    const struct {
        const char* name;
        std::function<void(const std::string& path)> put;
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a symbolic link to a good key",
         [&](const std::string& path) {
             FileKeyStore(dir.file("other.key")).loadOrCreate();
             ASSERT_EQ(::symlink(dir.file("other.key").c_str(), path.c_str()), 0);
         }},
        {"a symbolic link to an endless device",
         [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.put(keyPath());
        try {
            // The key store by itself throws and leaves the entry where it is; the store opened
            // below still finds it there and moves it.
            FileKeyStore(keyPath()).loadOrCreate();
            ADD_FAILURE() << "a key was read";
        } catch (const KeyStoreError& e) {
            EXPECT_EQ(std::string(e.what()), "key file is not a regular file: " + keyPath());
        }
        // The store puts it aside and starts over with a key of its own.
        FileKeyStore keys(keyPath());
        EncryptedFileStore store(storePath(), keys);
        ASSERT_EQ(store.issues().size(), 1u);
        EXPECT_EQ(store.issues()[0].kind, StoreIssue::Kind::DamagedKey);
        // symlink_status looks at the entry itself. For a moved link, plain exists would answer
        // for the target.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(keyPath() + ".bad-1")));
        ASSERT_TRUE(store.isSupported());
        store.write("language", bytesOf("fr"));
        // The entry itself has to be a regular file: a link to a good key left in place would pass
        // a check that follows links.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(keyPath())));
    }
}

TEST_F(EncryptedFileStoreTest, FoldersMadeForTheKeyAndTheStoreAreTheOwnersOnly) {
    // Two levels are missing on each side, because the folders in between need the private mode as
    // much as the last one.
    const std::string keyFolder = dir.file("keys/deeper");
    const std::string storeFolder = dir.file("data/store");
    FileKeyStore keys(keyFolder + "/store.key");
    EncryptedFileStore store(storeFolder + "/store.bin", keys);
    // After this first write both files have their folders, whichever step made them.
    store.write("language", bytesOf("de"));
    for (const std::string& folder : {dir.file("keys"), keyFolder, dir.file("data"), storeFolder}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
}

}  // namespace
}  // namespace qx::storage
