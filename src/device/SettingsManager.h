#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Model.h"
#include "device/SettingItem.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/ISecureStore.h"

namespace qx::device {

// The player's typed settings: kept in memory for the run, each stored under its
// name in the device store in the AMF 3 encoding, read back once at start-up and
// announced with a SettingEvent at every change.
//
// A model: made by the injector, which gives it the application-wide dispatcher, its
// logger, the device store (storage::ISecureStore) and the class registry
// (storage::Amf3ClassRegistry) through which objects are read back (the owner of each
// class fills it: TableCriteria under TableCriteriaForm::kAlias); initialize() then
// runs at once.
class SettingsManager : public Model {
public:
    explicit SettingsManager(inject::Injector& injector);

    // Builds the table of settings and fills every value from the store. Once.
    void initialize() override;

    // The current value. Throws std::out_of_range for a name that is not a setting.
    const SettingValue& getSettingValue(const std::string& name) const;
    // Changes a setting when the name is known, the value is of its type and not
    // the current one: stores it, then dispatches its change event. Refusals are
    // only logged.
    void setSetting(const std::string& name, const SettingValue& value);

    const std::vector<SettingItem>& settings() const { return items_; }

    // The stored bytes of a value, and the value of stored bytes for a type; the
    // second throws what the decoder throws, or TypeError for a value of another type.
    static storage::Bytes encode(const SettingValue& value);
    static SettingValue decode(const storage::Bytes& bytes, const SettingType& type,
                               const storage::Amf3ClassRegistry& classes);

private:
    SettingItem* find(const std::string& name);
    SettingValue readSetting(const SettingItem& item);

    std::shared_ptr<storage::ISecureStore> store_;
    std::shared_ptr<const storage::Amf3ClassRegistry> classes_;
    std::vector<SettingItem> items_;
    std::map<std::string, std::size_t> index_;
    bool initialized_ = false;
};

}  // namespace qx::device
