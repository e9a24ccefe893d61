/*
 * Offers the bakers as four subcommands: picture, sheet, sound and archive. Each one binds its
 * options to a shared Arguments object and registers a callback. CLI11 calls the chosen callback
 * while it parses, so the baking happens inside CLI11_PARSE, and its errors travel up to main.
 */
#include "bake/Archive.h"
#include "bake/ContactSheet.h"
#include "bake/Files.h"
#include "bake/Pictures.h"
#include "bake/sound/BakeSounds.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace pelvorn::bake;

// CLI11 keeps references to these fields and fills them in before a callback runs. The subcommands
// can share them because one run takes exactly one subcommand.
struct Arguments {
    std::string source;
    std::string output;
    std::string assets = PELVORN_ASSETS_DIR;
    std::string menu;
    std::vector<std::string> atlasFolders;
    SheetOptions sheet;
};

CLI::App* addCommand(CLI::App& app, Arguments& arguments, const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    // Names without dashes are positional, so the order of these two calls is the order on the
    // command line.
    command->add_option("source", arguments.source)->required();
    command->add_option("output", arguments.output)->required();
    return command;
}

CLI::App* addPictureCommand(CLI::App& app, Arguments& arguments, const char* name, const char* description) {
    CLI::App* command = addCommand(app, arguments, name, description);
    command->add_option("--assets", arguments.assets, "The folder with the drawing library")->capture_default_str();
    command->add_option("--menu", arguments.menu, "Where the worlds leave their cards and portraits");
    return command;
}

void addCommands(CLI::App& app, Arguments& args) {
    // The callbacks run after this function has returned; they refer to the Arguments in run,
    // which outlives the parsing.
    addPictureCommand(app, args, "picture", "Bakes a picture source into a folder")->callback([&] {
        bakePictures(args.source, args.output, {args.assets, args.menu});
    });

    CLI::App* sheet = addPictureCommand(app, args, "sheet", "Writes a picture source's contact sheet as PNG");
    sheet->add_option("--zoom", args.sheet.zoom, "Enlargement")->check(CLI::Range(1, 16));
    sheet->add_option("--width", args.sheet.width, "Where rows wrap, in pixels")->capture_default_str();
    sheet->add_option("--background", args.sheet.background, "0xRRGGBB");
    sheet->add_option("--only", args.sheet.only, "Parts of the names to show")->delimiter(',');
    // Only draws the source, without baking it, so no atlas or menu picture is written.
    sheet->callback([&] {
        const Pictures pictures = drawPictures(args.source, {args.assets, args.menu});
        writeFile(args.output, drawContactSheet(pictures, args.sheet).toPng());
    });

    addCommand(app, args, "sound", "Bakes a sound source into a folder")->callback([&] {
        bakeSounds(args.source, args.output);
    });

    CLI::App* archive = addCommand(app, args, "archive", "Packs a folder of scripts and the atlas descriptions");
    archive->add_option("atlases", args.atlasFolders, "Folders of baked atlases");
    archive->callback([&] {
        // Takes the output before the source, unlike the other bakers.
        bakeArchive(args.output, args.source, {args.atlasFolders.begin(), args.atlasFolders.end()});
    });
}

int run(int argc, char** argv) {
    CLI::App app("Turns Pelvorn's text sources into pictures, sounds and the archive.", "pelvorn-bake");
    Arguments arguments;
    app.require_subcommand(1);
    addCommands(app, arguments);
    // Returns from run by itself on bad arguments and on --help, with CLI11's exit code. Other
    // exceptions pass through to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "pelvorn-bake: " << error.what() << '\n';
        return 1;
    }
}
