#pragma once

#include "core/events/QXEvent.h"
#include "core/events/connection/DataEvent.h"

namespace qx {

// The data of an event of either data-carrying family (QXEvent and the
// connection library's DataEvent) as a T; nullptr for other events, for no data
// and for data of another type. For listeners that take the platform's Event&.
template <class T>
const std::remove_cvref_t<T>* dataOf(const events::Event& event) {
    if (const auto* q = dynamic_cast<const QXEvent*>(&event)) {
        return q->dataAs<T>();
    }
    if (const auto* c = dynamic_cast<const connection::DataEvent*>(&event)) {
        return c->dataAs<T>();
    }
    return nullptr;
}

}  // namespace qx
