/*
 * Gives the label the theme's style through its base class, then sets and shows its text.
 */
#include "engine/console/COMMAND_ITEM.h"

#include "engine/console/ConsoleTheme.h"

namespace pelvorn {

COMMAND_ITEM::COMMAND_ITEM(std::string_view text) {
    static_cast<TextStyle&>(label) = console_theme::ITEM_TEXT;
    label.selectable = false;
    label.setText(text);
    addChild(label);
}

} // namespace pelvorn
