/*
 * Renders and encodes each recipe of a source into memory and starts writing only when the last
 * one has succeeded, so a failing recipe leaves no half-finished set behind.
 */
#include "bake/sound/BakeSounds.h"

#include "bake/Files.h"
#include "bake/sound/Encoders.h"
#include "bake/sound/Fields.h"
#include "bake/sound/RecipeReader.h"
#include "bake/sound/Synthesiser.h"

#include <map>

namespace pelvorn::bake {

void bakeSounds(const std::filesystem::path& source, const std::filesystem::path& outDir) {
    std::map<std::string, std::string> files;
    for (const Recipe& recipe : readRecipes(source)) {
        // Puts the file and the sound before an error from synthesis or encoding.
        within(source.string() + ": " + recipe.name, [&] {
            const Audio audio = synthesise(recipe);
            const bool isMusic = recipe.form == Form::Music;
            files[recipe.name + (isMusic ? ".ogg" : ".wav")] = isMusic ? encodeVorbis(audio) : encodeWave(audio);
        });
    }
    for (const auto& [name, bytes] : files) {
        writeFile(outDir / name, bytes);
    }
}

} // namespace pelvorn::bake
