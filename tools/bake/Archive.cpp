/*
 * Gathers scripts and atlas descriptions in memory, then writes them as one ZIP whose entries are
 * sorted by name and carry one fixed time. Each script is compiled before it is encoded, since the
 * encoded text is no longer Lua. All input is read and checked before the archive is opened, so a
 * bad script or a double name leaves an older archive as it was.
 */
#include "bake/Archive.h"

#include "bake/Files.h"

#include <fmt/core.h>
#include <lua.hpp>
#include <zip.h>

#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace pelvorn::bake {

namespace fs = std::filesystem;

namespace {

using Entries = std::map<std::string, std::string>;

std::string readScript(const fs::path& file) {
    std::string source = readFile(file);
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    // Mode "t" takes source text only, not precompiled chunks, and loading compiles without
    // running. The "=" makes Lua use the name as it stands, so a message reads "line:12: ..."
    // after the file's path.
    if (luaL_loadbufferx(lua.get(), source.data(), source.size(), "=line", "t") != LUA_OK) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), lua_tostring(lua.get(), -1)));
    }
    return source;
}

void add(Entries& entries, const std::string& folder, const fs::path& file, const std::string& bytes) {
    const std::string name = folder + file.filename().string();
    if (!entries.emplace(name, bytes).second) {
        throw std::runtime_error(fmt::format("{}: duplicate name \"{}\"", file.string(), name));
    }
}

/// ZIP keeps local time, so only a fixed local time gives the same bytes in every time zone.
std::time_t fixedLocalTime() {
    std::tm noon{};
    noon.tm_year = 100;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    // A negative value lets mktime find out whether summer time applies.
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

bool addToZip(zip_t* zip, const std::string& name, const std::string& bytes) {
    // The final 0 leaves the bytes with the caller. libzip may read them as late as zip_close, so
    // the entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only after a successful add.
        zip_source_free(source);
        return false;
    }
    return zip_file_set_mtime(zip, index, fixedLocalTime(), 0) == 0;
}

void writeZip(const fs::path& archive, const Entries& entries) {
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = zip != nullptr;
    for (const auto& [name, bytes] : entries) {
        written = written && addToZip(zip, name, bytes);
    }
    // A failed zip_close leaves the archive open, so both kinds of failure end in zip_discard,
    // which frees it without writing.
    if (!written || zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error(archive.string() + ": cannot be written");
    }
}

} // namespace

std::string encodeScript(std::string_view source) {
    std::string stored;
    for (const char c : source) {
        if (c == '&') {
            stored += "&amp;";
        } else if (c == '<') {
            stored += "&lt;";
        } else if (c == '>') {
            stored += "&gt;"; // XML forbids a bare "]]>", which `a[b[1]]>0` would give.
        } else if (c != '\r') {
            stored += c;
        }
    }
    return stored;
}

void bakeArchive(const fs::path& archive, const fs::path& scriptFolder, const std::vector<fs::path>& atlasFolders) {
    Entries entries;
    for (const fs::path& script : listFiles(scriptFolder, ".lua")) {
        add(entries, "scripts/", script, encodeScript(readScript(script)));
    }
    for (const fs::path& folder : atlasFolders) {
        for (const fs::path& description : listFiles(folder, ".xml")) {
            add(entries, "textures/", description, readFile(description));
        }
    }
    writeZip(archive, entries);
}

} // namespace pelvorn::bake
