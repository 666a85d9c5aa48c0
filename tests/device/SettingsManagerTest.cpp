/*
 * Runs the settings manager over stores in memory, in an encrypted file, unavailable and failing.
 * A value given to setSetting() is checked against the type of its setting, compared with the
 * current value, stored as AMF3 bytes under the setting's name and announced by an event type of
 * that setting's own. A second manager over the same store reads the bytes back, which is how the
 * tests restart the application. All managers of one test share the fixture's dispatcher and log,
 * so events and lines of a later manager join those of an earlier one.
 */
#include <gtest/gtest.h>

#include "SettingsHarness.h"
#include "TestCriteria.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "device/SettingEvent.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/storage/TempDir.h"

namespace qx::device {
namespace {

using logging::LogLevel;
using storage::Bytes;
using testing::TestCriteria;

// Narrows each value to a byte without a check, so values must lie between 0 and 255. Taking
// integers lets characters and numbers stand in one list.
Bytes hex(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

class SettingsFixture : public ::testing::Test {
protected:
    // A fresh manager over the given store: a restart of the application.
    std::unique_ptr<SettingsManager> start(storage::ISecureStore& over) { return harness.start(over); }
    // Writes each event as type=value into one list, so a test compares order and count across
    // several types at once. An event of another class makes the cast throw, and the check for
    // null leaves only this callback, not the test.
    void record(const std::string& type) {
        listeners.emplace_back(dispatcher, type, [this](events::Event& e) {
            auto& event = dynamic_cast<SettingEvent&>(e);
            ASSERT_NE(event.change(), nullptr);
            events.push_back(event.type() + "=" + event.change()->value.toString());
        });
    }

    QXEventDispatcher dispatcher;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    // Knows the criteria class by its stored name. Without that entry a stored criteria object
    // could not be read and would fall back to null.
    storage::Amf3ClassRegistry classes = testing::criteriaRegistry();
    storage::MemorySecureStore store;
    testing::SettingsHarness harness{dispatcher, log, classes};
    // Declared after the dispatcher and so destroyed before it, while the dispatcher they are
    // attached to still exists.
    std::vector<events::ScopedListener> listeners;
    std::vector<std::string> events;
};

TEST_F(SettingsFixture, FirstRunHasEveryDefaultAndWritesNothing) {
    auto settings = start(store);
    // The criteria start as null, a value that setSetting() refuses, so once set they cannot be
    // put back to this default through it. The entry date starts as the number 0, not as null.
    const struct {
        const char* name;
        SettingValue expected;
    } defaults[] = {
        {SettingName::SOUND_ON, true},
        {SettingName::MUSIC_ON, true},
        {SettingName::LAST_TABLE_CRITERIA, nullptr},
        {SettingName::COMBO_ON, true},
        {SettingName::REBUY_ON, true},
        {SettingName::VIBRATION_ON, true},
        {SettingName::LANGUAGE, ""},
        {SettingName::LAST_ENTRY_DATE, 0},
        {SettingName::SHOW_RATE_US, true},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(settings->getSettingValue(d.name), d.expected);
    }
    EXPECT_EQ(settings->settings().size(), 9u);
    // The list keeps the order of the table above, in which the criteria come third.
    EXPECT_EQ(settings->settings()[2].eventType(), SettingEvent::ON_LAST_TABLE_CRITERIA_SETTING_CHANGE);
    // Loading the defaults must not store them: an untouched setting has no item in the store.
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_TRUE(log->contains(LogLevel::Debug, "Setting: sound_on = true"));
    // Reading an unknown name throws, whereas setting one ends as a line in the log.
    EXPECT_THROW(settings->getSettingValue("volume"), std::out_of_range);
}

// The stored bytes of each kind of value, and the same value after a restart.
TEST_F(SettingsFixture, StoredBytesAreAmf3AndSurviveARestart) {
    auto criteria = TestCriteria::make(1000, "g-1");
    // Differs from the 1 that a freshly read object has, so the check after the restart shows that
    // this field is not among the stored bytes.
    criteria->idRoomType = 4;
    // The object writes its own content after the class name. AMF3 gives the length of that name
    // as twice the count plus one: 13 letters make 27, which is 0x1B. The strings inside use a
    // plain two-byte length instead, such as 0x00 0x03 for the guid.
    const Bytes criteriaBytes =
        hex({0x0A, 0x07, 0x1B, 'T',  'a', 'b', 'l',  'e',  'C',  'r',  'i', 't', 'e', 'r', 'i',
             'a',  0x40, 0x8F, 0x40, 0,   0,   0,    0,    0,  // 1000.0
             0x00, 0x03, 'g',  '-',  '1',                      // guid
             0x00, 0x06, 'H',  'O',  'L', 'D', 'E',  'M',  0x00, 0x07, 'R', 'E', 'G', 'U', 'L',
             'A',  'R',  0,    0,    0,   1,   0xFF, 0xFF, 0xFF, 0xFF, 0,   0,   0,   5});
    // Text lengths follow the same rule and count UTF-8 bytes, not letters: "de" gives 2 * 2 + 1 =
    // 5, and two Turkish letters of two bytes each give 4 * 2 + 1 = 9. AMF3 integers have 29 bits
    // with the sign, so 268435455 is the last to fit, and 268435456 is stored as an eight-byte
    // double under another marker.
    const struct {
        const char* name;
        const char* setting;
        SettingValue value;
        Bytes bytes;
    } cases[] = {
        {"false", SettingName::SOUND_ON, false, hex({0x02})},
        {"true again", SettingName::SOUND_ON, true, hex({0x03})},
        {"text", SettingName::LANGUAGE, "de", hex({0x06, 0x05, 'd', 'e'})},
        {"Turkish text", SettingName::LANGUAGE, "\xC4\xB1\xC5\x9F",
         hex({0x06, 0x09, 0xC4, 0xB1, 0xC5, 0x9F})},
        {"empty text", SettingName::LANGUAGE, "", hex({0x06, 0x01})},
        {"one-byte integer", SettingName::LAST_ENTRY_DATE, 1, hex({0x04, 0x01})},
        {"largest integer", SettingName::LAST_ENTRY_DATE, 268435455, hex({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {"smallest integer", SettingName::LAST_ENTRY_DATE, -268435456, hex({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {"past the integers", SettingName::LAST_ENTRY_DATE, 268435456,
         hex({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},
        {"epoch milliseconds", SettingName::LAST_ENTRY_DATE, 1700000000000.0,
         hex({0x05, 0x42, 0x78, 0xBC, 0xFE, 0x56, 0x80, 0, 0})},
        {"fraction", SettingName::LAST_ENTRY_DATE, 0.5, hex({0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0})},
        {"criteria", SettingName::LAST_TABLE_CRITERIA, criteria, criteriaBytes},
    };
    // One manager runs through all cases, and a value equal to the current one is not written. The
    // order of the cases therefore matters: true can follow false but could not come first, as it
    // is the default, and the empty text needs another language before it.
    auto settings = start(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings->setSetting(c.setting, c.value);
        EXPECT_EQ(store.items().at(c.setting), c.bytes);

        // Built while the first manager still lives; what it returns can come from the stored
        // bytes alone, as the managers share no values.
        auto restarted = start(store);
        const SettingValue& back = restarted->getSettingValue(c.setting);
        // Objects are equal only if they are the same object, so one read back never equals the
        // original. Its fields are compared instead.
        if (c.value.isObject()) {
            const auto read = back.objectAs<TestCriteria>();
            ASSERT_TRUE(read);
            EXPECT_EQ(read->form, criteria->form);
            EXPECT_EQ(read->idRoomType, 1) << "the room type is not stored";
        } else {
            EXPECT_EQ(back, c.value);
        }
    }
}

TEST_F(SettingsFixture, ValuesSurviveARestartOfTheEncryptedFileStore) {
    storage::testing::TempDir dir;
    {
        // The inner block ends the first run: manager, store and key store are destroyed in that
        // order before the files are opened again.
        storage::FileKeyStore keys(dir.file("k"));
        storage::EncryptedFileStore file(dir.file("s"), keys);
        auto settings = start(file);
        settings->setSetting(SettingName::LANGUAGE, "de");
        settings->setSetting(SettingName::MUSIC_ON, false);
        settings->setSetting(SettingName::LAST_TABLE_CRITERIA, TestCriteria::make(50, ""));
    }
    // Opens the same key file as the first run, since the values can be decrypted only with the
    // key they were encrypted with.
    storage::FileKeyStore keys(dir.file("k"));
    storage::EncryptedFileStore file(dir.file("s"), keys);
    auto settings = start(file);
    EXPECT_EQ(settings->getSettingValue(SettingName::LANGUAGE), "de");
    EXPECT_EQ(settings->getSettingValue(SettingName::MUSIC_ON), false);
    EXPECT_EQ(
        settings->getSettingValue(SettingName::LAST_TABLE_CRITERIA).objectAs<TestCriteria>()->form.amount,
        50);
}

TEST_F(SettingsFixture, AChangeIsStoredThenAnnouncedOnceAndARepeatIsOnlyLogged) {
    auto settings = start(store);
    record(SettingEvent::ON_SOUND_ON_SETTING_CHANGE);
    bool seenNewValue = false;
    events::ScopedListener reader(dispatcher, SettingEvent::ON_SOUND_ON_SETTING_CHANGE, [&](events::Event&) {
        // Looks from inside the event: the getter and the store must both hold the new value by
        // then, so a listener may rely on either.
        seenNewValue = settings->getSettingValue(SettingName::SOUND_ON) == false &&
                       store.items().count(SettingName::SOUND_ON) == 1;
    });
    settings->setSetting(SettingName::SOUND_ON, false);
    settings->setSetting(SettingName::SOUND_ON, false);
    EXPECT_EQ(events, std::vector<std::string>{"on_sound_on_setting_change=false"});
    EXPECT_TRUE(seenNewValue);
    // The repeated value caused no second write, just as it caused no second event.
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_TRUE(log->contains(LogLevel::Info, "Setting sound_on value false is not changed"));
}

TEST_F(SettingsFixture, WrongNamesAndTypesAreRefusedWithAnErrorLine) {
    auto settings = start(store);
    // Gives the criteria a value first, so the checks at the end can show that the refused null
    // and the refused foreign object did not replace it. The write count is taken and the
    // recording begins after this change, which keeps it out of both.
    settings->setSetting(SettingName::LAST_TABLE_CRITERIA, TestCriteria::make(1, ""));
    store.setFailWrites(false);
    const int writes = store.writeCount();
    for (const char* type :
         {SettingEvent::ON_SOUND_ON_SETTING_CHANGE, SettingEvent::ON_LANGUAGE_SETTING_CHANGE,
          SettingEvent::ON_LAST_TABLE_CRITERIA_SETTING_CHANGE}) {
        record(type);
    }
    // Can be written and read like the criteria but has another class, so the refusal must look at
    // the class and not just at whether the value is an object.
    class OtherObject final : public storage::IExternalizable {
    public:
        std::string externalAlias() const override { return "Other"; }
        void writeExternal(storage::DataOutput&) const override {}
        void readExternal(storage::DataInput&) override {}
    };
    // Nothing is converted between types: neither the text "false" nor 0 passes for a Boolean, and
    // true does not pass for a Number. An unknown name has an error line of its own form.
    const struct {
        const char* setting;
        SettingValue value;
        const char* line;
    } refusals[] = {
        {SettingName::SOUND_ON, "false", "Set setting sound_on error: Wrong setting Type, use Boolean"},
        {SettingName::SOUND_ON, 0, "Set setting sound_on error: Wrong setting Type, use Boolean"},
        {SettingName::LANGUAGE, nullptr, "Set setting language error: Wrong setting Type, use String"},
        {SettingName::LAST_ENTRY_DATE, true,
         "Set setting last_entry_date error: Wrong setting Type, use Number"},
        {SettingName::LAST_TABLE_CRITERIA, nullptr,
         "Set setting last_table_criteria error: Wrong setting Type, use TableCriteria"},
        {SettingName::LAST_TABLE_CRITERIA, std::make_shared<OtherObject>(),
         "Set setting last_table_criteria error: Wrong setting Type, use TableCriteria"},
        {"volume", true, "Set setting error: Setting volume is not initialized"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.line);
        // Two of the cases expect the same line, so without clearing the second could pass on the
        // line of the first.
        log->clear();
        settings->setSetting(r.setting, r.value);
        EXPECT_TRUE(log->contains(LogLevel::Error, r.line));
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store.writeCount(), writes);
    EXPECT_EQ(settings->getSettingValue(SettingName::SOUND_ON), true);
    EXPECT_TRUE(settings->getSettingValue(SettingName::LAST_TABLE_CRITERIA).isObject());
}

TEST_F(SettingsFixture, TheSameCriteriaObjectIsNoChangeButAnEqualOneIs) {
    auto settings = start(store);
    record(SettingEvent::ON_LAST_TABLE_CRITERIA_SETTING_CHANGE);
    const auto first = TestCriteria::make(10, "a");
    settings->setSetting(SettingName::LAST_TABLE_CRITERIA, first);
    settings->setSetting(SettingName::LAST_TABLE_CRITERIA, first);
    EXPECT_EQ(events.size(), 1u);
    // Same content but a new object, which counts as a change. Editing an object in place and
    // setting it again would thus be taken as no change, and the edit would not be stored.
    settings->setSetting(SettingName::LAST_TABLE_CRITERIA, TestCriteria::make(10, "a"));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(settings->getSettingValue(SettingName::LAST_TABLE_CRITERIA).asObject().get() == first.get(),
              false);
}

TEST_F(SettingsFixture, AnUnreadableItemGivesItsDefaultAndLeavesTheOthers) {
    store.write(SettingName::SOUND_ON, {0x7B, 0x22});                 // JSON left by another encoding
    store.write(SettingName::MUSIC_ON, hex({0x06, 0x05, 'd', 'e'}));  // a text under a Boolean
    store.write(SettingName::LAST_TABLE_CRITERIA, hex({0x0A, 0x07, 0x05, 'Z', 'z'}));  // unknown class
    store.write(SettingName::LANGUAGE, hex({0x06, 0x05, 'd', 'e'}));
    // The items are read at this point, so they have to be in the store before the manager is
    // made.
    auto settings = start(store);
    EXPECT_EQ(settings->getSettingValue(SettingName::SOUND_ON), true);
    EXPECT_EQ(settings->getSettingValue(SettingName::MUSIC_ON), true);
    EXPECT_TRUE(settings->getSettingValue(SettingName::LAST_TABLE_CRITERIA).isNull());
    EXPECT_EQ(settings->getSettingValue(SettingName::LANGUAGE), "de");
    int errorLines = 0;
    for (const auto& entry : log->entries()) {
        // Each match adds 1, as a true converts to 1. The log entry holds the message with its
        // placeholder still unfilled, so one text matches the errors of all settings.
        errorLines += entry.level == LogLevel::Error && entry.message == "get setting error: {0}";
    }
    // Sound, music and criteria fail one by one; the language after them is still read.
    EXPECT_EQ(errorLines, 3);
    EXPECT_EQ(store.items().at(SettingName::SOUND_ON), hex({0x7B, 0x22})) << "kept until next changed";
}

TEST_F(SettingsFixture, WithoutAStoreValuesChangeForTheRunOnly) {
    // The false makes a store that cannot be used, as opposed to the one below, which is usable
    // but fails when written to.
    storage::MemorySecureStore unavailable(false);
    auto settings = start(unavailable);
    record(SettingEvent::ON_LANGUAGE_SETTING_CHANGE);
    settings->setSetting(SettingName::LANGUAGE, "fr");
    EXPECT_EQ(settings->getSettingValue(SettingName::LANGUAGE), "fr");
    EXPECT_EQ(events, std::vector<std::string>{"on_language_setting_change=fr"});
    // Another start over the same store finds nothing kept and returns to the default.
    EXPECT_EQ(start(unavailable)->getSettingValue(SettingName::LANGUAGE), "");

    // A store that fails to write keeps the run going with the new value.
    store.setFailWrites(true);
    auto failing = start(store);
    failing->setSetting(SettingName::LANGUAGE, "it");
    EXPECT_EQ(failing->getSettingValue(SettingName::LANGUAGE), "it");
    EXPECT_TRUE(log->contains(LogLevel::Error, "Set setting language error"));
    // The second event comes from the manager whose write failed: a change is announced even if it
    // could not be stored, so an event does not prove that the value will survive a restart.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SettingsFixture, AChangeFromInsideAListenerIsHandledNested) {
    auto settings = start(store);
    record(SettingEvent::ON_SOUND_ON_SETTING_CHANGE);
    record(SettingEvent::ON_MUSIC_ON_SETTING_CHANGE);
    // The recorder of the sound event was added earlier and has run when this listener sets the
    // music, so the sound line stands first in the list.
    events::ScopedListener follower(
        dispatcher, SettingEvent::ON_SOUND_ON_SETTING_CHANGE,
        [&](events::Event&) { settings->setSetting(SettingName::MUSIC_ON, false); });
    // The music change is stored and announced in full before this call returns; setSetting() has
    // to allow being entered again from its own event.
    settings->setSetting(SettingName::SOUND_ON, false);
    EXPECT_EQ(events, (std::vector<std::string>{"on_sound_on_setting_change=false",
                                                "on_music_on_setting_change=false"}));
}

}  // namespace
}  // namespace qx::device
