/*
 * Pins how values are kept in the secure store as JSON text and what happens when reading or
 * writing goes wrong. The tests look at the store underneath as well as at the storage, damage its
 * bytes directly and make it refuse calls. Safe mode decides the outcome of a failure: outside it
 * a StorageError names the key, inside it a read gives null and a write does nothing visible.
 * StorageManager keeps no mode of its own but passes on that of the storage it wraps.
 */
#include <gtest/gtest.h>

#include "device/EncryptedLocalStorage.h"
#include "device/StorageError.h"
#include "platform/storage/MemorySecureStore.h"

namespace qx::device {
namespace {

storage::Bytes bytesOf(const std::string& text) {
    return storage::Bytes(text.begin(), text.end());
}

// Catches StorageError alone, so an exception of another type escapes and fails the test instead
// of passing for the expected one.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const StorageError& error) {
        return error.what();
    }
    return "no error";
}

TEST(EncryptedLocalStorage, KeepsValuesAsTheirJsonText) {
    storage::MemorySecureStore store;
    EncryptedLocalStorage storage(store);
    EXPECT_FALSE(storage.safeMode());

    storage.setValue("t", "abc");
    // The quotes belong to the stored text: the three letters take five bytes. Without them the
    // text would not read back as JSON.
    EXPECT_EQ(store.items().at("t"), bytesOf("\"abc\""));
    EXPECT_EQ(storage.getValue("t"), "abc");

    const nlohmann::json record = {{"isVideo", true}, {"betAmount", 100}};
    storage.setValue("simulateGameVO", record);
    EXPECT_EQ(storage.getValue("simulateGameVO"), record);

    // The longer value goes in first, so that a write which left the old tail behind the 7 would
    // be seen.
    storage.setValue("t", "a much longer text than the next");
    storage.setValue("t", 7);
    EXPECT_EQ(store.items().at("t"), bytesOf("7"));

    const nlohmann::json values = {nullptr, false, 1.5, "\xC3\xBC", nlohmann::json::array({1, 2})};
    storage.setValue("list", values);
    EXPECT_EQ(storage.getValue("list"), values);
    storage.setValue("null", nullptr);
    EXPECT_TRUE(storage.getValue("null").is_null());
}

TEST(EncryptedLocalStorage, FailuresRaiseOutsideSafeModeAndAreSwallowedInIt) {
    storage::MemorySecureStore store;
    EncryptedLocalStorage storage(store);
    // A key that was never written is not a failure: it reads as null in both modes.
    for (const bool safe : {false, true}) {
        storage.setSafeMode(safe);
        EXPECT_TRUE(storage.getValue("never").is_null());
    }

    storage.setSafeMode(false);
    const struct {
        // Three ways for present bytes to be unreadable. 0xC3 opens a two-byte UTF-8 sequence that
        // 0x28 cannot continue, and an entry of no bytes is an error, unlike a missing key.
        const char* name;
        storage::Bytes bytes;
    } damaged[] = {{"not JSON", bytesOf("{isVideo")}, {"not UTF-8", {'"', 0xC3, 0x28, '"'}}, {"empty", {}}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        // Written past the storage, because setValue() would turn the value into valid JSON first.
        store.write("simulateGameVO", d.bytes);
        storage.setSafeMode(false);
        EXPECT_EQ(errorOf([&] { storage.getValue("simulateGameVO"); }), "Get property: 'simulateGameVO'");
        storage.setSafeMode(true);
        EXPECT_TRUE(storage.getValue("simulateGameVO").is_null());
    }

    storage.setSafeMode(false);
    // 0xFF never occurs in UTF-8, so the text cannot become JSON. The store still accepts writes
    // here, so the error comes from the conversion.
    EXPECT_EQ(errorOf([&] { storage.setValue("k", std::string("\xFF")); }), "Set property: 'k'");
    store.setFailWrites(true);
    EXPECT_EQ(errorOf([&] { storage.setValue("k", 1); }), "Set property: 'k'");
    store.setFailReads(true);
    EXPECT_EQ(errorOf([&] { storage.getValue("k"); }), "Get property: 'k'");
    storage.setSafeMode(true);
    EXPECT_NO_THROW(storage.setValue("k", 1));
    EXPECT_TRUE(storage.getValue("k").is_null());
}

TEST(StorageManager, SharesTheSafeModeOfTheStorageItWraps) {
    storage::MemorySecureStore store;
    EncryptedLocalStorage storage(store);
    StorageManager manager(storage);
    // Making the manager already changes the storage: it was created outside safe mode, and the
    // manager's default switches it on.
    EXPECT_TRUE(storage.safeMode());
    EXPECT_TRUE(manager.safeMode());
    storage.setSafeMode(false);
    EXPECT_FALSE(manager.safeMode());
    manager.setSafeMode(true);
    EXPECT_TRUE(storage.safeMode());
    // A second manager over the same storage switches the mode for the first one too, as the next
    // line shows.
    StorageManager strict(storage, false);
    EXPECT_FALSE(manager.safeMode());

    manager.setValue("simulateGameVO", {{"betAmount", 5}});
    EXPECT_EQ(manager.getValue("simulateGameVO"), nlohmann::json({{"betAmount", 5}}));
}

}  // namespace
}  // namespace qx::device
