#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelvorn {

class MemberTable;

/// A key-value record over one JSON object. Keys that nobody asks for survive reading and writing.
class SaveRecord {
public:
    SaveRecord();
    SaveRecord(const SaveRecord& other);
    SaveRecord& operator=(const SaveRecord& other);
    ~SaveRecord();

    /// Nothing for a text that is not one JSON object in valid UTF-8, or that nests absurdly deep.
    static std::optional<SaveRecord> fromJson(std::string_view text);
    std::string toJson() const;

    /// Each gives nothing when the key is absent or holds another type.
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    /// A whole number is written without a fraction; one that is not finite reads back as absent.
    void set(std::string_view key, double value);
    void set(std::string_view key, std::string_view value);
    /// A template, so that neither a text literal nor a count turns into a truth value.
    void set(std::string_view key, std::same_as<bool> auto value) { setBoolean(key, value); }

    bool empty() const;
    void clear();

    bool operator==(const SaveRecord& other) const;

    /// Scripts see the keys as fields.
    static const MemberTable& recordMembers();

private:
    struct Object;

    void setBoolean(std::string_view key, bool value);

    std::unique_ptr<Object> object_;
};

} // namespace pelvorn
