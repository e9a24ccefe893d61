/*
 * Carries values between Lua's stack and the host's `Value`, and serves scripts that read, write
 * or call members of host objects. `pushValue` hands each value to `Pusher`, and `read` goes the
 * other way; both recurse into tables and charge the runtime for the work. Member access and calls
 * run inside `raisingErrors`, which turns C++ exceptions into Lua errors. `openBridge` has to run
 * first, because boxes and list fields depend on the metatables and registry entries it creates.
 */
#include "platform/script/LuaBridge.h"

#include "platform/script/HostObject.h"
#include "platform/script/LuaRuntime.h"

#include <lua.hpp>

namespace pelvorn {

namespace {

/// Registry keys: a metatable for each kind of boxed value, the objects already boxed, and the maker of lists.
template <class T>
constexpr const char* BOX = nullptr;
template <>
constexpr const char* BOX<ObjectRef> = "host object";
template <>
constexpr const char* BOX<Opaque> = "host pointer";
template <>
constexpr const char* BOX<Function> = "host function";
constexpr const char* KNOWN_OBJECTS = "known host objects";
constexpr const char* LIST_FACTORY = "host list factory";

/// What the host's work costs a sandboxed script, in instructions. A call may write a file.
constexpr int CALL_COST = 5000;
// Charged for a table and again for each item: a list of 100 numbers costs 101 * 20 = 2020.
constexpr int VALUE_COST = 20;
// Depths 0 to 7 are read and a ninth level is refused, which also ends the reading of a table that
// contains itself.
constexpr int DEEPEST_TABLE = 8;
// Slots ensured for one value and its temporaries; each nested value ensures its own.
constexpr int STACK_PER_VALUE = 8;

/// A list field as a script holds it: a copy that writes every change back to the field.
constexpr const char* LIST_SOURCE = R"(
    local setmetatable, next = setmetatable, next
    return function(items, object, name)
        return setmetatable({}, {
            __index = items,
            __len = function() return #items end,
            __pairs = function() return next, items, nil end,
            __newindex = function(_, index, value)
                items[index] = value
                object[name] = items
            end,
        })
    end
)";

template <class T>
void pushBox(lua_State* lua, const T& value) {
    // Built before it gets its metatable, so the finaliser cannot meet an unbuilt box. Lua frees
    // the memory without calling a destructor, so the finaliser has to release what the copy
    // holds.
    new (lua_newuserdatauv(lua, sizeof(T), 0)) T(value);
    luaL_setmetatable(lua, BOX<T>);
}

// Null when the value is not a box of this type.
template <class T>
T* boxAt(lua_State* lua, int index) {
    return static_cast<T*>(luaL_testudata(lua, index, BOX<T>));
}

/// Emptied, not destroyed: another finaliser may still reach the box.
template <class T>
int emptyBox(lua_State* lua) {
    *boxAt<T>(lua, 1) = T();
    return 0;
}

template <class T>
void defineBox(lua_State* lua, const luaL_Reg* metamethods) {
    luaL_newmetatable(lua, BOX<T>);
    lua_pushcfunction(lua, emptyBox<T>);
    lua_setfield(lua, -2, "__gc");
    // Hides the metatable: `getmetatable` gives a script false and `setmetatable` fails, so it can
    // neither call `__gc` itself nor swap the metatable.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    if (metamethods) {
        luaL_setfuncs(lua, metamethods, 0);
    }
    // The registry still holds the metatable.
    lua_pop(lua, 1);
}

ObjectRef livingObjectAt(lua_State* lua, int index) {
    const auto* ref = boxAt<ObjectRef>(lua, index);
    if (!ref) {
        throw MemberError("a method is called with a colon");
    }
    // A script may keep a box for longer than the host keeps the object.
    if (ref->isGone()) {
        throw MemberError("the object is gone");
    }
    return *ref;
}

// The view points into Lua's own string, so that string must stay reachable while the view is
// used. A number is turned into text in place on the stack.
std::string_view textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

int pushResult(lua_State* lua, const Value& result) {
    pushValue(lua, result);
    // Nil counts as no result at all, so the script's call returns nothing.
    return result.isNil() ? 0 : 1;
}

int callMethod(lua_State* lua) {
    LuaRuntime::of(lua).charge(lua, CALL_COST);
    return raisingErrors(lua, [lua] {
        const ObjectRef self = livingObjectAt(lua, 1);
        // The upvalue holds only the name. It is looked up in the object given as self, so a
        // method taken from one object and called on another runs the other's method of that name,
        // or fails.
        const Member* member = self.table->find(textAt(lua, lua_upvalueindex(1)));
        if (!member || !member->call) {
            throw MemberError("a method is called with a colon, on the object that has it");
        }
        return pushResult(lua, member->call(self, readValues(lua, 2)));
    });
}

int callFunction(lua_State* lua) {
    LuaRuntime::of(lua).charge(lua, CALL_COST);
    return raisingErrors(
        lua, [lua] { return pushResult(lua, (*boxAt<Function>(lua, lua_upvalueindex(1)))(readValues(lua, 1))); });
}

// Expects the object and the field's name at stack positions 1 and 2, as `getMember` receives
// them.
void pushField(lua_State* lua, const ObjectRef& self, const Member& member) {
    const Value value = member.get(self);
    if (!member.set || !value.get<ValueList>()) {
        pushValue(lua, value);
        return;
    }
    // The script gets an empty table in front of the copied items. `object.names[2] = "b"` thus
    // changes the copy and then assigns the whole list to `object.names`, which arrives in
    // `setMember`.
    lua_getfield(lua, LUA_REGISTRYINDEX, LIST_FACTORY);
    pushValue(lua, value);
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_call(lua, 3, 1);
}

int getMember(lua_State* lua) {
    return raisingErrors(lua, [lua] {
        const ObjectRef self = livingObjectAt(lua, 1);
        const std::string_view name = textAt(lua, 2);
        const Member* member = self.table->find(name);
        if (!member) {
            // Declared members come before open keys, and an unknown name gives nil, not an error.
            pushValue(lua, self.table->getKey ? self.table->getKey(self, name) : Value());
        } else if (member->call) {
            // Takes the top of the stack, here the name, as the closure's upvalue.
            lua_pushcclosure(lua, callMethod, 1);
        } else {
            pushField(lua, self, *member);
        }
        return 1;
    });
}

int setMember(lua_State* lua) {
    return raisingErrors(lua, [lua] {
        const Value value = readValue(lua, 3); // First: reading a table may run the script's own code.
        // Checked after the value is read, so an object that the script's code destroyed meanwhile
        // is noticed.
        assignMember(livingObjectAt(lua, 1), textAt(lua, 2), value);
        return 0;
    });
}

int describeObject(lua_State* lua) {
    pushValue(lua, {readValue(lua, 1).toText()});
    return 1;
}

// Each push of a pointer makes a new box, so equality has to compare the addresses.
int comparePointers(lua_State* lua) {
    const auto *left = boxAt<Opaque>(lua, 1), *right = boxAt<Opaque>(lua, 2);
    lua_pushboolean(lua, left && right && left->pointer == right->pointer);
    return 1;
}

// `std::visit` picks the overload. Each must leave exactly one value on the stack, since the
// callers store or return the top one.
struct Pusher {
    lua_State* lua;

    void operator()(std::monostate) const { lua_pushnil(lua); }
    void operator()(bool value) const { lua_pushboolean(lua, value); }
    void operator()(std::int64_t value) const { lua_pushinteger(lua, value); }
    void operator()(double value) const { lua_pushnumber(lua, value); }
    void operator()(const std::string& value) const { lua_pushlstring(lua, value.data(), value.size()); }
    void operator()(const Opaque& value) const { pushBox(lua, value); }

    /// One object is one Lua value, so scripts can compare objects and use them as keys.
    void operator()(const ObjectRef& ref) const {
        lua_getfield(lua, LUA_REGISTRYINDEX, KNOWN_OBJECTS);
        lua_rawgetp(lua, -1, ref.object);
        const auto* known = boxAt<ObjectRef>(lua, -1);
        // An address alone is not enough: a new object may take the place of a destroyed one, and
        // a record may share its address with its own first member, whose table differs.
        if (!known || known->isGone() || known->table != ref.table) {
            lua_pop(lua, 1);
            pushBox(lua, ref);
            lua_pushvalue(lua, -1);
            lua_rawsetp(lua, -3, ref.object);
        }
        // Removes the table of known objects from beneath the box, which stays as the result.
        lua_remove(lua, -2);
    }

    void operator()(const ValueList& list) const {
        lua_createtable(lua, static_cast<int>(list.size()), 0);
        lua_Integer index = 0;
        for (const Value& item : list) {
            pushValue(lua, item);
            // Lua counts from 1, so the host's item 0 lands at index 1.
            lua_rawseti(lua, -2, ++index);
        }
    }

    void operator()(const ValueFields& fields) const {
        lua_newtable(lua);
        for (const auto& [name, value] : fields) {
            pushValue(lua, value);
            lua_setfield(lua, -2, name.c_str());
        }
    }

    void operator()(const Function& function) const {
        pushBox(lua, function);
        // The box becomes an upvalue, so the script sees an ordinary function, and collecting that
        // function lets the host's go.
        lua_pushcclosure(lua, callFunction, 1);
    }
};

/// A script's function in the host's hands.
class ScriptFunction {
public:
    // The registry reference keeps the script's function from being collected. The runtime is held
    // weakly, so a callback stored by the host does not keep it alive.
    ScriptFunction(lua_State* lua, int index) : runtime_(LuaRuntime::of(lua).weak_from_this()) {
        lua_pushvalue(lua, index);
        reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    // A copy would release the same reference twice.
    ScriptFunction(const ScriptFunction&) = delete;
    ~ScriptFunction() {
        // `lua_checkstack` reports a full stack instead of raising an error, which a destructor
        // could not pass on.
        if (const auto runtime = runtime_.lock(); runtime && lua_checkstack(runtime->lua(), 2)) {
            luaL_unref(runtime->lua(), LUA_REGISTRYINDEX, reference_);
        }
    }

    Value call(Arguments arguments) const {
        const auto runtime = runtime_.lock();
        if (!runtime || runtime->isClosed) {
            return {};
        }
        const auto result = runtime->protect([&](lua_State* lua) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_);
            for (const Value& argument : arguments) {
                pushValue(lua, argument);
            }
            lua_call(lua, static_cast<int>(arguments.size()), 1);
            // The body starts with an empty stack, so this reads just the one result that
            // `lua_call` was told to leave, nil if the function returned nothing.
            return readValues(lua, 1);
        });
        if (result.success) {
            return result.values.front();
        }
        // Without a handler the error goes to the host's caller; with one it is reported there and
        // the call yields nil.
        if (!runtime->onCallbackError) {
            throw MemberError(result.values.front().toText());
        }
        runtime->onCallbackError(result.values.front().toText());
        return {};
    }

private:
    std::weak_ptr<LuaRuntime> runtime_;
    int reference_;
};

Value read(lua_State* lua, int index, int depth);

/// A table with a length is a list, and so is an empty one; any other gives its named fields.
Value readTable(lua_State* lua, int index, int depth) {
    if (depth >= DEEPEST_TABLE) {
        throw MemberError("the table is nested too deeply");
    }
    ValueList list;
    // `luaL_len` and `lua_geti` honour metamethods, so a list field handed out by `pushField`
    // reads back as a list.
    for (lua_Integer i = 1, length = luaL_len(lua, index); i <= length; ++i) {
        lua_geti(lua, index, i);
        list.push_back(read(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    ValueFields fields;
    // Items win over names: `{1, a = 2}` gives a list of one item and drops `a`.
    if (list.empty()) {
        for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
            // Tested before `textAt`, which would turn a number key into text in place and upset
            // `lua_next`.
            if (lua_type(lua, -2) == LUA_TSTRING) {
                fields.push_back({std::string(textAt(lua, -2)), read(lua, lua_gettop(lua), depth + 1)});
            }
        }
    }
    return fields.empty() ? Value{std::move(list)} : Value{std::move(fields)};
}

Value read(lua_State* lua, int index, int depth) {
    luaL_checkstack(lua, STACK_PER_VALUE, nullptr);
    LuaRuntime& runtime = LuaRuntime::of(lua);
    runtime.charge(lua, VALUE_COST);
    runtime.chargeHostMemory(lua, sizeof(Value));
    switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN:
        return {lua_toboolean(lua, index) != 0};
    case LUA_TNUMBER:
        // Keeps Lua's two kinds of number apart: 2 becomes an integer and 2.0 a double.
        return lua_isinteger(lua, index) ? Value{std::int64_t{lua_tointeger(lua, index)}}
                                         : Value{lua_tonumber(lua, index)};
    case LUA_TSTRING:
        // Paid for before the copy is made: a text of 100 bytes costs 20 + 100 = 120.
        runtime.charge(lua, std::ssize(textAt(lua, index)));
        runtime.chargeHostMemory(lua, textAt(lua, index).size());
        return {std::string(textAt(lua, index))};
    case LUA_TTABLE:
        return readTable(lua, index, depth);
    case LUA_TFUNCTION:
        // `std::function` needs something it can copy, so its copies share one `ScriptFunction`
        // and its single reference.
        return {Function([function = std::make_shared<ScriptFunction>(lua, index)](Arguments arguments) {
            return std::shared_ptr(function)->call(arguments); // A copy: the function may unhook itself.
        })};
    default:
        // An emptied box has no table and is passed over; what is no usable box, such as a
        // coroutine, reads as nil.
        if (const auto* ref = boxAt<ObjectRef>(lua, index); ref && ref->table) {
            return {*ref};
        }
        const auto* opaque = boxAt<Opaque>(lua, index);
        return opaque && opaque->type ? Value{*opaque} : Value{};
    }
}

} // namespace

void openBridge(lua_State* lua) {
    constexpr luaL_Reg OBJECT[] = {
        {"__index", getMember}, {"__newindex", setMember}, {"__tostring", describeObject}, {}};
    constexpr luaL_Reg POINTER[] = {{"__eq", comparePointers}, {}};
    defineBox<ObjectRef>(lua, OBJECT);
    defineBox<Opaque>(lua, POINTER);
    defineBox<Function>(lua, nullptr);

    const auto keep = [lua](const char* key, std::string_view source) {
        luaL_loadbuffer(lua, source.data(), source.size(), "=bridge");
        lua_call(lua, 0, 1);
        lua_setfield(lua, LUA_REGISTRYINDEX, key);
    };
    // The values are weak, so an entry does not keep its box alive, and Lua clears it before the
    // box's finaliser runs.
    keep(KNOWN_OBJECTS, "return setmetatable({}, {__mode = 'v'})");
    keep(LIST_FACTORY, LIST_SOURCE);
}

void pushValue(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, STACK_PER_VALUE, nullptr);
    LuaRuntime::of(lua).charge(lua, VALUE_COST);
    std::visit(Pusher{lua}, value.data);
}

Value readValue(lua_State* lua, int index) {
    // Made absolute because reading a table pushes onto the stack, which would shift a negative
    // index.
    return read(lua, lua_absindex(lua, index), 0);
}

ValueList readValues(lua_State* lua, int first) {
    ValueList values;
    // Gives an empty list when `first` lies above the top, as for a method called without
    // arguments.
    for (int index = first, top = lua_gettop(lua); index <= top; ++index) {
        values.push_back(readValue(lua, index));
    }
    return values;
}

} // namespace pelvorn
