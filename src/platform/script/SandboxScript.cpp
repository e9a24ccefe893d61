#include "platform/script/SandboxScript.h"

#include <cstdint>

// The build names the file, and rebuilds this when it changes.
asm(R"(.pushsection .rodata
.balign 16
pelvorn_sandbox_script: .incbin ")" PELVORN_SANDBOX_SCRIPT R"("
pelvorn_sandbox_script_end:
.balign 8
pelvorn_sandbox_script_size: .quad pelvorn_sandbox_script_end - pelvorn_sandbox_script
.popsection)");

extern "C" const char pelvorn_sandbox_script[];
extern "C" const std::uint64_t pelvorn_sandbox_script_size;

std::string_view pelvorn::sandboxScript() {
    return {pelvorn_sandbox_script, pelvorn_sandbox_script_size};
}
