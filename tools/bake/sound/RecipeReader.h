#pragma once

#include "bake/sound/Recipe.h"

#include <filesystem>

namespace pelvorn::bake {

/// Runs a Lua source, which may `require` modules from the `lib` folder beside it, and checks the sounds it returns.
/// Throws with the file and the reason.
std::vector<Recipe> readRecipes(const std::filesystem::path& source);

} // namespace pelvorn::bake
