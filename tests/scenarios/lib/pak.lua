-- Makes archives for the driver's --pak, so that a scenario can bring scripts of its own.
local pak = {}

local function crc32(bytes)
    local crc = 0xFFFFFFFF
    for i = 1, #bytes do
        crc = crc ~ bytes:byte(i)
        for _ = 1, 8 do crc = crc >> 1 ~ (crc & 1) * 0xEDB88320 end
    end
    return crc ~ 0xFFFFFFFF
end

--- The bytes of a ZIP archive that stores these contents under their paths, as they are. A content may also be a
--- table that claims a compression method or a checksum of its own: {"bytes", method = 12, crc = 0}.
function pak.archive(files)
    local entries, directory, count = "", "", 0
    for path, entry in pairs(files) do
        local content = type(entry) == "table" and entry[1] or entry
        local method = type(entry) == "table" and entry.method or 0
        local crc = type(entry) == "table" and entry.crc or crc32(content)
        local header = string.pack("<I2I2I2I4I4I4I4I2I2", 10, 0, method, 0, crc, #content, #content, #path, 0)
        directory = directory .. "PK\1\2\10\0" .. header .. string.pack("<I2I2I2I4I4", 0, 0, 0, 0, #entries) .. path
        entries = entries .. "PK\3\4" .. header .. path .. content
        count = count + 1
    end
    return entries .. directory .. "PK\5\6" .. string.pack("<I2I2I2I2I4I4I2", 0, 0, count, count, #directory, #entries, 0)
end

--- An archive of Lua sources, given by script name, in their stored form.
function pak.scripts(sources)
    local files = {}
    for name, source in pairs(sources) do
        files["scripts/" .. name .. ".lua"] = source:gsub("[&<]", {["&"] = "&amp;", ["<"] = "&lt;"})
    end
    return pak.archive(files)
end

return pak
