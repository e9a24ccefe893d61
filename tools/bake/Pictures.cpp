/*
 * Runs a picture's Lua source and writes what it draws. The script calls emit, which files each
 * canvas under a destination in one Pictures object; once the script has ended, bakePictures
 * writes atlases, single pictures and menu pictures from it. Menu pictures that worlds leave on
 * disk can be read back by another source through menuPictures, so the worlds have to be baked
 * before it.
 */
#include "bake/Pictures.h"

#include "bake/CanvasBindings.h"
#include "bake/Files.h"
#include "bake/LuaSource.h"

#include <fmt/core.h>
#include <lua.hpp>

#include <algorithm>
#include <stdexcept>

namespace pelvorn::bake {

namespace fs = std::filesystem;

namespace {

bool isWorld(const fs::path& source) {
    // The path is made absolute first because a bare "forest.lua", given from inside the worlds
    // folder, has no parent of its own. Only the immediate parent counts.
    return fs::absolute(source).lexically_normal().parent_path().filename() == "worlds";
}

/// Names become XML attributes and file names as they stand.
std::string checkName(lua_State* lua, int argument) {
    std::string name = luaL_checkstring(lua, argument);
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_#") != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a name of lower-case letters, digits, _ and #", name));
    }
    return name;
}

// "single", "menu" and "preview" are reserved; any other name is an atlas id, and its atlas is
// created on first use.
std::vector<Sprite>& destination(Pictures& pictures, const std::string& name) {
    if (name == "single") {
        return pictures.singles;
    }
    if (name == "menu") {
        return pictures.menu;
    }
    return name == "preview" ? pictures.previews : pictures.atlases[name];
}

/// emit(destination, name, canvas, trim)
int emit(lua_State* lua) {
    auto& pictures = *static_cast<Pictures*>(lua_touserdata(lua, lua_upvalueindex(1)));
    std::vector<Sprite>& sprites = destination(pictures, checkName(lua, 1));
    const std::string name = checkName(lua, 2);
    // Names need to be unique within one destination only; two atlases may share a name.
    if (std::ranges::count(sprites, name, &Sprite::name) > 0) {
        throw std::runtime_error(fmt::format("duplicate name \"{}\"", name));
    }
    sprites.push_back({name, checkCanvas(lua, 3), lua_toboolean(lua, 4) != 0});
    return 0;
}

/// menuPictures(): the worlds' menu pictures by name.
int menuPictures(lua_State* lua) {
    const fs::path folder = lua_tostring(lua, lua_upvalueindex(1));
    lua_newtable(lua);
    // The .sum files tell which worlds there are: forest.sum leads to the folder forest. The path
    // is taken by value since replace_extension changes it. If two worlds use one picture name,
    // the later in sorted order wins.
    for (fs::path world : listFiles(folder, ".sum")) {
        for (const fs::path& file : listFiles(world.replace_extension(), ".png")) {
            pushCanvas(lua, Image::fromPng(readFile(file)));
            lua_setfield(lua, -2, file.stem().c_str());
        }
    }
    return 1;
}

void defineGlobals(lua_State* lua, const fs::path& source, const fs::path& menuFolder, Pictures& pictures) {
    openCanvas(lua);
    lua_pushlightuserdata(lua, &pictures);
    lua_pushcclosure(lua, guarded<emit>, 1);
    lua_setglobal(lua, "emit");
    lua_pushstring(lua, menuFolder.c_str());
    lua_pushcclosure(lua, guarded<menuPictures>, 1);
    lua_setglobal(lua, "menuPictures");
    lua_pushstring(lua, source.stem().c_str());
    lua_setglobal(lua, "SOURCE_NAME");
    lua_pushboolean(lua, isWorld(source) ? 1 : 0);
    lua_setglobal(lua, "SOURCE_IS_WORLD");
}

void writeAtlas(const fs::path& source, const fs::path& outDir, const std::string& id,
                const std::vector<Sprite>& sprites) {
    // Adds the source and the atlas id to errors from packing and writing.
    try {
        const Atlas atlas = packAtlas(sprites);
        writeFile(outDir / ("bd_" + id + ".png"), atlas.picture.toPng());
        writeFile(outDir / (id + ".xml"), atlas.description);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", source.string(), id, error.what()));
    }
}

/// Leaves unchanged pictures alone, so that a change to another of the world's sprites does not rebake the interface.
void writeMenuPictures(const fs::path& folder, const std::vector<Sprite>& sprites) {
    std::string sum;
    for (const Sprite& sprite : sprites) {
        sum += fmt::format("{} {:x}\n", sprite.name, std::hash<std::string>{}(sprite.image.toPng()));
    }
    const fs::path sumFile = folder.string() + ".sum";
    if (fs::exists(sumFile) && readFile(sumFile) == sum) {
        return;
    }
    // Pictures that were renamed or dropped would otherwise still be found by menuPictures.
    for (const fs::path& stale : listFiles(folder, ".png")) {
        fs::remove(stale);
    }
    for (const Sprite& sprite : sprites) {
        writeFile(folder / (sprite.name + ".png"), sprite.image.toPng());
    }
    // Written last, so that a run that fails earlier records no sum for the new pictures and the
    // next run writes them again.
    writeFile(sumFile, sum);
}

} // namespace

Pictures drawPictures(const fs::path& source, const PictureFolders& folders) {
    const fs::path library = folders.assets / "pictures" / "lib";
    // Declared before the Lua state, and so destroyed after it, because emit holds a bare pointer
    // to it.
    Pictures pictures;
    // For worlds/forest.lua, modules are looked for in worlds/forest, then in the library, then in
    // the assets folder.
    LuaSource lua({source.parent_path() / source.stem(), library, folders.assets});
    defineGlobals(lua.state(), source, folders.menu, pictures);
    lua.run(library / "prelude.lua");
    lua.run(source);
    return pictures;
}

void bakePictures(const fs::path& source, const fs::path& outDir, const PictureFolders& folders) {
    Pictures pictures = drawPictures(source, folders);
    for (const auto& [id, sprites] : pictures.atlases) {
        writeAtlas(source, outDir, id, sprites);
    }
    for (Sprite& single : pictures.singles) {
        single.image.bleed();
        writeFile(outDir / (single.name + ".png"), single.image.toPng());
    }
    // Other sources' menu pictures are not written, nor are previews from any source.
    if (isWorld(source) && !folders.menu.empty()) {
        writeMenuPictures(folders.menu / source.stem(), pictures.menu);
    }
}

} // namespace pelvorn::bake
