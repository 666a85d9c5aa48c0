#pragma once

#include <memory>

#include "device/TableCriteriaForm.h"
#include "platform/storage/Amf3.h"

namespace qx::device::testing {

// Criteria as the table session keeps them: the stored form plus a room type
// that is not stored.
class TestCriteria final : public storage::IExternalizable {
public:
    TableCriteriaForm form;
    int idRoomType = 1;

    std::string externalAlias() const override { return TableCriteriaForm::kAlias; }
    void writeExternal(storage::DataOutput& out) const override { form.write(out); }
    void readExternal(storage::DataInput& in) override { form = TableCriteriaForm::read(in); }

    static std::shared_ptr<TestCriteria> make(double amount, std::string guid) {
        auto c = std::make_shared<TestCriteria>();
        c->form = {amount, std::move(guid), "HOLDEM", "REGULAR", 1, -1, 5};
        return c;
    }
};

inline storage::Amf3ClassRegistry criteriaRegistry() {
    storage::Amf3ClassRegistry classes;
    classes.registerClass(TableCriteriaForm::kAlias, [] { return std::make_shared<TestCriteria>(); });
    return classes;
}

}  // namespace qx::device::testing
