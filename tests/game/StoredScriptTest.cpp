/*
 * Compares a table of stored texts with what decodeStoredScript() makes of them, where nullopt
 * means that the text is refused.
 */
#include "game/scripts/StoredScript.h"

#include <gtest/gtest.h>

namespace pelvorn {

TEST(StoredScript, DecodesMarkUpAndRefusesWhatIsNotWellFormed) {
    // Only the capital closing P gives a line break; the other tags vanish. Entities are decoded
    // once, so an escaped ampersand before "lt;" does not turn into a sign.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"a = 1</P>b = 2", "a = 1\nb = 2"},
        {"<P ALIGN='left'><FONT\nSIZE='2'>a</FONT></p>b", "ab"},
        {"a &lt; b &gt; c > d &amp;lt; &quot;&#65;&#x20AC;", "a < b > c > d &lt; \"A€"},
        {"\n\n \tindented  \r\n\nnext", " \tindented\n\nnext"},
        {"\xEF\xBB\xBFx", "x"},
        {"", ""},
        {"a < b", std::nullopt},
        {"a <b", std::nullopt},
        {"a & b;", std::nullopt},
        {"a &nbsp; b", std::nullopt},
        {"a &#0; b", std::nullopt},
    };
    for (const auto& [stored, source] : cases) {
        EXPECT_EQ(decodeStoredScript(stored), source) << stored;
    }
}

} // namespace pelvorn
