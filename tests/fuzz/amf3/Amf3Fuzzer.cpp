// Feeds arbitrary bytes to the AMF 3 decoder as the settings read them back: one
// value from the first byte, objects through a registry that knows the table
// criteria's externalisable form.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "device/TableCriteriaForm.h"
#include "platform/storage/Amf3.h"

namespace {

class Criteria final : public qx::storage::IExternalizable {
public:
    std::string externalAlias() const override { return qx::device::TableCriteriaForm::kAlias; }
    void writeExternal(qx::storage::DataOutput& out) const override { form.write(out); }
    void readExternal(qx::storage::DataInput& in) override { form = qx::device::TableCriteriaForm::read(in); }
    qx::device::TableCriteriaForm form;
};

const qx::storage::Amf3ClassRegistry& registry() {
    static const qx::storage::Amf3ClassRegistry classes = [] {
        qx::storage::Amf3ClassRegistry r;
        r.registerClass(qx::device::TableCriteriaForm::kAlias, [] { return std::make_shared<Criteria>(); });
        return r;
    }();
    return classes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto value = qx::storage::decodeAmf3(std::span<const std::uint8_t>(data, size), registry());
        // What decodes must encode again (a null object is the one refusal).
        try {
            (void)qx::storage::encodeAmf3(value);
        } catch (const std::invalid_argument&) {
        }
    } catch (const qx::storage::DecodeError&) {
    }
    return 0;
}
