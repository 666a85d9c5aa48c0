/*
 * Counts the copies held of each collection item, finds items by linear search, and copies a
 * collection so that the copy owns separate items.
 */
#include "users/rewards/CollectionModel.h"

#include "core/errors/Error.h"

namespace qx {

void CollectionItemModel::removeOne() {
    // The count is unsigned, so decrementing 0 would wrap to the largest value.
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
    // An empty collection also gets here and counts as all collected.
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

std::shared_ptr<CollectionItemModel> CollectionModel::getCollectionItemByName(const std::string& name) const {
    for (const auto& item : items_) {
        if (item->name() == name) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<CollectionModel> CollectionModel::clone() const {
    std::vector<std::shared_ptr<CollectionItemModel>> items;
    items.reserve(items_.size());
    for (const auto& item : items_) {
        items.push_back(item->clone());
    }
    // The constructor takes only the id, name and items, so each public field is copied by hand; a
    // new one needs its own line here.
    auto copy = std::make_shared<CollectionModel>(id_, name_, std::move(items));
    copy->descriptionLocaleId = descriptionLocaleId;
    copy->nameLocaleId = nameLocaleId;
    copy->currency = currency;
    return copy;
}

}  // namespace qx
