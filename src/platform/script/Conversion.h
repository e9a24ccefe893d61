/*
 * Converts between C++ types and the script side's `Value`, choosing the conversion at compile
 * time from the type. `toValue` and `fromValue` call themselves for list items, and the callback
 * helpers use both to wrap functions in either direction. The order of the branches matters,
 * because a type may satisfy several tests and the first one wins. Objects and records travel as
 * references, while numbers, text and lists are copied.
 */
#pragma once

#include "platform/Numbers.h"
#include "platform/script/HostObject.h"

#include <ranges>
#include <type_traits>

namespace pelvorn {

/// A plain record that is reachable by name while the host object that holds it lives.
template <class T>
concept Record = requires {
    { T::recordMembers() } -> std::same_as<const MemberTable&>;
};

template <class T>
concept HostType = std::derived_from<std::remove_cv_t<T>, HostObject>;

template <class T>
concept TextType = std::convertible_to<const T&, std::string_view>;

// A `std::span` has an `element_type` too, so `get` is also required.
template <class T>
concept SmartPointer = requires(T pointer) {
    typename T::element_type;
    pointer.get();
};

// Text is a range of characters as well, hence the exclusion.
template <class T>
concept ListType = std::ranges::range<T> && !TextType<T>;

template <class T>
inline constexpr bool IS_CALLBACK = false;
template <class... Args>
inline constexpr bool IS_CALLBACK<std::function<void(Args...)>> = true;

namespace detail {

// Declared ahead because `toValue` names it, while its body needs `fromValue`.
template <class... Args>
Function callbackFunction(const std::function<void(Args...)>& callback);

} // namespace detail

/// `owner` is the object that holds `source`; only records need it.
template <class T>
Value toValue(const T& source, const std::weak_ptr<HostObject>& owner = {}) {
    if constexpr (std::same_as<T, Value>) {
        // The tests run from narrow to wide: `bool` is also integral, and a `const char*` is both
        // text and a pointer.
        return source;
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::same_as<T, bool>) {
        return {source};
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(source)};
    } else if constexpr (std::floating_point<T>) {
        return {static_cast<double>(source)};
    } else if constexpr (TextType<T>) {
        return {std::string(source)};
    } else if constexpr (HostType<T>) {
        // `ref` is not const because it creates the object's handle on first use. That handle
        // tracks the object's life, so `owner` is not needed here.
        return {const_cast<T&>(source).ref()};
    } else if constexpr (Record<T>) {
        return {ObjectRef{const_cast<T*>(&source), &T::recordMembers(), owner}};
    } else if constexpr (SmartPointer<T>) {
        // Continues as a plain pointer, so an empty one becomes nil and the script gets no share
        // in the ownership.
        return toValue(source.get(), owner);
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (HostType<Target> || Record<Target>) {
            return source ? toValue(*source, owner) : Value{};
        } else {
            // The type travels with the address, for `pointerFrom` to compare on the way back.
            return source ? Value{Opaque{const_cast<Target*>(source), &typeid(Target)}} : Value{};
        }
    } else if constexpr (IS_CALLBACK<T>) {
        return source ? Value{detail::callbackFunction(source)} : Value{};
    } else {
        static_assert(ListType<T>, "this type cannot be reached by name");
        ValueList list;
        for (const auto& item : source) {
            // Records in a list live as long as its holder, so the owner is handed on.
            list.push_back(toValue(item, owner));
        }
        return {std::move(list)};
    }
}

template <class T>
T fromValue(const Value& value);

namespace detail {

template <class Target>
Target* pointerFrom(const Value& value) {
    if (value.isNil()) {
        return nullptr;
    }
    Target* target = nullptr;
    if constexpr (HostType<Target>) {
        // Derived classes fit too: a `SceneClip` is accepted where a `SceneSprite` is asked for.
        target = dynamic_cast<Target*>(value.toHostObject());
    } else if constexpr (Record<Target>) {
        const auto* ref = value.get<ObjectRef>();
        // A record need not have a virtual function to tell its type, so the address of its member
        // table identifies it.
        if (ref && !ref->isGone() && ref->table == &Target::recordMembers()) {
            target = static_cast<Target*>(ref->object);
        }
    } else if (const auto* opaque = value.get<Opaque>(); opaque && *opaque->type == typeid(Target)) {
        target = static_cast<Target*>(opaque->pointer);
    }
    if (!target) {
        value.reject("an object of another kind");
    }
    return target;
}

/// A copy of another record, or one filled in from a script's table.
template <class Target>
Target recordFrom(const Value& value) {
    const auto* fields = value.get<ValueFields>();
    if (!fields) {
        // Nil is dealt with first, as `pointerFrom` would return null for it and there would be
        // nothing to copy.
        return value.isNil() ? Target() : *pointerFrom<Target>(value);
    }
    Target record;
    for (const auto& [name, field] : *fields) {
        // Fields the script's table leaves out stay as the default constructor set them.
        assignMember({&record, &Target::recordMembers(), {}}, name, field);
    }
    return record;
}

/// Arguments that are not given count as nil, as in Lua.
template <class... Args>
Function callbackFunction(const std::function<void(Args...)>& callback) {
    return [callback](Arguments given) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // With two parameters and one argument, index 0 takes the argument and index 1 a nil.
            // Arguments beyond the parameters are ignored.
            callback(fromValue<std::remove_cvref_t<Args>>(I < given.size() ? given[I] : Value())...);
        }
        (std::index_sequence_for<Args...>());
        return Value();
    };
}

template <class... Args>
void assignCallback(std::function<void(Args...)>& callback, const Function& function) {
    // The arguments are converted anew at each call, and whatever the script's function returns is
    // dropped.
    callback = [function](Args... args) { function(ValueList{toValue(args)...}); };
}

} // namespace detail

/// Throws `MemberError` when the value does not fit. Whole numbers are limited to their type's range.
template <class T>
T fromValue(const Value& value) {
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value.toBoolean();
    } else if constexpr (std::integral<T>) {
        return toInt<T>(value.toNumber());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(fromValue<std::underlying_type_t<T>>(value));
    } else if constexpr (std::floating_point<T>) {
        return value.toNumber();
    } else if constexpr (std::same_as<T, std::string>) {
        return value.isNil() ? std::string() : value.toText();
    } else if constexpr (std::is_pointer_v<T>) {
        return detail::pointerFrom<std::remove_pointer_t<T>>(value);
    } else if constexpr (Record<T>) {
        return detail::recordFrom<T>(value);
    } else if constexpr (IS_CALLBACK<T>) {
        // Stays empty for nil, which lets a script remove a callback.
        T callback;
        if (const auto* function = value.get<Function>()) {
            detail::assignCallback(callback, *function);
        } else if (!value.isNil()) {
            value.reject("a function");
        }
        return callback;
    } else {
        // Nil is not taken for an empty list, unlike for text, pointers and callbacks.
        const auto* items = value.get<ValueList>();
        if (!items) {
            value.reject("a list");
        }
        T list;
        for (const Value& item : *items) {
            list.push_back(fromValue<typename T::value_type>(item));
        }
        return list;
    }
}

/// What an assignment by name may replace. Links between objects are not among them: they stay as the game made them.
template <class T>
inline constexpr bool IS_ASSIGNABLE = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                                      IS_CALLBACK<T> || (Record<T> && std::default_initializable<T>);
// A vector follows its items: one of texts can be assigned, one of pointers cannot.
template <class T>
inline constexpr bool IS_ASSIGNABLE<std::vector<T>> = IS_ASSIGNABLE<T>;

} // namespace pelvorn
