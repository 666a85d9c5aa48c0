/*
 * Changes the data through the descriptor first and then emits the specific signal followed by
 * changed_, so listeners already see the new length and one that follows changed_ alone hears of
 * every change made here.
 */
#include "platform/ui/lists/ListCollection.h"

namespace qx::ui {

ListCollection::ListCollection(std::unique_ptr<IListCollectionDataDescriptor> descriptor)
    : descriptor_(std::move(descriptor)) {
    if (!descriptor_) {
        throw std::invalid_argument("ListCollection: no data descriptor");
    }
}

void ListCollection::removeItemAt(std::size_t index) {
    descriptor_->removeItemAt(index);
    itemRemoved_.emit(index);
    changed_.emit();
}

void ListCollection::removeAll() {
    descriptor_->removeAll();
    reset_.emit();
    changed_.emit();
}

void ListCollection::updateItemAt(std::size_t index) {
    itemUpdated_.emit(index);
    changed_.emit();
}

void ListCollection::updateAll() {
    reset_.emit();
    changed_.emit();
}

}  // namespace qx::ui
