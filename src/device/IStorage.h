#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qx::device {

// A store of values under text keys. Values are JSON values: records come back as
// plain objects of fields, never as the types they were made from.
class IStorage {
public:
    virtual ~IStorage() = default;

    // Whether failures are swallowed (a failed read gives null, a failed write nothing).
    virtual bool safeMode() const = 0;
    virtual void setSafeMode(bool safeMode) = 0;
    // The value under the key, or null. Throws StorageError outside safe mode.
    virtual nlohmann::json getValue(const std::string& key) = 0;
    virtual void setValue(const std::string& key, const nlohmann::json& value) = 0;
};

}  // namespace qx::device
