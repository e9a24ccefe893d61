#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace pelvorn {

/// A fixed set of reusable items, each either free or active. Taking and returning never allocate.
template <class T>
class Pool {
public:
    /// Adds a new free item that the pool owns.
    T& add(std::unique_ptr<T> item = std::make_unique<T>()) { return add(*owned_.emplace_back(std::move(item))); }

    /// Adds a free item that someone else owns.
    T& add(T& item) {
        free_.push_back(&item);
        const auto size = free_.size() + active_.size();
        free_.reserve(size);
        active_.reserve(size);
        return item;
    }

    /// The item that has been free the longest, now the last active one; null when none is free.
    T* take() {
        if (free_.empty()) {
            return nullptr;
        }
        active_.push_back(free_.front());
        free_.erase(free_.begin());
        return active_.back();
    }

    /// Does nothing for an item that is not active.
    void giveBack(T& item) {
        if (std::erase(active_, &item) > 0) {
            free_.push_back(&item);
        }
    }

    /// Drops a borrowed item that is going away.
    void forget(T& item) {
        std::erase(free_, &item);
        std::erase(active_, &item);
    }

    void clear() { *this = {}; }

    /// Visits the active items from the newest to the oldest. The visitor may take and return items.
    template <class Visitor>
    void forEachActive(const Visitor& visit) {
        for (auto i = active_.size(); i-- > 0;) {
            if (i < active_.size()) {
                visit(*active_[i]);
            }
        }
    }

    const std::vector<T*>& free() const { return free_; }
    /// In the order taken.
    const std::vector<T*>& active() const { return active_; }

private:
    /// Shared only so that a pool of borrowed items can be declared while `T` is incomplete.
    std::vector<std::shared_ptr<T>> owned_;
    std::vector<T*> free_;
    std::vector<T*> active_;
};

} // namespace pelvorn
