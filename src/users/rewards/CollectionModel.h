#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "users/currency/Currency.h"

namespace qx {

// One item of a collection with the count the user holds.
class CollectionItemModel {
public:
    CollectionItemModel(std::int32_t id, std::string name, std::string itemIconURL, std::string nameLocaleId)
        : id_(id),
          name_(std::move(name)),
          itemIconURL_(std::move(itemIconURL)),
          nameLocaleId_(std::move(nameLocaleId)) {}

    std::int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& itemIconURL() const { return itemIconURL_; }
    const std::string& nameLocaleId() const { return nameLocaleId_; }
    std::uint32_t amount() const { return amount_; }
    void setAmount(std::uint32_t amount) { amount_ = amount; }
    void addOne() { ++amount_; }
    // Throws at 0: an item is checked as collected before it is removed.
    void removeOne();
    bool isCollected() const { return amount_ > 0; }
    // The same item with amount 0.
    std::shared_ptr<CollectionItemModel> clone() const {
        return std::make_shared<CollectionItemModel>(id_, name_, itemIconURL_, nameLocaleId_);
    }

private:
    std::int32_t id_;
    std::string name_;
    std::string itemIconURL_;
    std::string nameLocaleId_;
    std::uint32_t amount_ = 0;
};

// A collection of items with its reward.
class CollectionModel {
public:
    CollectionModel(std::int32_t id, std::string name,
                    std::vector<std::shared_ptr<CollectionItemModel>> items)
        : id_(id), name_(std::move(name)), items_(std::move(items)) {}

    std::int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<CollectionItemModel>>& items() const { return items_; }
    std::string descriptionLocaleId;
    std::string nameLocaleId;
    std::optional<Currency> currency;

    bool isAllCollected() const;
    std::shared_ptr<CollectionItemModel> getCollectionItemById(std::int32_t id) const;
    std::shared_ptr<CollectionItemModel> getCollectionItemByName(const std::string& name) const;
    // The same collection with fresh items at amount 0.
    std::shared_ptr<CollectionModel> clone() const;

private:
    std::int32_t id_;
    std::string name_;
    std::vector<std::shared_ptr<CollectionItemModel>> items_;
};

}  // namespace qx
