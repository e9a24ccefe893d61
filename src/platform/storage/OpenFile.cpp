#include "platform/storage/OpenFile.h"

#include <unistd.h>

namespace pelvorn {

OpenFile::~OpenFile() {
    if (isOpen()) {
        close(descriptor_);
    }
}

} // namespace pelvorn
