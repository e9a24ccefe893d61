#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace pelvorn {

class HostObject;
class MemberTable;
struct NamedValue;
struct Value;

/// A call or an assignment by name that does not fit: a wrong type, a wrong count, an object that is gone.
struct MemberError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A borrowed object with a member table. It knows when the object is gone.
struct ObjectRef {
    /// The `HostObject` itself, or a plain record inside one.
    void* object = nullptr;
    const MemberTable* table = nullptr;
    /// The host object that is or holds `object`.
    std::weak_ptr<HostObject> owner;

    bool isGone() const { return owner.expired(); }
};

/// A pointer that only passes through, such as a physics contact in a message.
struct Opaque {
    void* pointer = nullptr;
    const std::type_info* type = nullptr;
};

using Arguments = std::span<const Value>;
using Function = std::function<Value(Arguments)>;
using ValueList = std::vector<Value>;
/// A script's table with named fields.
using ValueFields = std::vector<NamedValue>;

/// What scripts, console commands and messages pass around.
struct Value {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ObjectRef, Opaque, ValueList, ValueFields,
                 Function>
        data;

    bool isNil() const { return data.index() == 0; }
    template <class T>
    const T* get() const {
        return std::get_if<T>(&data);
    }

    /// Nil unless this is a table that has the field.
    Value field(std::string_view name) const;

    /// These convert as a console user expects, from texts too, and throw `MemberError` when there is no way.
    bool toBoolean() const;
    double toNumber() const;
    /// Any value has a text.
    std::string toText() const;
    /// Null for nil.
    HostObject* toHostObject() const;

    /// Throws the `MemberError` that says what was expected in this value's place.
    [[noreturn]] void reject(const char* expected) const;
};

struct NamedValue {
    std::string name;
    Value value;
};

} // namespace pelvorn
