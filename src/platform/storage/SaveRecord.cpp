/*
 * Keeps a key-value record as one JSON object and turns it to and from text. Incoming text has its
 * nesting measured before it is parsed, and the result is kept only when it is an object. The
 * typed reads share one lookup that checks the stored type first, while a write replaces whatever
 * the key held. Scripts go through `valueAt` and `setValueAt`, which map their values onto the
 * same reads and writes.
 */
#include "platform/storage/SaveRecord.h"

#include "platform/Numbers.h"
#include "platform/script/Members.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace pelvorn {

using Json = nlohmann::json;

namespace {

constexpr int MAX_DEPTH = 128;
/// Up to here a double holds every whole number.
constexpr double MAX_EXACT_INTEGER = 0x1p53;

/// Copying, comparing and writing a value all recurse, so its depth must be known before it is built.
bool nestsTooDeep(std::string_view text) {
    // Brackets are counted without being matched; a stray closing one is left for the parser,
    // which stops there.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char character = text[i];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that the quote in `"a\"["` does not end the string
            // and the bracket stays text.
            i += character == '\\' ? 1 : 0;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
    return depth > MAX_DEPTH;
}

Value valueAt(const SaveRecord& record, std::string_view key) {
    if (const auto flag = record.boolean(key)) {
        return toValue(*flag);
    }
    if (const auto number = record.number(key)) {
        // A stored 3.0 reaches the script as the integer 3, while 2.5 equals no integer and stays
        // a double.
        const auto whole = toInt<std::int64_t>(*number);
        return static_cast<double>(whole) == *number ? toValue(whole) : toValue(*number);
    }
    const auto text = record.text(key);
    // To a script, an absent key, a null, an array and a nested object all look alike.
    return text ? toValue(*text) : Value();
}

void setValueAt(SaveRecord& record, std::string_view key, const Value& value) {
    if (const auto* flag = value.get<bool>()) {
        record.set(key, *flag);
    } else if (const auto* text = value.get<std::string>()) {
        record.set(key, *text);
    } else {
        // Nil travels as NaN, which `set` stores as null: the key stays, but typed reads give
        // nothing for it.
        record.set(key, value.isNil() ? std::nan("") : value.toNumber());
    }
}

} // namespace

struct SaveRecord::Object {
    Json json = Json::object();

    template <class T>
    std::optional<T> get(std::string_view key, bool (Json::*hasType)() const noexcept) const {
        const auto found = json.find(key);
        return found != json.end() && ((*found).*hasType)() ? std::optional(found->get<T>()) : std::nullopt;
    }
};

SaveRecord::SaveRecord() : object_(std::make_unique<Object>()) {}

// Declaring the copies suppresses the implicit moves, so moving a record copies it and `object_`
// is never null.
SaveRecord::SaveRecord(const SaveRecord& other) : object_(std::make_unique<Object>(*other.object_)) {}

SaveRecord& SaveRecord::operator=(const SaveRecord& other) {
    if (this != &other) {
        *object_ = *other.object_;
    }
    return *this;
}

SaveRecord::~SaveRecord() = default;

std::optional<SaveRecord> SaveRecord::fromJson(std::string_view text) {
    if (nestsTooDeep(text)) {
        return std::nullopt;
    }
    std::optional<SaveRecord> record(std::in_place);
    // A failed parse gives a discarded value, which is no object either, so one check covers both
    // cases.
    record->object_->json = Json::parse(text, nullptr, /* allow_exceptions */ false);
    if (!record->object_->json.is_object()) {
        record.reset();
    }
    return record;
}

std::string SaveRecord::toJson() const {
    // A string set with invalid UTF-8 would make `dump` throw; this handler writes replacement
    // characters instead.
    return object_->json.dump(/* indent */ -1, ' ', /* ensure_ascii */ false, Json::error_handler_t::replace);
}

std::optional<bool> SaveRecord::boolean(std::string_view key) const {
    return object_->get<bool>(key, &Json::is_boolean);
}

std::optional<double> SaveRecord::number(std::string_view key) const {
    return object_->get<double>(key, &Json::is_number);
}

std::optional<std::string> SaveRecord::text(std::string_view key) const {
    return object_->get<std::string>(key, &Json::is_string);
}

void SaveRecord::set(std::string_view key, double value) {
    Json& entry = object_->json[key];
    if (!std::isfinite(value)) {
        entry = nullptr;
    } else if (value == std::trunc(value) && std::abs(value) <= MAX_EXACT_INTEGER) {
        entry = toInt<std::int64_t>(value);
    } else {
        entry = value;
    }
}

void SaveRecord::set(std::string_view key, std::string_view value) {
    object_->json[key] = value;
}

void SaveRecord::setBoolean(std::string_view key, bool value) {
    object_->json[key] = value;
}

bool SaveRecord::empty() const {
    return object_->json.empty();
}

void SaveRecord::clear() {
    // Empties the object but keeps its type, so keys can be set again afterwards.
    object_->json.clear();
}

bool SaveRecord::operator==(const SaveRecord& other) const {
    return object_->json == other.object_->json;
}

const MemberTable& SaveRecord::recordMembers() {
    static const MemberTable table = Members<SaveRecord>("SaveRecord").keys(valueAt, setValueAt);
    return table;
}

} // namespace pelvorn
