#pragma once

#include "platform/stage/TextField.h"

namespace pelvorn {

/// One line of the console's completion list, as large as its text.
class COMMAND_ITEM : public DisplayContainer {
public:
    explicit COMMAND_ITEM(std::string_view text);

    TextField label;
};

} // namespace pelvorn
