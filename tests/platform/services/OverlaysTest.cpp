#include "platform/Assets.h"
#include "platform/EmbeddedFile.h"
#include "platform/services/local/ClipboardShare.h"
#include "platform/services/overlays/AdCard.h"
#include "platform/services/overlays/ListScreen.h"
#include "platform/services/overlays/Notice.h"
#include "platform/services/overlays/NoticeBoard.h"
#include "platform/stage/Bitmap.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <regex>

namespace pelvorn {
namespace {

constexpr const char* PREFIX = "service_";

/// The languages of the phrasebook, and every key of its English words, as the assets hold them.
struct Words {
    std::vector<std::string> languages;
    std::vector<std::string> keys;
};

Words wordsOfTheAssets() {
    Words words;
    const std::regex language{"service_(.+)_leaderboard"};
    const std::string english = std::string(PREFIX) + "en_";
    for (const EmbeddedFile& file : embeddedFiles()) {
        const std::string name{file.name};
        if (std::smatch match; std::regex_match(name, match, language)) {
            words.languages.push_back(match[1]);
        }
        if (name.starts_with(english)) {
            words.keys.push_back(name.substr(english.size()));
        }
    }
    return words;
}

const std::vector<ListScreen::Row> SCORES{{"1", "Player", "2025-01-01", "99999", "you"},
                                          {"2", "Player", "2025-01-01", "1234", "you"}};
const std::vector<ListScreen::Row> SAVES{{"1", "Pelvorn_save000", "2025-01-01", "", "", "load"},
                                         {"+", "", "", "", "new_save"}};
/// The longest phrase, in a column far too narrow for it on one line.
const std::vector<ListScreen::Row> CRAMMED{{"1", "", "2025-01-01", "1234", "no_scores_record"}};
constexpr double NAME_SIZE = 21;
/// A notice at the top of an 800 x 480 stage, and in the narrowest places that the pages leave it there: beside the
/// pause page's language ring, and beside the HUD's kill counter.
const std::vector<Rectangle> NOTICE_PLACES{
    Notice::atTheTop({-400, -240, 800, 480}), {-386, 20, 236, 64}, {144, -184, 242, 55}};

class OverlaysTest : public testing::Test, public TestPlatform {
protected:
    Stage& stage = platform().stage();
    Phrasebook phrases{platform().assets()};

    /// The overlay's figures alone, as the stage shows them.
    PixelBuffer figuresOf(const DisplayContainer& overlay) const {
        std::vector<DisplayObject*> lettering;
        for (DisplayObject* child : overlay.children()) {
            if (dynamic_cast<Shape*>(child) == nullptr && child->visible) {
                lettering.push_back(child);
                child->visible = false;
            }
        }
        PixelBuffer figures(stage.stageWidth(), stage.stageHeight());
        figures.draw(overlay, overlay.matrix());
        for (DisplayObject* child : lettering) {
            child->visible = true;
        }
        return figures;
    }

    /// Each phrase stands wholly on one colour of what lies under it, so that it is neither cut by the edge of its
    /// plate nor runs into a round end, a button or the next column.
    void expectPhrasesStandClear(const DisplayContainer& overlay, const std::string& what) const {
        const PixelBuffer figures = figuresOf(overlay);
        int count = 0;
        for (const DisplayObject* child : overlay.children()) {
            if (dynamic_cast<const Bitmap*>(child) == nullptr) {
                continue;
            }
            ++count;
            const Rectangle shown = child->matrix().concat(overlay.matrix()).boundsOf(child->bounds());
            const int left = static_cast<int>(std::round(shown.x));
            const int top = static_cast<int>(std::round(shown.y));
            const int right = static_cast<int>(std::round(shown.right()));
            const int bottom = static_cast<int>(std::round(shown.bottom()));
            ASSERT_TRUE(left >= 0 && top >= 0 && right <= figures.width() && bottom <= figures.height())
                << what << ": phrase " << count << " leaves the stage";
            const Pixel ground = figures.pixel(left, top);
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    ASSERT_EQ(figures.pixel(x, y), ground)
                        << what << ": phrase " << count << " from x " << left << " to " << right
                        << " leaves its ground at " << x << ", " << y;
                }
            }
        }
        EXPECT_GT(count, 0) << what;
    }
};

TEST_F(OverlaysTest, EveryPhraseFitsItsPlaceInEveryLanguage) {
    const Words words = wordsOfTheAssets();
    ASSERT_EQ(words.languages.size(), 17U);
    ASSERT_GE(words.keys.size(), 18U);
    for (const std::string& language : words.languages) {
        phrases.setLanguage(language);
        expectPhrasesStandClear(ListScreen(stage, phrases, "leaderboard", {}, "no_scores_record"),
                                language + " empty leaderboard");
        expectPhrasesStandClear(ListScreen(stage, phrases, "leaderboards", {}, "no_scores"),
                                language + " no leaderboards");
        expectPhrasesStandClear(ListScreen(stage, phrases, "leaderboard", SCORES, ""), language + " leaderboard");
        expectPhrasesStandClear(ListScreen(stage, phrases, "saved_games", SAVES, ""), language + " saved games");
        expectPhrasesStandClear(ListScreen(stage, phrases, "leaderboard", CRAMMED, ""), language + " crammed");
        expectPhrasesStandClear(AdCard(stage, phrases, [] {}), language + " advertisement");
        for (const std::string& key : words.keys) {
            for (const Rectangle& place : NOTICE_PLACES) {
                expectPhrasesStandClear(Notice(stage, phrases, key, place), language + " notice " + key);
            }
        }
    }
}

TEST_F(OverlaysTest, APhraseTooLongForOneLineIsBrokenInTwoRatherThanShrunkPastReading) {
    const auto scalesOf = [](const DisplayContainer& overlay) {
        std::vector<double> scales;
        for (const DisplayObject* child : overlay.children()) {
            if (dynamic_cast<const Bitmap*>(child) != nullptr) {
                scales.push_back(child->scaleY);
            }
        }
        return scales;
    };
    const double asked = NAME_SIZE / Phrasebook::LETTERED_SIZE;
    for (const char* language : {"fr", "ja", "de"}) {
        phrases.setLanguage(language);
        const auto scales = scalesOf(ListScreen(stage, phrases, "leaderboard", CRAMMED, ""));
        ASSERT_EQ(scales.size(), 3U) << "the title, the crammed name and the footer";
        const auto oneLine = phrases.lettered("no_scores_record");
        const auto twoLines = phrases.lettered("no_scores_record", Phrasebook::Lines::Two);
        ASSERT_TRUE(twoLines) << language;
        EXPECT_LT(220.0 / oneLine->width(), 0.6 * asked) << language << ": too small to read on one line";
        EXPECT_GE(scales[1], 0.6 * asked) << language;
        EXPECT_DOUBLE_EQ(scales[1], std::min({asked, 220.0 / twoLines->width(), 44.0 / twoLines->height()}))
            << language;

        const auto fitting = scalesOf(ListScreen(stage, phrases, "leaderboard", SCORES, ""));
        EXPECT_EQ(fitting[1], asked) << language << ": a phrase that fits keeps its line and its size";
    }
    phrases.setLanguage("de");
    EXPECT_EQ(phrases.lettered("load", Phrasebook::Lines::Two), nullptr) << "one word does not break";
}

TEST_F(OverlaysTest, TheShareSheetsReleaseTakesAwayOnlyItsOwnNotice) {
    NoticeBoard& notices = platform().notices();
    ClipboardShare sheet(platform());
    const auto shown = [&](const std::string& word) {
        const auto notice = shapeOf(*platform().assets().picture("service_en_" + word));
        return std::ranges::count(shownShapes(stage), notice);
    };
    sheet.share("subject", "text");
    ASSERT_EQ(shown("copied"), 1);
    sheet.release();
    EXPECT_EQ(shown("copied"), 0);

    for (const char* other : {"save_failed", "link_failed"}) {
        sheet.share("subject", "text");
        notices.show(other);
        sheet.release();
        EXPECT_EQ(shown(other), 1) << other << " took the place of the share's notice, and stays";
        notices.clear();
    }
}

/// A piece of an overlay's lettering: a label, or a phrase of the phrasebook.
struct Lettering {
    DisplayObject* piece;
    /// Where it stands in the overlay.
    Rectangle shown;
    /// A label's text, or "(phrase)".
    std::string text;
};

/// The lettering whose middle lies in the band, in the overlay's order.
std::vector<Lettering> letteringIn(const DisplayContainer& overlay, const Rectangle& band) {
    std::vector<Lettering> found;
    for (DisplayObject* child : overlay.children()) {
        const Rectangle shown = child->matrix().boundsOf(child->bounds());
        const double middle = shown.y + shown.height / 2;
        if (dynamic_cast<const Shape*>(child) != nullptr || middle < band.y || middle >= band.bottom()) {
            continue;
        }
        const auto* label = dynamic_cast<const TextField*>(child);
        found.push_back({child, shown, label ? label->text() : "(phrase)"});
    }
    return found;
}

/// The centres of an overlay's lettering, from left to right.
std::vector<std::string> fromTheLeft(const DisplayContainer& overlay, const Rectangle& band) {
    std::vector<std::pair<double, std::string>> centres;
    for (const auto& [piece, shown, text] : letteringIn(overlay, band)) {
        centres.emplace_back(shown.x + shown.width / 2, text);
    }
    std::ranges::sort(centres);
    std::vector<std::string> order;
    for (const auto& [centre, text] : centres) {
        order.push_back(text);
    }
    return order;
}

/// From the left to the right edge of the ink that each piece of lettering in the band leaves, in stage pixels, by its
/// text. Where a piece is set in its box shows only in its ink, since the boxes themselves are mirrored.
std::map<std::string, std::pair<int, int>> inkOf(DisplayContainer& overlay, const Rectangle& band) {
    std::map<std::string, std::pair<int, int>> spans;
    const auto children = overlay.children();
    for (const auto& [piece, shown, text] : letteringIn(overlay, band)) {
        std::vector<bool> wasVisible;
        for (DisplayObject* child : children) {
            wasVisible.push_back(child->visible);
            child->visible = child == piece;
        }
        PixelBuffer ink(overlay.stage()->stageWidth(), overlay.stage()->stageHeight());
        ink.draw(overlay, overlay.matrix());
        for (std::size_t i = 0; i < children.size(); ++i) {
            children[i]->visible = wasVisible[i];
        }
        std::pair<int, int> span{ink.width(), 0};
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if ((ink.pixel(x, y) >> 24) != 0) {
                    span = {std::min(span.first, x), std::max(span.second, x + 1)};
                }
            }
        }
        spans[text] = span;
    }
    return spans;
}

TEST_F(OverlaysTest, AScreenInALanguageThatRunsFromTheRightIsMirrored) {
    const std::vector<ListScreen::Row> row{{"1", "", "2025-01-01", "99999", "you"}};
    // The first row of a card with the room of three stands 48 to 4 points above its middle.
    const Rectangle firstRow{-400, -48, 800, 44};
    phrases.setLanguage("en");
    ListScreen english(stage, phrases, "leaderboard", row, "");
    EXPECT_THAT(fromTheLeft(english, firstRow), testing::ElementsAre("1", "(phrase)", "2025-01-01", "99999"));

    phrases.setLanguage("ar");
    ListScreen arabic(stage, phrases, "leaderboard", row, "");
    EXPECT_THAT(fromTheLeft(arabic, firstRow), testing::ElementsAre("99999", "2025-01-01", "(phrase)", "1"));

    // Each piece keeps to the other side of its box: the name beside its rank, the date beside the score.
    const auto englishInk = inkOf(english, firstRow);
    const auto arabicInk = inkOf(arabic, firstRow);
    const int width = stage.stageWidth();
    // A label's text keeps a few pixels from the edges of its box, not quite evenly.
    constexpr int SLACK = 4;
    for (const char* label : {"1", "2025-01-01", "99999"}) {
        EXPECT_NEAR(arabicInk.at(label).first, width - englishInk.at(label).second, SLACK) << label;
        EXPECT_NEAR(arabicInk.at(label).second, width - englishInk.at(label).first, SLACK) << label;
    }
    EXPECT_NEAR(arabicInk.at("(phrase)").second, width - englishInk.at("(phrase)").first, SLACK) << "the name";

    PixelBuffer mirrored(stage.stageWidth(), stage.stageHeight());
    mirrored.draw(figuresOf(english), Matrix().scale(-1, 1).translate(stage.stageWidth(), 0));
    EXPECT_TRUE(std::ranges::equal(mirrored.pixels(), figuresOf(arabic).pixels()))
        << "the figures are mirrored: plates, badges and close button";
}

} // namespace
} // namespace pelvorn
