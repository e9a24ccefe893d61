/*
 * Turns the loosely typed values of scripts and console commands into what C++ code asks for. A
 * conversion that finds no way ends in `reject`, which builds its message with `toText`, so that
 * one must work for every kind of value.
 */
#include "platform/script/Value.h"

#include "platform/Numbers.h"
#include "platform/script/HostObject.h"

#include <fmt/format.h>

namespace pelvorn {

namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return formatNumber(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const ObjectRef& value) const { return fmt::format("[{}]", value.table->className()); }
    std::string operator()(const Opaque&) const { return "[object]"; }
    std::string operator()(const ValueFields&) const { return "[table]"; }
    std::string operator()(const Function&) const { return "[function]"; }
    std::string operator()(const ValueList& list) const {
        std::string text;
        // The first item is told by its address and gets no comma. Lists within lists run
        // together: 1 and the list of 2 and 3 give "1,2,3".
        for (const Value& item : list) {
            text += (&item == list.data() ? "" : ",") + item.toText();
        }
        return text;
    }
};

} // namespace

Value Value::field(std::string_view name) const {
    if (const auto* fields = get<ValueFields>()) {
        // Of fields with the same name the first one counts.
        for (const auto& [key, value] : *fields) {
            if (key == name) {
                return value;
            }
        }
    }
    return {};
}

bool Value::toBoolean() const {
    if (const auto* flag = get<bool>()) {
        return *flag;
    }
    if (const auto* text = get<std::string>(); text && (*text == "true" || *text == "false")) {
        return *text == "true";
    }
    // Nil is false here, though `toNumber` would reject it. Other texts go by their number, so "0"
    // is false, "2" is true and "abc" throws.
    return !isNil() && toNumber() != 0;
}

double Value::toNumber() const {
    if (const auto* real = get<double>()) {
        return *real;
    }
    if (const auto* whole = get<std::int64_t>()) {
        return static_cast<double>(*whole);
    }
    if (const auto* flag = get<bool>()) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = get<std::string>()) {
        if (const auto number = parseNumber(*text)) {
            return *number;
        }
    }
    reject("a number");
}

std::string Value::toText() const {
    return std::visit(TextOf{}, data);
}

HostObject* Value::toHostObject() const {
    if (isNil()) {
        return nullptr;
    }
    const auto* ref = get<ObjectRef>();
    // An object that is gone locks to null. A record inside a host object is refused too, since
    // its address is not its owner's, and the cast below is valid only for the host object itself.
    if (!ref || ref->owner.lock().get() != ref->object) {
        reject("a living object");
    }
    return static_cast<HostObject*>(ref->object);
}

void Value::reject(const char* expected) const {
    throw MemberError(fmt::format("expected {}, got {}", expected, toText()));
}

} // namespace pelvorn
