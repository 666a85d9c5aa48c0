/*
 * Runs RebuySetting against a real settings manager over an in-memory store, counting change
 * events on the bus and then starting the settings again from the same store.
 */
#include <gtest/gtest.h>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "device/SettingEvent.h"
#include "device/SettingsHarness.h"
#include "platform/storage/MemorySecureStore.h"
#include "table/session/actions/SessionAdapters.h"

namespace qx::table::test {
namespace {

TEST(SessionAdaptersTest, TheRebuySettingIsStoredAndAnnouncedOnlyWhenItChanges) {
    QXEventDispatcher bus;
    storage::Amf3ClassRegistry classes;
    storage::MemorySecureStore store;
    device::testing::SettingsHarness harness(bus, std::make_shared<logging::CapturingLogger>(), classes);
    std::shared_ptr<device::SettingsManager> settings = harness.start(store);
    int announced = 0;
    bus.addEventListener(device::SettingEvent::ON_REBUY_ON_SETTING_CHANGE,
                         [&](events::Event&) { ++announced; });

    RebuySetting setting(settings);
    EXPECT_TRUE(setting.rebuyOn()) << "on by default";
    // The value is already true, so writing it again must stay silent; the change to false below
    // is the first announcement.
    setting.setRebuyOn(true);
    EXPECT_EQ(announced, 0);
    setting.setRebuyOn(false);
    EXPECT_EQ(announced, 1);
    // The second start builds its settings from `store`, so false can only come from what was
    // written there, not from the first `setting` object.
    EXPECT_FALSE(RebuySetting(harness.start(store)).rebuyOn()) << "read back at the next start";
}

}  // namespace
}  // namespace qx::table::test
