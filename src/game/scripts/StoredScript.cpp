/*
 * Turns a script stored as marked-up text back into Lua source. The whole text first has its
 * paragraph ends made into line breaks and its tags removed; then each line is trimmed, its
 * character references are resolved, and its indentation is put back. One line that cannot be
 * resolved makes the whole result empty-handed, so no partial source gets out.
 */
#include "game/scripts/StoredScript.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

namespace pelvorn {

namespace {

constexpr auto NOWHERE = std::string_view::npos;

std::string breakParagraphs(std::string_view text) {
    constexpr std::string_view PARAGRAPH_END = "</P>";
    std::string broken;
    for (auto at = text.find(PARAGRAPH_END); at != NOWHERE; at = text.find(PARAGRAPH_END)) {
        broken.append(text.substr(0, at)) += '\n';
        text.remove_prefix(at + PARAGRAPH_END.size());
    }
    return broken.append(text);
}

// A '<' opens a tag only if a letter or '/' follows and some '>' comes later; that later '>' also
// keeps the look at the next character and the search for the end within the text. In "a < b" the
// '<' stays, and characterContent then refuses the line.
std::string dropTags(std::string_view text) {
    const auto lastClose = text.rfind('>');
    const auto opensTag = [&](std::size_t at) {
        return text[at] == '<' && lastClose != NOWHERE && at < lastClose &&
               (text[at + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[at + 1])));
    };
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (opensTag(at)) {
            // Stops on the '>' itself, which the loop's own step passes over.
            at = text.find('>', at);
        } else {
            plain += text[at];
        }
    }
    return plain;
}

/// The character that "&...;" stands for.
std::optional<std::string> resolve(std::string_view reference) {
    const std::string element = "<a>" + std::string(reference) + "</a>";
    pugi::xml_document document;
    // parse_ws_pcdata keeps text that is only white space; without it a reference to a space would
    // come back empty and be refused.
    document.load_string(element.c_str(), pugi::parse_escapes | pugi::parse_ws_pcdata);
    const std::string_view character = document.child_value("a");
    // The parser lets a reference that it does not know stand as it is.
    const bool isResolved = !character.empty() && character.size() <= 4 && (character[0] != '&' || character == "&");
    // Four bytes is the longest UTF-8 character. "&foo;" comes back unchanged, starts with '&' and
    // is refused, while "&amp;" gives the lone '&' that passes.
    return isResolved ? std::optional<std::string>(character) : std::nullopt;
}

// Eats the line from the front, one reference at a time: "a &lt; b" gives "a < b". A bare '<', or
// an '&' with no ';' after it, yields nothing.
std::optional<std::string> characterContent(std::string_view line) {
    std::string content;
    for (auto at = line.find_first_of("<&"); at != NOWHERE; at = line.find_first_of("<&")) {
        const auto end = line.find(';', at);
        const auto character =
            line[at] == '&' && end != NOWHERE ? resolve(line.substr(at, end - at + 1)) : std::nullopt;
        if (!character) {
            return std::nullopt;
        }
        content.append(line.substr(0, at)) += *character;
        line.remove_prefix(end + 1);
    }
    return content.append(line);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    // For text that is all white space the search gives npos, which min cuts to the size; below,
    // npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

} // namespace

std::optional<std::string> decodeStoredScript(std::string_view stored) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (stored.starts_with(BYTE_ORDER_MARK)) {
        stored.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // Paragraph ends must go first: dropTags would remove them as tags and join their lines.
    const std::string text = dropTags(breakParagraphs(stored));
    std::string source;
    // The end itself counts as a start, so text ending in a line break yields a last, empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const auto line = std::string_view(text).substr(start, text.find('\n', start) - start);
        const auto content = characterContent(trimmed(line));
        if (!content) {
            return std::nullopt;
        }
        // While source is still empty no break is added, so empty lines at the very top vanish.
        if (!source.empty()) {
            source += '\n';
        }
        // The indentation comes from the untrimmed line; white space at the end of a line with
        // content is lost.
        source.append(line.substr(0, line.find_first_not_of(" \t"))) += *content;
        start += line.size() + 1;
    }
    return source;
}

} // namespace pelvorn
