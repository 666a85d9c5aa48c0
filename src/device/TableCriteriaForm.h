#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/DataStream.h"

namespace qx::device {

// The stored form of table search criteria, in its order, all big-endian:
// amount (double), player guid (UTF), poker type value (UTF), game type value
// (UTF), video, table and place type values (32-bit signed). The room type is
// not part of it. TableCriteria writes and reads itself through this form under
// the alias kTableCriteriaAlias.
struct TableCriteriaForm {
    static constexpr const char* kAlias = "TableCriteria";

    double amount = 0;
    std::string byGuid;  // empty when the criteria name no player
    std::string pokerType;
    std::string gameType;
    std::int32_t videoType = 0;
    std::int32_t tableType = 0;
    std::int32_t placeType = 0;

    void write(storage::DataOutput& out) const {
        out.writeDouble(amount);
        out.writeUTF(byGuid);
        out.writeUTF(pokerType);
        out.writeUTF(gameType);
        out.writeInt(videoType);
        out.writeInt(tableType);
        out.writeInt(placeType);
    }
    static TableCriteriaForm read(storage::DataInput& in) {
        TableCriteriaForm form;
        form.amount = in.readDouble();
        form.byGuid = in.readUTF();
        form.pokerType = in.readUTF();
        form.gameType = in.readUTF();
        form.videoType = in.readInt();
        form.tableType = in.readInt();
        form.placeType = in.readInt();
        return form;
    }
    bool operator==(const TableCriteriaForm&) const = default;
};

}  // namespace qx::device
