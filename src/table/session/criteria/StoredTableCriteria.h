#pragma once

#include <memory>

#include "platform/storage/Amf3.h"
#include "table/session/criteria/TableCriteria.h"

namespace qx::table {

// Criteria as the settings store keeps them, under TableCriteriaForm::kAlias.
class StoredTableCriteria final : public storage::IExternalizable {
public:
    StoredTableCriteria() = default;
    explicit StoredTableCriteria(TableCriteria criteria) : criteria_(std::move(criteria)) {}

    const TableCriteria& criteria() const { return criteria_; }

    std::string externalAlias() const override { return device::TableCriteriaForm::kAlias; }
    void writeExternal(storage::DataOutput& output) const override;
    // Throws storage::DecodeError for a value of no member of its kind.
    void readExternal(storage::DataInput& input) override;

    // Lets the settings store read stored criteria back.
    static void registerClass(storage::Amf3ClassRegistry& classes);

private:
    TableCriteria criteria_;
};

}  // namespace qx::table
