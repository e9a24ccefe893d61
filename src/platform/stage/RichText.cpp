#include "platform/stage/RichText.h"

#include "platform/stage/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace pelvorn {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr std::size_t LONGEST_REFERENCE = 10;
constexpr std::array<std::pair<std::string_view, char32_t>, 6> NAMED_REFERENCES{
    {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}}};

std::optional<std::uint32_t> leadingNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> resolveReference(std::string_view name) {
    if (name.starts_with('#')) {
        return name.starts_with("#x") ? leadingNumber(name.substr(2), 16) : leadingNumber(name.substr(1), 10);
    }
    const auto* found = std::ranges::find(NAMED_REFERENCES, name, &std::pair<std::string_view, char32_t>::first);
    return found == NAMED_REFERENCES.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint32_t> colorOf(std::string_view fontTag) {
    const auto digits = fontTag.find('#', fontTag.find("color"));
    return digits == std::string_view::npos ? std::nullopt : leadingNumber(fontTag.substr(digits + 1), 16);
}

class HtmlParser {
public:
    HtmlParser(std::string_view html, bool condenseWhite) : rest_(html), condenseWhite_(condenseWhite) {}

    RichText parse() {
        while (!rest_.empty()) {
            if (!readTag() && !readReference()) {
                readText();
            }
        }
        return std::move(text_);
    }

private:
    bool readTag() {
        const auto end = rest_.starts_with('<') ? rest_.find_first_of("<>", 1) : std::string_view::npos;
        if (end == std::string_view::npos || rest_[end] != '>' ||
            (rest_[1] != '/' && !std::isalpha(static_cast<unsigned char>(rest_[1])))) {
            return false;
        }
        std::string tag(rest_.substr(1, end - 1));
        std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::tolower(letter); });
        rest_.remove_prefix(end + 1);
        applyTag(tag);
        return true;
    }

    void applyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/", 1));
        if (name == "br" || name == "/p") {
            append('\n');
        } else if (name == "b" || name == "/b") {
            bold_ = name == "b";
        } else if (name == "font") {
            const auto color = colorOf(tag);
            colors_.push_back(color ? color : colors_.back());
        } else if (name == "/font" && colors_.size() > 1) {
            colors_.pop_back();
        }
    }

    bool readReference() {
        const auto end = rest_.starts_with('&') ? rest_.substr(0, LONGEST_REFERENCE).find(';') : std::string_view::npos;
        const auto character =
            end == std::string_view::npos ? std::nullopt : resolveReference(rest_.substr(1, end - 1));
        if (character) {
            append(*character);
            rest_.remove_prefix(end + 1);
        }
        return character.has_value();
    }

    void readText() {
        const std::string_view run = rest_.substr(0, rest_.find_first_of("<&", 1));
        rest_.remove_prefix(run.size());
        for (const RichCharacter& character : parsePlainText(run)) {
            const bool isWhite = std::ranges::count(WHITE_SPACE, character.code, [](char c) { return char32_t(c); });
            if (!condenseWhite_ || !isWhite) {
                append(character.code);
            } else if (text_.empty() || text_.back().code != ' ') {
                append(' ');
            }
        }
    }

    void append(char32_t code) { text_.push_back({code, colors_.back(), bold_}); }

    std::string_view rest_;
    bool condenseWhite_;
    RichText text_;
    /// One entry for the field's own colour, and one for each open font tag.
    std::vector<std::optional<std::uint32_t>> colors_{std::nullopt};
    bool bold_ = false;
};

} // namespace

std::string withLineFeeds(std::string_view text) {
    std::string fed;
    fed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            fed += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            fed += '\n';
        }
    }
    return fed;
}

RichText parsePlainText(std::string_view text) {
    RichText characters;
    for (const char32_t code : decodeUtf8(withLineFeeds(text))) {
        characters.push_back({code});
    }
    return characters;
}

RichText parseHtml(std::string_view html, bool condenseWhite) {
    return HtmlParser(html, condenseWhite).parse();
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char character : withLineFeeds(text)) {
        switch (character) {
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '&':
            html += "&amp;";
            break;
        case '\n':
            html += "<br>";
            break;
        default:
            html += character;
        }
    }
    return html;
}

} // namespace pelvorn
