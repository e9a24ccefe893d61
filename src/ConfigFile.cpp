/*
 * Splits the text of a config file into entries, one for each line that says something.
 * parseConfig walks the text line by line and hands a line wholly in brackets to readSection and
 * any other to readEntry, which passes the part after the first = to readValue. Bad input is not
 * reported here: it is marked in the entry, as a fault or a list, for the caller to refuse.
 */
#include "ConfigFile.h"

#include <optional>

#include <fmt/core.h>

namespace pelvorn {

namespace {

// The carriage return counts as a blank, so a line that ends in \r\n loses its \r when it is
// trimmed.
constexpr std::string_view BLANKS = " \t\r\v\f";
constexpr std::string_view QUOTES = "\"'";
constexpr std::string_view COMMENT_MARKS = "#;";
constexpr std::string_view ROOT_SECTION = "default";
/// Some editors begin a text file with it.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool isBlank(char character) {
    return BLANKS.find(character) != std::string_view::npos;
}

bool isComment(std::string_view text) {
    return text.empty() || COMMENT_MARKS.find(text.front()) != std::string_view::npos;
}

/// A comment after a value begins with a blank, so that an address keeps its # or ;.
std::string_view withoutComment(std::string_view text) {
    // Starts at the second character, because a mark needs a blank before it: "a #b" gives "a",
    // while "a#b" and "#b" stay whole.
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isBlank(text[at - 1]) && COMMENT_MARKS.find(text[at]) != std::string_view::npos) {
            return trimmed(text.substr(0, at));
        }
    }
    return text;
}

void readValue(std::string_view text, ConfigEntry& entry) {
    if (text.starts_with('[')) {
        entry.isList = true;
        return;
    }
    if (!text.empty() && QUOTES.find(text.front()) != std::string_view::npos) {
        // Only the same kind of quote closes the text, so "it's" in double quotes keeps its
        // apostrophe.
        const auto closing = text.find(text.front(), 1);
        if (closing != std::string_view::npos) {
            entry.value = text.substr(1, closing - 1);
            // After the closing quote only a comment may follow: "a" "b" counts as a list, "a" # b
            // does not.
            entry.isList = !isComment(trimmed(text.substr(closing + 1)));
            return;
        }
        // An unclosed quote is part of the text.
    }
    const auto value = withoutComment(text);
    entry.value = value;
    entry.isList = value.find_first_of(BLANKS) != std::string_view::npos;
}

ConfigEntry readEntry(std::string_view text, int line) {
    ConfigEntry entry;
    entry.line = line;
    entry.value = "true";
    auto equals = text.find('=');
    std::string_view name = trimmed(text.substr(0, equals));
    // In "verbose # a = b" the first = lies inside the comment. The shortened name shows this, and
    // the value stays "true".
    if (const auto bare = withoutComment(name); bare.size() < name.size()) {
        // A bare name with a comment after it, which may hold anything.
        name = bare;
        equals = std::string_view::npos;
    }
    if (name.starts_with("--")) {
        name.remove_prefix(2);
    }
    entry.name = name;
    // With an = and nothing after it, the value becomes empty instead of "true".
    if (equals != std::string_view::npos) {
        readValue(trimmed(text.substr(equals + 1)), entry);
    }
    return entry;
}

std::optional<ConfigEntry> readSection(std::string_view text, int line) {
    // The caller has seen both brackets, so the text has at least two characters and the
    // subtraction cannot wrap.
    const auto name = trimmed(text.substr(1, text.size() - 2));
    if (name == ROOT_SECTION) {
        return std::nullopt;
    }
    ConfigEntry entry;
    entry.line = line;
    entry.fault = fmt::format("there is no section named {}", name);
    return entry;
}

} // namespace

std::vector<ConfigEntry> parseConfig(std::string_view text) {
    std::vector<ConfigEntry> entries;
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // Counting in the loop header keeps the numbers right for skipped lines too.
    for (int line = 1; !text.empty(); ++line) {
        const auto end = text.find('\n');
        const auto content = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (isComment(content)) {
            continue;
        }
        if (content.starts_with('[') && content.ends_with(']')) {
            if (auto section = readSection(content, line)) {
                entries.push_back(std::move(*section));
            }
            continue;
        }
        entries.push_back(readEntry(content, line));
    }
    return entries;
}

} // namespace pelvorn
