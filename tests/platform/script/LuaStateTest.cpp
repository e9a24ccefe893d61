#include "platform/script/LuaState.h"
#include "platform/script/Members.h"

#include <gmock/gmock.h>

namespace pelvorn {

namespace {

struct Box : HostObject {
    int count = 1;
    std::uint32_t coins = 0;
    std::string label = "box";
    std::vector<int> sizes{3, 4};
    std::unique_ptr<Box> inner;
    std::function<void()> hook;

    double scaled(double value, double factor) const { return value * factor * count; }
    void empty() { inner.reset(); }

    const MemberTable& members() const override {
        static const MemberTable table = Members<Box>("Box")
                                             .field("count", &Box::count)
                                             .field("coins", &Box::coins)
                                             .field("label", &Box::label)
                                             .field("sizes", &Box::sizes)
                                             .field("inner", &Box::inner)
                                             .field("hook", &Box::hook)
                                             .method("scaled", &Box::scaled, 2)
                                             .method("empty", &Box::empty);
        return table;
    }
};

/// The results, or "error: " and the message, of a script that has a box with a box in it.
std::string outcome(const char* source) {
    Box box;
    box.inner = std::make_unique<Box>();
    LuaState lua;
    lua.setGlobal("box", toValue(box));
    const auto result = lua.run(source, "test");
    return (result.success ? "" : "error: ") + toValue(result.values).toText();
}

} // namespace

TEST(LuaBridge, ReachesFieldsMethodsAndLists) {
    const std::pair<const char*, const char*> cases[] = {
        {"box.count = 3.9 return box.count, math.type(box.count), box:scaled(2), box:scaled(2, 0.5)", "3,integer,12,3"},
        {"box.coins = -1 box.count = 0/0 return box.coins, box.count", "0,0"},
        {"box.label = 5 return box.label .. box.inner.label, box.nothing", "5box,null"},
        {"return box.inner == box.inner, box.inner == box, box.inner.inner", "true,false,null"},
        {"table.insert(box.sizes, 5) box.sizes[1] = 0 return #box.sizes, table.concat(box.sizes)", "3,045"},
        {"box.sizes = {} return #box.sizes", "0"},
        {"local t = {3, 1, 2} table.sort(t) return table.remove(t, 1), table.move(t, 1, 2, 2)", "1,2,2,3"},
        {"return ('speed = 12'):match('^%s*(%w+)%s*=%s*(.-)%s*$')", "speed,12"},
        {"local step = coroutine.wrap(function(n) return coroutine.yield(n + 1) end) return step(1), step(5)", "2,5"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(outcome(source), expected) << source;
    }
}

TEST(LuaBridge, RaisesErrorsForMisuseAndForRunningAway) {
    const std::pair<const char*, const char*> cases[] = {
        {"box.nothing = 1", "no field 'nothing'"},
        {"box.inner = nil", "no field 'inner'"},
        {"box.count = 'many'", "expected a number"},
        {"box.scaled(2)", "colon"},
        {"box:scaled()", "too few"},
        {"box:scaled(1, 2, 3)", "too many"},
        {"local inner = box.inner box:empty() return inner.count", "gone"},
        {"local t = {} t[1] = t box.sizes = t", "nested"},
        {"box.sizes = setmetatable({}, {__len = function() return math.maxinteger end})", "too long"},
        {"while true do pcall(function() while true do end end) end", "too long"},
        {"xpcall(function() while true do end end, function() while true do end end)", "too long"},
        {"coroutine.wrap(function() while true do end end)()", "too long"},
        {"coroutine.wrap(function() local function spin() while true do end end "
         "local guard <close> = setmetatable({}, {__close = spin}) spin() end)()",
         "too long"},
        {"string.find(('a'):rep(999), ('a*'):rep(20) .. 'b')", "too long"},
        {"table.move({}, 1, 1 << 60, 2)", "too long"},
        {"table.insert(setmetatable({}, {__len = function() return 1 << 60 end}), 1, 1)", "too long"},
        {"local text = ('a'):rep(1 << 22) while true do utf8.len(text) end", "too long"},
        {"local text, t = ('a'):rep(1 << 22), {} for i = 1, 1e5 do t[i] = text end print(table.unpack(t))", "too long"},
        {"local function dive(n) if n == 0 then box.hook() else string.gsub('a', 'a', function() dive(n - 1) end) end "
         "end box.hook = function() coroutine.wrap(dive)(90) end box.hook()",
         "stack overflow"},
        {"setmetatable({}, {__gc = function() while true do end end})", "finalisers"},
        {"local t = {} while true do t[#t + 1] = {} end", "memory"},
        {"assert(load('\\27Lua'))", "binary"},
        {"\033Lua", "binary"},
        {"assert(io or os or package or debug or require or dofile or loadfile, 'closed')", "closed"},
    };
    for (const auto& [source, complaint] : cases) {
        EXPECT_THAT(outcome(source), testing::AllOf(testing::StartsWith("error: "), testing::HasSubstr(complaint)));
    }
}

TEST(LuaBridge, AHookCannotFeedTheHostWithoutEnd) {
    Box box;
    LuaState lua;
    lua.setGlobal("box", toValue(box));
    lua.run("local text = ('a'):rep(1 << 22) box.hook = function() box.label = text end", "test");
    const auto playOn = [&] {
        for (int update = 0; update < 100; ++update) {
            box.hook();
        }
    };
    EXPECT_THROW(playOn(), MemberError);
}

TEST(LuaBridge, AHookReportsItsErrorsAndDiesWithItsState) {
    Box box;
    std::string complaint;
    auto lua = std::make_unique<LuaState>(LuaState::Trust::Sandbox, [&](const auto& message) { complaint = message; });
    lua->setGlobal("box", toValue(box));
    lua->setGlobal("close", {bindFunction([&] { lua.reset(); })});
    lua->run("box.hook = function() box.count = box.count + 1 assert(box.count == 3, 'not yet') close() end", "test");
    box.hook();
    EXPECT_THAT(complaint, testing::HasSubstr("not yet"));
    box.hook();
    EXPECT_EQ(lua, nullptr) << "closed from within";
    box.hook();
    EXPECT_EQ(box.count, 3);
}

} // namespace pelvorn
