/*
 * Builds the table of settings once, fills it from the device store or from defaults, and then
 * serves reads from memory. A change passes through setSetting, which checks the type, updates the
 * item, writes the encoded bytes and dispatches the event. Loading goes the other way through
 * readSetting and decode, where a failure falls back to the default. The items and the name index
 * are filled together, so initialize() must run before any lookup can succeed.
 */
#include "device/SettingsManager.h"

#include <cmath>
#include <stdexcept>

#include "core/errors/TypeError.h"
#include "device/SettingEvent.h"
#include "device/SettingName.h"
#include "device/TableCriteriaForm.h"

namespace qx::device {

namespace {

// "sound_on" gives "on_sound_on_setting_change". The result must equal the matching SettingEvent
// constant, as listeners register under those.
std::string changeEvent(const std::string& name) {
    return "on_" + name + "_setting_change";
}

}  // namespace

SettingsManager::SettingsManager(inject::Injector& injector)
    : Model(injector),
      store_(injector.getInstance<storage::ISecureStore>()),
      classes_(injector.getInstance<storage::Amf3ClassRegistry>()) {}

void SettingsManager::initialize() {
    // A second run would append every row again and replace the values changed since the first.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    const struct {
        const char* name;
        SettingType type;
        SettingValue defaultValue;
    } table[] = {
        {SettingName::SOUND_ON, SettingType::boolean(), true},
        {SettingName::MUSIC_ON, SettingType::boolean(), true},
        {SettingName::LAST_TABLE_CRITERIA, SettingType::object(TableCriteriaForm::kAlias), nullptr},
        {SettingName::COMBO_ON, SettingType::boolean(), true},
        {SettingName::REBUY_ON, SettingType::boolean(), true},
        {SettingName::VIBRATION_ON, SettingType::boolean(), true},
        {SettingName::LANGUAGE, SettingType::text(), ""},
        {SettingName::LAST_ENTRY_DATE, SettingType::number(), 0},
        {SettingName::SHOW_RATE_US, SettingType::boolean(), true},
    };
    for (const auto& row : table) {
        // The index holds a position, not a pointer, because the vector may move its items as it
        // grows. The size is taken before the append, so the first row gets 0.
        index_[row.name] = items_.size();
        items_.emplace_back(row.name, changeEvent(row.name), row.type, row.defaultValue);
    }
    const bool available = store_->isSupported();
    for (auto& item : items_) {
        item.setValue(available ? readSetting(item) : item.defaultValue());
        if (available) {
            logger().debug("Setting: {0} = {1}", item.name(), item.value().toString());
        }
    }
}

SettingValue SettingsManager::readSetting(const SettingItem& item) {
    try {
        const auto bytes = store_->read(item.name());
        // Nothing is stored under this name, as before the first change of the setting.
        if (!bytes) {
            return item.defaultValue();
        }
        return decode(*bytes, item.objectType(), *classes_);
    } catch (const std::exception& error) {
        // One unreadable entry costs only its own setting; the loop in initialize() goes on with
        // the next.
        logger().error("get setting error: {0}", error);
        return item.defaultValue();
    }
}

SettingItem* SettingsManager::find(const std::string& name) {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &items_[it->second];
}

const SettingValue& SettingsManager::getSettingValue(const std::string& name) const {
    const auto it = index_.find(name);
    if (it == index_.end()) {
        throw std::out_of_range("Setting " + name + " is not initialized");
    }
    return items_[it->second].value();
}

void SettingsManager::setSetting(const std::string& name, const SettingValue& value) {
    SettingItem* item = find(name);
    if (item == nullptr) {
        logger().error("Set setting error: Setting {0} is not initialized", name);
        return;
    }
    // Null is refused for object settings too: they can start as null but cannot be set back to it
    // here.
    if (!item->objectType().accepts(value)) {
        logger().error("Set setting {0} error: Wrong setting Type, use {1}", name, item->objectType().name());
        return;
    }
    // Objects compare by pointer. A new object with equal fields counts as a change, while the
    // current object altered in place does not and is neither stored nor announced.
    if (item->value() == value) {
        logger().info("Setting {0} value {1} is not changed", name, value.toString());
        return;
    }
    // Memory comes first and the event last, so a listener that calls getSettingValue already
    // finds the new value.
    item->setValue(value);
    if (store_->isSupported()) {
        try {
            store_->write(name, encode(value));
        } catch (const std::exception& error) {
            // The run goes on with the new value; only the next start will miss it.
            logger().error("Set setting {0} error: {1}", name, error);
        }
    }
    // A copy: a listener may change this setting again while the event is out.
    const std::string eventType = item->eventType();
    eventDispatcher().dispatchEventClassWith<SettingEvent>(eventType, SettingChange{value});
}

storage::Bytes SettingsManager::encode(const SettingValue& value) {
    return std::visit(
        [](const auto& v) -> storage::Bytes {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return storage::encodeAmf3(storage::Amf3Null{});
            } else if constexpr (std::is_same_v<T, double>) {
                // Whole numbers of the 29-bit range go as AMF 3 integers.
                if (std::trunc(v) == v && v >= storage::kAmf3IntMin && v <= storage::kAmf3IntMax &&
                    !(v == 0 && std::signbit(v))) {
                    // 5.0 goes as the integer 5, while 0.5 and NaN fail the trunc test and stay
                    // doubles. Minus zero stays a double because an integer would lose its sign.
                    // The range test must precede the cast, which is undefined for a double that
                    // does not fit.
                    return storage::encodeAmf3(static_cast<std::int32_t>(v));
                }
                return storage::encodeAmf3(v);
            } else {
                return storage::encodeAmf3(v);
            }
        },
        value.variant());
}

SettingValue SettingsManager::decode(const storage::Bytes& bytes, const SettingType& type,
                                     const storage::Amf3ClassRegistry& classes) {
    const SettingValue value = std::visit(
        [](const auto& v) -> SettingValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, storage::Amf3Undefined> || std::is_same_v<T, storage::Amf3Null>) {
                return SettingValue();
            } else {
                // A decoded integer becomes a double through the integral constructor, so a 5
                // written by encode() as an integer comes back as the number 5.0.
                return SettingValue(v);
            }
        },
        storage::decodeAmf3(bytes, classes));
    // Only an object setting can be null.
    if ((value.isNull() && type.kind == SettingType::Kind::Object) || type.accepts(value)) {
        return value;
    }
    // A stored null for a Boolean setting ends here, for example; readSetting catches the error
    // and uses the default.
    throw TypeError("stored value " + value.toString() + " is not a " + type.name());
}

}  // namespace qx::device
