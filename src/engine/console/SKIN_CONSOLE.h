#pragma once

#include "engine/console/COMMAND_ITEM.h"
#include "platform/stage/Shape.h"
#include "platform/stage/TextField.h"

#include <functional>

namespace pelvorn {

/// The console's view: a text area over an input line, sliding down from the top, with a completion list below.
class SKIN_CONSOLE : public DisplayContainer {
public:
    using SubmitCallback = std::function<void(const std::string& line)>;

    struct CompletionList : DisplayContainer {
        Shape bg_mc;
        Shape sel_mc;
        DisplayContainer container_mc;
    };

    /// The most bytes of HTML that the text area holds; beyond that the oldest lines go.
    static constexpr std::size_t MAX_AREA_BYTES = 32768;

    SKIN_CONSOLE();

    Shape background_mc;
    TextField text_area;
    Shape inputback_mc;
    TextField text_input;
    CompletionList list_mc;
    TextField& area_tf = text_area;
    TextField& input_tf = text_input;

    /// From `show` until `hide`.
    bool isShow = false;
    DisplayContainer* container = nullptr;
    double w = 640;
    double h = 200;
    SubmitCallback callback_submit;
    std::string title_str = "Console";
    /// Seconds per 100 units of the slide.
    double speedIn = 0.2;
    double speedOut = 0.2;
    double border_size = 8;
    double list_item_h = 22;
    /// The list's distance from the view's lower edge, and from the left one too.
    double list_y_offset = 10;
    double list_x_offset = 10;
    /// The selected item, or -1.
    int sel_id = -1;
    /// What the user last typed.
    std::string temp_str;

    /// Comes before anything else.
    void init(DisplayContainer& viewContainer, SubmitCallback onSubmit);

    void show();
    void hide();
    void toggle();
    void setWidth(double width) override;
    void setHeight(double height) override;
    void updatePosition();

    /// Shows with the next `clearArea`.
    void setTitle(std::string text) { title_str = std::move(text); }
    void clearArea();
    void addToArea(std::string_view text);
    /// Reports the change, as typing would.
    void clearInput();
    void submit();

    void clearList();
    void addItemToList(std::string_view text);
    void updateList();
    /// The selection goes round through the items and "none", and the input line shows it.
    void listDown() { moveSelection(1); }
    void listUp() { moveSelection(-1); }

private:
    bool isInContainer() const { return parent() && parent() == container; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    void slideTo(double targetY, double speed, std::function<void()> onArrival);
    void handleKey(KeyEvent& event);
    void moveSelection(int step);
    void dropOldestLines();

    std::vector<std::unique_ptr<COMMAND_ITEM>> items_;
    std::size_t areaBytes_ = 0;
    Connection keyListener_;
};

} // namespace pelvorn
