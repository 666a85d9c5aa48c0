#pragma once

#include "platform/amqp/FieldTable.h"
#include "server/headers/Headers.h"

namespace qx::server {

// Header tables between the broker's field tables and ours. Going out, a text is
// a long string, an integer a 32-bit signed one (64-bit when it does not fit),
// none a void field. Coming in, long strings become text trimmed of surrounding
// blanks (bad UTF-8 replaced), integers stay integers.
amqp::FieldTable toFieldTable(const Headers& headers);
Headers fromFieldTable(const amqp::FieldTable& table);

}  // namespace qx::server
