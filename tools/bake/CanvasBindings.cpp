/*
 * Lets Lua scripts draw on images, each living inside a userdata that Lua's collector owns.
 * openCanvas must run first on a state, since it registers the metatable by which canvases are
 * later created and recognised. Script arguments are checked on their way in, and functions
 * wrapped in guarded turn C++ exceptions into Lua errors. Drawing changes a canvas in place, while
 * cropping and enlarging push a new one.
 */
#include "bake/CanvasBindings.h"

#include "bake/Vector.h"

#include <lua.hpp>

#include <cmath>
#include <exception>

namespace pelvorn::bake {

namespace {

// Names both the metatable in Lua's registry and the global table of methods.
constexpr const char* CANVAS = "Canvas";
constexpr double MAX_COORDINATE = 1e6;

int checkCoordinate(lua_State* lua, int argument) {
    const double value = luaL_checknumber(lua, argument);
    // The limit keeps the cast to int in range, and NaN fails it too because the comparison is
    // then false.
    luaL_argcheck(lua, std::abs(value) <= MAX_COORDINATE, argument, "out of range");
    // Rounding down sends -0.5 to -1. A plain cast would send it to 0, together with 0.5.
    return static_cast<int>(std::floor(value));
}

/// A colour is 0xTTRRGGBB, where TT is its transparency, so that a plain 0xRRGGBB is opaque.
Pixel checkColour(lua_State* lua, int argument) {
    const lua_Integer colour = luaL_checkinteger(lua, argument);
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(colour >> shift); };
    // Inverting the top byte turns transparency into alpha: 0x80FF0000 is red with alpha 0x7F, and
    // 0xFF0000 is red with alpha 0xFF. Bits above the lowest 32 are ignored.
    const auto alpha = static_cast<std::uint8_t>(~byte(24));
    return alpha == 0 ? Pixel{} : Pixel{byte(16), byte(8), byte(0), alpha};
}

int newCanvas(lua_State* lua) {
    pushCanvas(lua, Image(checkCoordinate(lua, 1), checkCoordinate(lua, 2)));
    return 1;
}

int svg(lua_State* lua) {
    pushCanvas(lua, renderSvg(checkCoordinate(lua, 1), checkCoordinate(lua, 2), luaL_checkstring(lua, 3)));
    return 1;
}

int textPath(lua_State* lua) {
    const TextStyle style{luaL_checkstring(lua, 2), luaL_checknumber(lua, 3), luaL_optstring(lua, 4, "en"),
                          luaL_optnumber(lua, 5, TextStyle{}.leading), luaL_optnumber(lua, 6, 0)};
    luaL_argcheck(lua, style.wrapWidth >= 0 && style.wrapWidth <= MAX_COORDINATE, 6, "out of range");
    const TextOutline outline = outlineText(luaL_checkstring(lua, 1), style);
    // The script gets six results in this order: the path, x, y, width, height and the number of
    // lines.
    lua_pushstring(lua, outline.path.c_str());
    for (const double number : {outline.x, outline.y, outline.width, outline.height}) {
        lua_pushnumber(lua, number);
    }
    lua_pushinteger(lua, outline.lines);
    return 6;
}

// The reverse of checkColour, except that a pixel with alpha 0 gives nil. A script must test for
// that before passing the result to put, which accepts only integers.
int get(lua_State* lua) {
    const Pixel pixel = checkCanvas(lua, 1).get(checkCoordinate(lua, 2), checkCoordinate(lua, 3));
    if (pixel.a == 0) {
        lua_pushnil(lua);
    } else {
        // The wide type matters: shifted by 24, a transparency of 128 or more would not fit a
        // 32-bit int.
        lua_pushinteger(lua, lua_Integer{255 - pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    return 1;
}

int put(lua_State* lua) {
    checkCanvas(lua, 1).put(checkCoordinate(lua, 2), checkCoordinate(lua, 3), checkColour(lua, 4));
    return 0;
}

int blend(lua_State* lua) {
    checkCanvas(lua, 1).blend(checkCoordinate(lua, 2), checkCoordinate(lua, 3), checkColour(lua, 4));
    return 0;
}

int paste(lua_State* lua) {
    // The canvas drawn on comes first and the one pasted second, before the position.
    checkCanvas(lua, 1).blend(checkCoordinate(lua, 3), checkCoordinate(lua, 4), checkCanvas(lua, 2));
    return 0;
}

int crop(lua_State* lua) {
    const Rect area{checkCoordinate(lua, 2), checkCoordinate(lua, 3), checkCoordinate(lua, 4), checkCoordinate(lua, 5)};
    pushCanvas(lua, checkCanvas(lua, 1).cropped(area));
    return 1;
}

int enlarge(lua_State* lua) {
    pushCanvas(lua, checkCanvas(lua, 1).enlarged(checkCoordinate(lua, 2)));
    return 1;
}

int bounds(lua_State* lua) {
    const Rect visible = checkCanvas(lua, 1).visibleBounds();
    for (const int number : {visible.x, visible.y, visible.width, visible.height}) {
        lua_pushinteger(lua, number);
    }
    return 4;
}

int member(lua_State* lua) {
    const std::string_view key = luaL_checkstring(lua, 2);
    if (key == "w") {
        lua_pushinteger(lua, checkCanvas(lua, 1).width());
    } else if (key == "h") {
        lua_pushinteger(lua, checkCanvas(lua, 1).height());
    } else {
        // Lua calls this with the canvas and the key, so the key is on top, where lua_rawget
        // expects it. The upvalue is the same table as the global, so methods added there later
        // are found as well; an unknown key gives nil.
        lua_rawget(lua, lua_upvalueindex(1));
    }
    return 1;
}

int collect(lua_State* lua) {
    // Lua frees the userdata's memory itself but knows nothing of the Image built in it, so the
    // destructor is called by hand.
    checkCanvas(lua, 1).~Image();
    return 0;
}

constexpr luaL_Reg METHODS[] = {{"get", get},
                                {"put", put},
                                {"blend", blend},
                                {"paste", paste},
                                {"bounds", bounds},
                                {"enlarge", guarded<enlarge>},
                                {"crop", guarded<crop>},
                                {nullptr, nullptr}};

} // namespace

void openCanvas(lua_State* lua) {
    luaL_newmetatable(lua, CANVAS);
    lua_pushcfunction(lua, collect);
    lua_setfield(lua, -2, "__gc");
    lua_newtable(lua);
    luaL_setfuncs(lua, METHODS, 0);
    // One reference goes to the global and the other into the closure below.
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, CANVAS);
    lua_pushcclosure(lua, member, 1);
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);

    lua_register(lua, "canvas", guarded<newCanvas>);
    lua_register(lua, "svg", guarded<svg>);
    lua_register(lua, "textPath", guarded<textPath>);
}

void pushCanvas(lua_State* lua, Image image) {
    // The image is built before the metatable is set, so __gc can never meet raw memory.
    new (lua_newuserdatauv(lua, sizeof(Image), 0)) Image(std::move(image));
    luaL_setmetatable(lua, CANVAS);
}

// Raises a Lua error for anything but a canvas. The reference is good only while Lua can still
// reach the userdata.
Image& checkCanvas(lua_State* lua, int argument) {
    return *static_cast<Image*>(luaL_checkudata(lua, argument, CANVAS));
}

int callGuarded(lua_State* lua, int (*function)(lua_State*)) {
    try {
        return function(lua);
    } catch (const std::exception& error) {
        // The "%s" keeps percent signs in the message from being read as a format. luaL_error does
        // not return.
        return luaL_error(lua, "%s", error.what());
    }
}

} // namespace pelvorn::bake
