#pragma once

#include <memory>

namespace qx::table {

// The seat layout of one table kind (seat count, video, VIP video), as the table
// scene reads it from its layout asset. The game model keeps it for the table's
// views; the positions themselves are the scene's.
class IMetaTable {
public:
    virtual ~IMetaTable() = default;

    virtual int placesCount() const = 0;
    virtual bool video() const = 0;
    virtual bool isVIP() const = 0;
};

// Made by the table scene; the game model asks for one layout per entered table.
class IMetaTableFactory {
public:
    virtual ~IMetaTableFactory() = default;

    virtual std::unique_ptr<IMetaTable> createMetaTable(int placesCount, bool video, bool isVIP) = 0;
};

}  // namespace qx::table
