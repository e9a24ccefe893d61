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

--- The bytes of a ZIP archive that stores these contents under their paths.
function pak.archive(files)
    local entries, directory, count = "", "", 0
    for path, content in pairs(files) do
        local header = string.pack("<I2I2I2I4I4I4I4I2I2", 10, 0, 0, 0, crc32(content), #content, #content, #path, 0)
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
