#include "users/rewards/CollectionModel.h"

#include "core/errors/Error.h"

namespace qx {

void CollectionItemModel::removeOne() {
    if (amount_ == 0) {
        throw Error("Amount is equal to 0. Check is item collected before remove");
    }
    --amount_;
}

bool CollectionModel::isAllCollected() const {
    for (const auto& item : items_) {
        if (!item->isCollected()) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<CollectionItemModel> CollectionModel::getCollectionItemById(std::int32_t id) const {
    for (const auto& item : items_) {
        if (item->id() == id) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace qx
