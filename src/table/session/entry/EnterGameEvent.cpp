/*
 * Renders the entry request and its payload as one line of text, with "null" for absent parts.
 */
#include "table/session/entry/EnterGameEvent.h"

namespace qx::table {

std::string EnterGameTablePayload::toString() const {
    return "[EnterGameTablePayload fastSitDown=" + std::string(fastSitDown ? "true" : "false") +
           " criteria=" + (criteria ? criteria->toString() : "null") +
           " tableModel=" + (tableModel ? std::to_string(tableModel->id()) : "null") +
           " tableId=" + std::to_string(tableId) +
           " takeSngTablePlace=" + (takeSngTablePlace ? "true" : "false") + "]";
}

std::string EnterGameEvent::toString() const {
    return "[EnterGameEvent type=" + type() + " tablePayload=" + tablePayload_.toString() +
           " entryData=" + (entryData_ ? entryData_->popup : "null") +
           " bubbles=" + (bubbles() ? "true" : "false") + " cancelable=" + (cancelable() ? "true" : "false") +
           "]";
}

}  // namespace qx::table
