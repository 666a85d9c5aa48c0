/*
 * Adapts table criteria to the settings store by way of TableCriteriaForm, which does the actual
 * reading and writing.
 */
#include "table/session/criteria/StoredTableCriteria.h"

namespace qx::table {

void StoredTableCriteria::writeExternal(storage::DataOutput& output) const {
    criteria_.writeExternal().write(output);
}

void StoredTableCriteria::readExternal(storage::DataInput& input) {
    auto criteria = TableCriteria::readExternal(device::TableCriteriaForm::read(input));
    if (!criteria) {
        throw storage::DecodeError("stored table criteria name an unknown kind");
    }
    // Assigned only after decoding succeeded, so a refused form leaves the criteria held before
    // untouched.
    criteria_ = std::move(*criteria);
}

void StoredTableCriteria::registerClass(storage::Amf3ClassRegistry& classes) {
    classes.registerClass(device::TableCriteriaForm::kAlias,
                          [] { return std::make_shared<StoredTableCriteria>(); });
}

}  // namespace qx::table
