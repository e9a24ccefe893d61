#pragma once

#include "platform/script/Conversion.h"

#include <tuple>
#include <utility>

namespace pelvorn {

namespace detail {

/// The argument at `index`, or the default that stands for it. The defaults are those of the last parameters.
const Value& argumentAt(std::size_t index, std::size_t arity, Arguments given, const ValueList& defaults);
void checkArgumentCount(std::size_t arity, Arguments given, const ValueList& defaults);

/// How an argument is held during the call: a view needs a text behind it, a reference an object.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
decltype(auto) hold(const Value& value) {
    if constexpr (std::same_as<Plain, std::string_view>) {
        return fromValue<std::string>(value);
    } else if constexpr (HostType<Plain>) {
        auto* object = fromValue<Plain*>(value);
        if (!object) {
            value.reject("an object");
        }
        return *object;
    } else {
        return fromValue<Plain>(value);
    }
}

template <class Result, class... Parameters, class Callable>
Value callWith(const Callable& callable, Arguments given, const ValueList& defaults,
               const std::weak_ptr<HostObject>& owner) {
    constexpr std::size_t ARITY = sizeof...(Parameters);
    checkArgumentCount(ARITY, given, defaults);
    const auto call = [&]<std::size_t... I>(std::index_sequence<I...>)->Result {
        return callable(hold<Parameters>(argumentAt(I, ARITY, given, defaults))...);
    };
    if constexpr (std::is_void_v<Result>) {
        call(std::make_index_sequence<ARITY>());
        return {};
    } else {
        static_assert(!Record<Result>, "a record that is returned by value has no owner to live in");
        return toValue(call(std::make_index_sequence<ARITY>()), owner);
    }
}

template <class Result, class... Parameters>
Function bind(std::function<Result(Parameters...)> callable, ValueList defaults) {
    return [callable = std::move(callable), defaults = std::move(defaults)](Arguments given) {
        return callWith<Result, Parameters...>(callable, given, defaults, {});
    };
}

} // namespace detail

/// Makes a typed callable callable with values. `defaults` belong to its last parameters; too many or too few
/// arguments, or one that does not convert, throw `MemberError`.
template <class Callable, class... Defaults>
Function bindFunction(Callable callable, const Defaults&... defaults) {
    return detail::bind(std::function(std::move(callable)), {toValue(defaults)...});
}

/// Builds the member table of `T`, a `HostObject` or a `Record`:
///
///     static const MemberTable table = Members<Hero>("Hero", Entity::members())
///                                          .field("speed", &Hero::speed)
///                                          .method("jump", &Hero::jump, /* default height */ 2.5);
template <class T>
class Members {
public:
    explicit Members(std::string_view className, const MemberTable& inherited = {}) : table_(inherited) {
        table_.className_ = className;
        table_.lineage_.push_back(className);
    }

    operator MemberTable() { return std::move(table_); }

    /// Read-only when it is const or links to other objects.
    template <class Field, class Base>
    Members& field(std::string_view name, Field Base::*field) {
        readOnly(name, field);
        if constexpr (IS_ASSIGNABLE<Field> && !std::is_const_v<Field>) {
            table_.members_[name].set = [field](const ObjectRef& ref, const Value& value) {
                self(ref).*field = fromValue<Field>(value);
            };
        }
        return *this;
    }

    /// `getter` is a field, a method without arguments, or a callable that takes the object.
    template <class Getter>
    Members& readOnly(std::string_view name, Getter getter) {
        table_.members_[name] = {
            [getter](const ObjectRef& ref) { return toValue(std::invoke(getter, self(ref)), ref.owner); }, {}, {}};
        return *this;
    }

    /// A field behind a getter and a setter.
    template <class Getter, class Setter>
    Members& property(std::string_view name, Getter getter, Setter setter) {
        using Result = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        readOnly(name, getter);
        table_.members_[name].set = [setter](const ObjectRef& ref, const Value& value) {
            std::invoke(setter, self(ref), detail::hold<Result>(value));
        };
        return *this;
    }

    /// Makes every name that is no member a field.
    Members& keys(Value (*getter)(const T&, std::string_view), void (*setter)(T&, std::string_view, const Value&)) {
        table_.getKey = [getter](const ObjectRef& ref, std::string_view key) { return getter(self(ref), key); };
        table_.setKey = [setter](const ObjectRef& ref, std::string_view key, const Value& value) {
            setter(self(ref), key, value);
        };
        return *this;
    }

    template <class Constant>
    Members& constant(std::string_view name, const Constant& constant) {
        table_.members_[name] = {[value = toValue(constant)](const ObjectRef&) { return value; }, {}, {}};
        return *this;
    }

    /// `defaults` belong to the method's last parameters.
    template <class Result, class Base, class... Parameters, class... Defaults>
    Members& method(std::string_view name, Result (Base::*method)(Parameters...), const Defaults&... defaults) {
        return addMethod<Result, Parameters...>(name, method, {toValue(defaults)...});
    }

    template <class Result, class Base, class... Parameters, class... Defaults>
    Members& method(std::string_view name, Result (Base::*method)(Parameters...) const, const Defaults&... defaults) {
        return addMethod<Result, Parameters...>(name, method, {toValue(defaults)...});
    }

    /// A method written as a function that takes the object first; `+[](T& self, ...) {}` makes one.
    template <class Result, class... Parameters, class... Defaults>
    Members& method(std::string_view name, Result (*method)(T&, Parameters...), const Defaults&... defaults) {
        return addMethod<Result, Parameters...>(name, method, {toValue(defaults)...});
    }

    /// A method that takes its arguments as they come, however many.
    Members& variadic(std::string_view name, void (*method)(T&, Arguments)) {
        table_.members_[name] = {{}, {}, [method](const ObjectRef& ref, Arguments given) {
                                     method(self(ref), given);
                                     return Value();
                                 }};
        return *this;
    }

    /// Offers every member of a record that the object holds as the object's own. `piece` is the field or a getter;
    /// a second getter may stand in for it in method calls, to check more.
    template <class Getter, class CallGetter>
    Members& include(Getter piece, CallGetter calledPiece) {
        using Piece = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto reach = [](auto getter, const ObjectRef& ref) {
            return ObjectRef{&std::invoke(getter, self(ref)), &Piece::recordMembers(), ref.owner};
        };
        for (const auto& [name, member] : Piece::recordMembers().members_) {
            const Member* inner = &member;
            Member& outer = table_.members_[name] = {};
            if (inner->get) {
                outer.get = [=](const ObjectRef& ref) { return inner->get(reach(piece, ref)); };
            }
            if (inner->set) {
                outer.set = [=](const ObjectRef& ref, const Value& value) { inner->set(reach(piece, ref), value); };
            }
            if (inner->call) {
                outer.call = [=](const ObjectRef& ref, Arguments given) {
                    return inner->call(reach(calledPiece, ref), given);
                };
            }
        }
        return *this;
    }

    template <class Getter>
    Members& include(Getter piece) {
        return include(piece, piece);
    }

private:
    static T& self(const ObjectRef& ref) {
        using Stored = std::conditional_t<HostType<T>, HostObject, T>;
        return static_cast<T&>(*static_cast<Stored*>(ref.object));
    }

    template <class Result, class... Parameters, class Method>
    Members& addMethod(std::string_view name, Method method, ValueList defaults) {
        Member& member = table_.members_[name] = {};
        member.call = [method, defaults = std::move(defaults)](const ObjectRef& ref, Arguments given) {
            const auto bound = [&](auto&&... args) -> Result {
                return std::invoke(method, self(ref), std::forward<decltype(args)>(args)...);
            };
            return detail::callWith<Result, Parameters...>(bound, given, defaults, ref.owner);
        };
        return *this;
    }

    MemberTable table_;
};

} // namespace pelvorn
