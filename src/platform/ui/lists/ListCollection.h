#pragma once

#include <sigc++/signal.h>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace qx::ui {

// A reference to one item of a collection, with its type. Valid until the collection
// changes; read what is needed while handling it.
class ListItem {
public:
    ListItem() : type_(typeid(void)) {}
    template <class T>
    explicit ListItem(const T* item) : ptr_(item), type_(typeid(T)) {}

    // The item as a T, or nullptr when it is none or of another type.
    template <class T>
    const T* get() const {
        return type_ == std::type_index(typeid(T)) ? static_cast<const T*>(ptr_) : nullptr;
    }
    bool empty() const { return ptr_ == nullptr; }
    std::type_index type() const { return type_; }
    const void* address() const { return ptr_; }
    friend bool operator==(const ListItem& a, const ListItem& b) { return a.ptr_ == b.ptr_; }

private:
    const void* ptr_ = nullptr;
    std::type_index type_;
};

// How a collection reads and changes its data.
class IListCollectionDataDescriptor {
public:
    virtual ~IListCollectionDataDescriptor() = default;
    virtual std::size_t length() const = 0;
    virtual ListItem itemAt(std::size_t index) const = 0;
    // The index of the item, or -1.
    virtual int indexOf(const ListItem& item) const = 0;
    virtual void removeItemAt(std::size_t index) = 0;
    virtual void removeAll() = 0;
};

// Items of one type in a vector. indexOf finds the item by address, or by value when
// it is of the element type and has ==.
template <class T>
class VectorDataDescriptor : public IListCollectionDataDescriptor {
public:
    explicit VectorDataDescriptor(std::vector<T> items = {}) : items_(std::move(items)) {}
    std::size_t length() const override { return items_.size(); }
    ListItem itemAt(std::size_t index) const override { return ListItem(&items_.at(index)); }
    int indexOf(const ListItem& item) const override {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (&items_[i] == item.address()) {
                return static_cast<int>(i);
            }
        }
        if constexpr (std::equality_comparable<T>) {
            if (const T* value = item.get<T>()) {
                for (std::size_t i = 0; i < items_.size(); ++i) {
                    if (matches(items_[i], *value)) {
                        return static_cast<int>(i);
                    }
                }
            }
        }
        return -1;
    }
    void removeItemAt(std::size_t index) override { items_.erase(items_.begin() + static_cast<long>(index)); }
    void removeAll() override { items_.clear(); }

    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

protected:
    // Whether an element stands for a searched value (a subclass may compare one field).
    virtual bool matches(const T& element, const T& value) const {
        if constexpr (std::equality_comparable<T>) {
            return element == value;
        } else {
            return &element == &value;
        }
    }

private:
    std::vector<T> items_;
};

// The data of a list, tab bar or picker: a descriptor over the items, with change
// notices for the controls that show it.
class ListCollection {
public:
    explicit ListCollection(std::unique_ptr<IListCollectionDataDescriptor> descriptor);
    template <class T>
    static std::shared_ptr<ListCollection> of(std::vector<T> items) {
        return std::make_shared<ListCollection>(std::make_unique<VectorDataDescriptor<T>>(std::move(items)));
    }

    std::size_t length() const { return descriptor_->length(); }
    ListItem itemAt(std::size_t index) const { return descriptor_->itemAt(index); }
    int indexOf(const ListItem& item) const { return descriptor_->indexOf(item); }
    IListCollectionDataDescriptor& descriptor() { return *descriptor_; }

    // Changes of a vector of T (throws std::logic_error for another descriptor).
    template <class T>
    void addItem(T item) {
        addItemAt(length(), std::move(item));
    }
    template <class T>
    void addItemAt(std::size_t index, T item) {
        auto& v = vector<T>();
        v.insert(v.begin() + static_cast<long>(index), std::move(item));
        itemAdded_.emit(index);
        changed_.emit();
    }
    template <class T>
    void setItemAt(std::size_t index, T item) {
        vector<T>().at(index) = std::move(item);
        itemReplaced_.emit(index);
        changed_.emit();
    }
    template <class T>
    std::vector<T>& vector() {
        auto* d = dynamic_cast<VectorDataDescriptor<T>*>(descriptor_.get());
        if (!d) {
            throw std::logic_error("ListCollection: the data is not a vector of that type");
        }
        return d->items();
    }
    void removeItemAt(std::size_t index);
    void removeAll();
    // Tells the views that an item (or every item) changed in place.
    void updateItemAt(std::size_t index);
    void updateAll();

    sigc::signal<void()>& changed() { return changed_; }
    // The whole collection changed (removeAll, updateAll): views read it again.
    sigc::signal<void()>& reset() { return reset_; }
    sigc::signal<void(std::size_t)>& itemAdded() { return itemAdded_; }
    sigc::signal<void(std::size_t)>& itemRemoved() { return itemRemoved_; }
    sigc::signal<void(std::size_t)>& itemReplaced() { return itemReplaced_; }
    sigc::signal<void(std::size_t)>& itemUpdated() { return itemUpdated_; }

private:
    std::unique_ptr<IListCollectionDataDescriptor> descriptor_;
    sigc::signal<void()> changed_, reset_;
    sigc::signal<void(std::size_t)> itemAdded_, itemRemoved_, itemReplaced_, itemUpdated_;
};

}  // namespace qx::ui
