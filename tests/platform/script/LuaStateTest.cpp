#include "platform/script/LuaState.h"
#include "platform/script/Members.h"

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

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

/// A hook that the host calls and that never returns: how long it takes to be stopped, and how far it got.
struct Runaway {
    double seconds = 0;
    std::int64_t reached = 0;
    std::string complaint;
};

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Runaway runAway(const std::string& loop) {
    Box box;
    Runaway outcome;
    LuaState lua(LuaState::Trust::Sandbox, [&](const auto& message) { outcome.complaint = message; });
    lua.setGlobal("box", toValue(box));
    lua.run("reached = 0 box.hook = function() " + loop + " end", "test");
    // In processor time, which the limit counts too: a busy machine stretches the wall clock of one run and not
    // another.
    const double start = threadSeconds();
    box.hook();
    outcome.seconds = threadSeconds() - start;
    outcome.reached = fromValue<std::int64_t>(lua.run("return reached", "test").values.at(0));
    return outcome;
}

/// Has another process stop this whole one, as a player who puts the game aside or a busy machine would, and let it go
/// on after `pause`. Returns when the pause is over.
void beStoppedFor(std::chrono::milliseconds pause) {
    // A stopped process in a group that no process outside it holds, as under a test runner left in the background,
    // may be sent a hang-up and be continued before its time; that is no reason to end.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &before);
    const pid_t stopped = getpid();
    const pid_t stopper = fork();
    if (stopper == 0) {
        kill(stopped, SIGSTOP);
        const timespec wait{pause.count() / 1000, pause.count() % 1000 * 1'000'000};
        nanosleep(&wait, nullptr);
        kill(stopped, SIGCONT);
        _exit(0);
    }
    while (waitpid(stopper, nullptr, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGHUP, &before, nullptr);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Two threads that keep the processor busy for as long as they live, as the sound device's thread and the graphics
/// driver's do beside the game's own.
class BusyThreads {
public:
    BusyThreads() {
        for (std::atomic<double>& spent : spent_) {
            threads_.emplace_back([&spent](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    spent = threadSeconds();
                }
            });
        }
    }

    /// The processor time that they have spent together.
    double seconds() const { return spent_[0] + spent_[1]; }

private:
    std::array<std::atomic<double>, 2> spent_{};
    /// Stopped and joined before what they write to goes.
    std::vector<std::jthread> threads_;
};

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

// Switching between coroutines, and catching an error, take the processor far longer than an instruction does.
TEST(LuaBridge, AHookIsStoppedByItsCountAsSoonAsAPlainLoopWhateverItSpendsItOn) {
    const char* loops[] = {
        "while true do reached = reached + 1 end",
        "local co = coroutine.create(function() while true do coroutine.yield() end end) "
        "for i = 1, 1e9 do reached = i coroutine.resume(co) end",
        "local step = coroutine.wrap(function() while true do coroutine.yield() end end) "
        "for i = 1, 1e9 do reached = i step() end",
        "for i = 1, 1e9 do reached = i coroutine.wrap(function() end)() end",
        "for i = 1, 1e9 do reached = i pcall(error) end",
        "local text = ('a'):rep(1 << 20) for i = 1, 1e9 do reached = i utf8.len(text) end",
        "for i = 1, 1e9 do reached = i load('(') end",
        "local text = (' '):rep(1 << 16) for i = 1, 1e9 do reached = i load(text) end",
        "local text = ('x = 1 '):rep(1 << 12) for i = 1, 1e9 do reached = i load(text) end",
        "local piece = (' '):rep(1 << 16) for i = 1, 1e9 do "
        "reached = i local n = 0 load(function() n = n + 1 return n < 3 and piece or nil end) end",
    };
    const Runaway plain = runAway(loops[0]);
    for (const char* loop : loops) {
        const Runaway first = runAway(loop);
        EXPECT_THAT(first.complaint, testing::HasSubstr("too long")) << loop;
        EXPECT_LT(first.seconds, std::max(0.1, 3 * plain.seconds)) << loop;
        EXPECT_EQ(runAway(loop).reached, first.reached) << loop << ": stopped by its count, not by the clock";
        std::printf("%.3f s, %lld turns: %s\n", first.seconds, static_cast<long long>(first.reached), loop);
    }
}

// The time that counts is the script's own: not the time that the game stands still or waits for the processor.
TEST(LuaBridge, AScriptIsStoppedByTheProcessorTimeThatItTakesAlone) {
    using namespace std::chrono_literals;
    LuaState lua;
    lua.setGlobal("pause", {bindFunction([] { beStoppedFor(4s); })});
    auto start = std::chrono::steady_clock::now();
    const auto paused = lua.run("local n = 0 for i = 1, 4e5 do n = n + 1 end pause() "
                                "for i = 1, 4e5 do n = n + 1 end return n",
                                "test");
    ASSERT_GE(secondsSince(start), 4) << "the process was not stopped";
    EXPECT_TRUE(paused.success) << toValue(paused.values).toText();

    // Nor the time that the game's other threads spend meanwhile: here more processor time than a script may take,
    // while a script that does next to nothing runs for longer than that.
    const BusyThreads busy;
    start = std::chrono::steady_clock::now();
    lua.setGlobal("idle", {bindFunction([&] {
                      std::this_thread::sleep_for(50ms);
                      return secondsSince(start) > 4 && busy.seconds() > 4;
                  })});
    // Each turn runs enough instructions for the limit to be looked at.
    const auto waited =
        lua.run("local turns = 0 while not idle() do for i = 1, 100 do turns = turns + 1 end end return turns", "test");
    EXPECT_TRUE(waited.success) << toValue(waited.values).toText();
    EXPECT_GT(busy.seconds(), 4);

    // Comparing two long texts is one instruction, so a loop of them is stopped by the clock alone, and only once it
    // has taken the whole of its time itself.
    start = std::chrono::steady_clock::now();
    const double ownStart = threadSeconds();
    const auto slow = lua.run("local a, b = ('a'):rep(1 << 22), ('a'):rep(1 << 22) .. '' "
                              "while true do local same = a == b end",
                              "test");
    EXPECT_FALSE(slow.success);
    EXPECT_THAT(toValue(slow.values).toText(), testing::HasSubstr("too long"));
    EXPECT_GE(threadSeconds() - ownStart, 2.9) << "stopped by the time that other threads spent";
    EXPECT_LT(secondsSince(start), 20);
}

// A search pays for the steps it takes, so any that ends is answered as Lua's own would answer it.
TEST(LuaBridge, SearchesInTextsAnswerAsLuasOwn) {
    const std::string line = "line = 'name = Pelvorn, speed = 12.5, lanes = 3, (a (b) c) [x]  -- the hero  ' ";
    const std::string searches[] = {
        "line:match('^%s*(%w+)%s*=%s*(%w+)%s*,%s*(%w+)%s*=%s*([%d.]+)%s*,%s*(%w+)%s*=%s*(%d+)')",
        "line:match('^(.-)%s*=%s*(.-)%s*,%s*(.-)%s*=%s*(.-)%s*,(.*)$')",
        "line:gsub('(%w+)%s*=%s*([^,]+)', '%2=%1 %%%0')",
        "line:gsub('%w+', {name = 'NAME', lanes = false}, 2)",
        "line:gsub('(%a)(%a*)', function(first, rest) return first:upper() .. rest end)",
        "line:gsub('()', '.', 3)",
        "line:gsub('^%s*', '')",
        "line:gsub('x*', '-')",
        "line:find('%b()')",
        "line:find('%f[%w]%w+', 30)",
        "line:find('(h)(e)', -12)",
        "line:find('.', 1, true)",
        "line:find('', #line + 1)",
        "line:find('', #line + 2)",
        "line:find('lanes = 3', -40, true)",
        "line:match('()(%[)(.)%]()')",
        "line:match('(%w)%1')",
        "line:match('[^%s%p]+%s*$')",
        "('a,b,,c'):gsub(',', ';')",
        "('abc'):gsub('', '-')",
        "('abc'):gsub('%w', '%1%0')",
        "('[[x]]'):find('[]]')",
        "('a-b'):find('[a%-]+')",
        "('x^y'):find('[%^y]+')",
        "('THE (quick) fox'):find('%u+', 2)",
        "('hello'):match('.-(l+)(.*)')",
        "('key=val'):match('(%w+)=(%w*)$')",
        "('a.b'):find('.', 2, false)",
        "(('ab'):rep(1 << 19) .. ('a'):rep(99) .. 'z'):find(('a'):rep(99) .. 'z', 1, true)",
        "string.gsub('abc', '%w', '%2')",
        "string.gsub('a', 'a', '%x')",
        "string.gsub('a', 'a', true)",
        "string.gsub('a', '.', function() return {} end)",
        "string.find('a', '%')",
        "string.find('a', '[a')",
        "string.find('a', '%f')",
        "string.find('a', '%b')",
        "string.gsub('a', '(', '')",
        "string.match('a', '%1')",
        "string.match('a', '(a)%2')",
        "string.match('ab', '(a' .. ('()'):rep(40))",
        "string.match(('x'):rep(300), ('x?'):rep(300))",
        "('a\\0b\\0\\0c'):gsub('%z+', '-')",
        "('a\\0b'):find('[%Z]+', 2)",
    };
    const std::string collect = "local function show(...) local t = table.pack(...) for i = 1, t.n do t[i] = "
                                "tostring(t[i]) end return table.concat(t, '|', 1, t.n) end ";
    const std::string walks[] = {
        "'(%w+) = ([%w.]+)'",
        "'%a*'",
        "'.', -2",
        "'()', #line",
    };
    std::vector<std::string> programs;
    for (const std::string& search : searches) {
        programs.push_back(line + collect + "return show(" + search + ")");
    }
    for (const std::string& walk : walks) {
        programs.push_back(line + collect + "local t = {} for a, b in line:gmatch(" + walk +
                           ") do t[#t + 1] = show(a, b) end return table.concat(t, ' ')");
    }
    for (const std::string& program : programs) {
        LuaState sandboxed, full(LuaState::Trust::Full);
        const auto ours = sandboxed.run(program, "test"), theirs = full.run(program, "test");
        EXPECT_EQ(ours.success, theirs.success) << program;
        EXPECT_EQ(toValue(ours.values).toText(), toValue(theirs.values).toText()) << program;
    }
}

// A walk through a text pays for the bytes it crosses, not for the whole text at every step.
TEST(LuaBridge, AWalkThroughALongTextCharacterByCharacterRunsToItsEnd) {
    const std::string text = "local text = ('a\\u{e9}\\u{20ac}'):rep(1 << 14) ";
    const char* walks[] = {
        "local count, at = 0, 1 while at <= #text do count = count + utf8.len(text, at, at) "
        "at = utf8.offset(text, 2, at) end return count",
        "local count, at = 0, #text + 1 while at do count = count + 1 at = utf8.offset(text, -1, at) end return count",
        "return utf8.len(text), utf8.len(text, -3), utf8.len(text, 2, 1), utf8.len(text, math.mininteger), "
        "utf8.len(text, 3), utf8.len(text, 1, math.maxinteger)",
        "return utf8.offset(text, 0, 3), utf8.offset(text, 5), utf8.offset(text, -5), utf8.offset(text, 1 << 20), "
        "utf8.offset(text, -(1 << 20)), utf8.offset(123, 2), utf8.len(123, '2'), select('#', utf8.len(text))",
        "return utf8.offset(text, 1, 3)",
        "return utf8.len({})",
    };
    for (const char* walk : walks) {
        LuaState sandboxed, full(LuaState::Trust::Full);
        const auto ours = sandboxed.run(text + walk, "test"), theirs = full.run(text + walk, "test");
        const std::string answer = toValue(theirs.values).toText();
        EXPECT_EQ(ours.success, theirs.success) << walk;
        // An error is raised from within the sandbox, so it names another place.
        EXPECT_THAT(toValue(ours.values).toText(), testing::EndsWith(theirs.success ? answer : answer.substr(7)))
            << walk;
    }
}

TEST(LuaBridge, ASearchThatRunsAwayIsStoppedAsSoonAsAPlainLoop) {
    const char* searches[] = {
        "reached = 1 string.find(('a'):rep(5000), ('a*'):rep(20) .. 'b')",
        "reached = 1 string.gsub(('a'):rep(1e5), '.-b', '')",
        "reached = 1 string.match(('('):rep(1e5), ('%b()'):rep(10))",
        "reached = 1 string.find(('a'):rep(1e6), ('a'):rep(1e4) .. 'b', 1, true)",
        "for i = 1, 1e9 do reached = i string.find(('ab'):rep(100), '[' .. ('a'):rep(1e5) .. ']+') end",
    };
    const Runaway plain = runAway("while true do reached = reached + 1 end");
    for (const char* search : searches) {
        const Runaway first = runAway(search);
        EXPECT_THAT(first.complaint, testing::HasSubstr("too long")) << search;
        EXPECT_LT(first.seconds, std::max(0.1, 3 * plain.seconds)) << search;
        EXPECT_EQ(runAway(search).reached, first.reached) << search;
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
