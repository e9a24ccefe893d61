#pragma once

#include "platform/stage/DisplayObject.h"
#include "platform/stage/Revision.h"
#include "platform/stage/TextStyle.h"

#include <optional>
#include <tuple>

namespace pelvorn {

class TextLayout;

/// UTF-8 text in a box, 100 x 100 at first. It knows the tags <br>, <p>, <b> and <font color='#rrggbb'> and character
/// references, and drops other tags. Nothing is parsed or laid out until it is measured, read or drawn.
class TextField : public DisplayObject, public TextStyle {
public:
    /// The user can type into it while it has the keyboard focus.
    bool isInput = false;
    /// A click gives it the keyboard focus, and the mouse shows the text cursor over it.
    bool selectable = true;
    /// The characters that can be typed: single ones and ranges such as "a-z"; those after a "^" are refused.
    /// Empty allows all.
    std::string restriction;
    /// The user changed the text; setting it does not count.
    Signal<> onChange;

    TextField();
    ~TextField() override;

    /// Without mark-up; lines end in "\n".
    std::string text() const;
    void setText(std::string_view text);
    void appendText(std::string_view text);
    /// The HTML as it was set and appended.
    std::string htmlText() const;
    void setHtmlText(std::string_view html);
    void appendHtml(std::string_view html);

    /// These change the box; the letters keep their size.
    void setSize(double width, double height) { width_ = width, height_ = height; }
    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }
    double textWidth() const;
    double textHeight() const;

    int numLines() const;
    /// The first line shown, from 1.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line) { scrollV_ = line; }
    /// Keeps the last line in view, without laying the text out.
    void scrollToEnd();

    /// What typed text and editing keys do to an input field; the stage calls these.
    void type(std::string_view typed);
    void edit(int keyCode);

    Rectangle bounds() const override;
    void paint(const Painter& painter) const override;
    std::uint64_t revision() const override;
    const MemberTable& members() const override;

private:
    /// The text's version, its style and the width of the box.
    using LayoutState = std::tuple<std::uint64_t, TextStyle, double>;
    /// The layout's revision, the height of the box, the scroll position and the caret.
    using PictureState = std::tuple<std::uint64_t, double, int, std::optional<std::size_t>>;

    const TextLayout& layout() const;
    void setSource(std::string_view source, bool isHtml);
    void replace(std::size_t first, std::size_t count, std::u32string_view inserted);
    std::size_t caret() const;
    std::optional<std::size_t> visibleCaret() const;

    std::string source_;
    bool isHtml_ = false;
    std::uint64_t version_ = 0;
    double width_ = 100;
    double height_ = 100;
    int scrollV_ = 1;
    /// In characters; anything past the end stands for the end.
    std::size_t caret_ = std::string::npos;
    RevisionOf<LayoutState> layoutRevision_;
    RevisionOf<PictureState> pictureRevision_;
    mutable std::uint64_t laidOut_ = 0;
    mutable std::unique_ptr<TextLayout> layout_;
    Connection wheel_;
};

} // namespace pelvorn
