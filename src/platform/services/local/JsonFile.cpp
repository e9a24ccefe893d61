/*
 * Keeps one JSON object in a `SafeFile`, whose content check accepts only text that parses to an
 * object, and reads single members with their type checked. Bad text does not throw: it parses to
 * a discarded value, which is not an object.
 */
#include "platform/services/local/JsonFile.h"

#include "platform/Numbers.h"

#include <nlohmann/json.hpp>

namespace pelvorn {

using nlohmann::json;

namespace {

json parse(std::string_view text) {
    return json::parse(text, nullptr, /* allow_exceptions */ false);
}

} // namespace

JsonFile::JsonFile(std::filesystem::path path)
    : file_(std::move(path), [](std::string_view content) { return parse(content).is_object(); }) {}

json JsonFile::read() const {
    const auto content = file_.read();
    return content ? parse(*content) : json::object();
}

bool JsonFile::write(const json& object) const {
    constexpr int INDENT = 2;
    // Invalid UTF-8 is replaced, since the default handler would throw.
    return file_.write(object.dump(INDENT, ' ', false, json::error_handler_t::replace) + '\n');
}

std::string textIn(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double numberIn(const json& object, const char* key, double fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : fallback;
}

json jsonNumber(double value) {
    // Only a value that survives the round trip becomes an integer: 2.0 is stored as 2, while 2.5
    // stays 2.5.
    const auto whole = toInt<std::int64_t>(value);
    return static_cast<double>(whole) == value ? json(whole) : json(value);
}

} // namespace pelvorn
