#pragma once

#include <span>

namespace pelvorn {

/// Walks a span from its end. `std::views::reverse` would do, but Debian 12's clang-tidy cannot compile it.
template <class T>
struct Reversed {
    std::span<T> items;

    auto begin() const { return items.rbegin(); }
    auto end() const { return items.rend(); }
};

template <class T>
Reversed(std::span<T>) -> Reversed<T>;

} // namespace pelvorn
