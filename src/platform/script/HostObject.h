#pragma once

#include "platform/script/Value.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace pelvorn {

/// A public field (`get`, and `set` unless it is read-only) or a public method (`call`).
struct Member {
    std::function<Value(const ObjectRef&)> get;
    std::function<void(const ObjectRef&, const Value&)> set;
    std::function<Value(const ObjectRef&, Arguments)> call;
};

/// A class's members by name. The one table serves Lua, the console and messages; `Members` builds it.
class MemberTable {
public:
    /// Set for an open record, any of whose keys is a field.
    std::function<Value(const ObjectRef&, std::string_view key)> getKey;
    std::function<void(const ObjectRef&, std::string_view key, const Value&)> setKey;

    std::string_view className() const { return className_; }
    /// Whether the class is the named one or derives from it.
    bool isA(std::string_view className) const { return std::ranges::find(lineage_, className) != lineage_.end(); }

    const Member* find(std::string_view name) const {
        const auto found = members_.find(name);
        return found == members_.end() ? nullptr : &found->second;
    }

private:
    template <class>
    friend class Members;

    std::string_view className_;
    /// The class and those it derives from.
    std::vector<std::string_view> lineage_;
    std::map<std::string_view, Member> members_;
};

/// Throws `MemberError` when the object has no field of that name that can be assigned.
void assignMember(const ObjectRef& ref, std::string_view name, const Value& value);

/// An object whose members can be reached by name.
class HostObject {
public:
    HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() = default;

    virtual const MemberTable& members() const = 0;

    ObjectRef ref() {
        if (!self_) {
            self_.reset(this, [](HostObject*) {});
        }
        return {this, &members(), self_};
    }

private:
    /// Owns nothing: it is there to expire with the object.
    std::shared_ptr<HostObject> self_;
};

} // namespace pelvorn
