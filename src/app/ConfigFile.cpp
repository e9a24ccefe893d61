/*
 * Turns the text of a config file into entries, one for each line that says something. parseConfig
 * cuts off a line, reports control bytes, drops comments, and then tells a section header from an
 * option. An option line is split at its first = by readEntry, and readValue settles the value and
 * its shape. A bad line becomes an entry with a fault and reading goes on, so the caller decides
 * what to refuse. The helpers pass views into the caller's text, and characters are copied only
 * when they land in an entry.
 */
#include "app/ConfigFile.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

namespace pelvorn {

namespace {

/// The other blanks of ASCII are control bytes, which no line may hold.
constexpr std::string_view BLANKS = " \t";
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
    // Empty text counts as a comment, which also keeps front() from being called on nothing.
    return text.empty() || COMMENT_MARKS.find(text.front()) != std::string_view::npos;
}

/// A comment after a value begins with a blank, so that an address keeps its # or ;.
std::string_view withoutComment(std::string_view text) {
    // Starts at 1 because each mark is judged by the character before it: "a #b" gives "a", while
    // "a#b" and "#b" stay whole.
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isBlank(text[at - 1]) && COMMENT_MARKS.find(text[at]) != std::string_view::npos) {
            return trimmed(text.substr(0, at));
        }
    }
    return text;
}

ValueShape shapeOfRest(std::string_view rest) {
    // Only blanks or a comment may follow the closing quote: "a b" # note is One, but "a" b is
    // Words.
    return isComment(trimmed(rest)) ? ValueShape::One : ValueShape::Words;
}

void readValue(std::string_view text, ConfigEntry& entry) {
    if (text.starts_with('[')) {
        entry.shape = ValueShape::List;
        return;
    }
    if (!text.empty() && QUOTES.find(text.front()) != std::string_view::npos) {
        // Only the same kind of quote closes the value, so "it's" in double quotes keeps its
        // apostrophe. There are no escapes.
        const auto closing = text.find(text.front(), 1);
        if (closing != std::string_view::npos) {
            entry.value = text.substr(1, closing - 1);
            entry.shape = shapeOfRest(text.substr(closing + 1));
            return;
        }
        // An unclosed quote is part of the text.
    }
    const auto value = withoutComment(text);
    entry.value = value;
    // The ends are already trimmed, so a blank found here lies between words. An empty value has
    // none and counts as One.
    entry.shape = value.find_first_of(BLANKS) == std::string_view::npos ? ValueShape::One : ValueShape::Words;
}

ConfigEntry readEntry(std::string_view text, int line) {
    ConfigEntry entry;
    entry.line = line;
    // Stays in place for a bare name, and for a list, whose text is not read.
    entry.value = "true";
    auto equals = text.find('=');
    std::string_view name = trimmed(text.substr(0, equals));
    // The = may belong to the comment: in "verbose # a=b" the part before it shrinks to "verbose",
    // and the line counts as having no =.
    if (const auto bare = withoutComment(name); bare.size() < name.size()) {
        // A bare name with a comment after it, which may hold anything.
        name = bare;
        equals = std::string_view::npos;
    }
    if (name.starts_with("--")) {
        name.remove_prefix(2);
    }
    entry.name = name;
    if (equals == std::string_view::npos) {
        entry.shape = ValueShape::None;
    } else {
        readValue(trimmed(text.substr(equals + 1)), entry);
    }
    return entry;
}

ConfigEntry faultyLine(int line, std::string fault) {
    ConfigEntry entry;
    entry.line = line;
    entry.fault = std::move(fault);
    return entry;
}

std::optional<ConfigEntry> readSection(std::string_view text, int line) {
    // The caller has seen both brackets, so the text has at least two characters and the length
    // cannot wrap round.
    const auto name = trimmed(text.substr(1, text.size() - 2));
    if (name == ROOT_SECTION) {
        return std::nullopt;
    }
    if (name.empty()) {
        return faultyLine(line, "the line names no section");
    }
    return faultyLine(line, fmt::format("there is no section named {}", name));
}

// Takes an unsigned byte, because the bytes of UTF-8 from 0x80 up would be negative in a signed
// char and pass for controls.
bool isControl(unsigned char byte) {
    constexpr unsigned char FIRST_PRINTABLE = 0x20;
    constexpr unsigned char DELETE = 0x7F;
    return (byte < FIRST_PRINTABLE && byte != '\t') || byte == DELETE;
}

} // namespace

std::vector<ConfigEntry> parseConfig(std::string_view text) {
    std::vector<ConfigEntry> entries;
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // Skipped lines are counted too, so the number in an entry is the line's place in the file.
    for (int line = 1; !text.empty(); ++line) {
        const auto end = text.find('\n');
        auto whole = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Must come before the check for control bytes, which would otherwise refuse each line
        // that ends in CR LF. A CR elsewhere in the line is still a fault.
        if (whole.ends_with('\r')) {
            whole.remove_suffix(1); // the line break of some editors
        }
        // A NUL would cut a path or a message short where it is handed on, and other controls act on a terminal.
        if (auto fault = controlByteFault(whole); !fault.empty()) {
            entries.push_back(faultyLine(line, "the line " + fault));
            continue;
        }
        const auto content = trimmed(whole);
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

std::string controlByteFault(std::string_view text) {
    const auto control =
        std::ranges::find_if(text, [](char byte) { return isControl(static_cast<unsigned char>(byte)); });
    if (control == text.end()) {
        return {};
    }
    return fmt::format("holds the control byte {:#04x}", static_cast<unsigned char>(*control));
}

} // namespace pelvorn
