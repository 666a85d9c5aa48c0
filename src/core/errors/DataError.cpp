/*
 * Formats a data error as text under its runtime class name, writing "null" when it carries no
 * data.
 */
#include "core/errors/DataError.h"

#include "core/utils/TypeUtil.h"

namespace qx {

std::string DataError::toString() const {
    const std::string data = describe_ != nullptr && data_.has_value() ? describe_(data_) : "null";
    return TypeUtil::qualifiedName(typeid(*this)) + "(errorID: " + std::to_string(errorID()) +
           ", message: " + what() + ", data: " + data + ")";
}

}  // namespace qx
