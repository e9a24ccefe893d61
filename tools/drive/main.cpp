#include "app/DataFolder.h"
#include "app/Options.h"
#include "drive/Driver.h"
#include "drive/Scenario.h"
#include "platform/Log.h"
#include "platform/storage/ReadFile.h"
#include "platform/storage/ZipReader.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace pelvorn {

namespace {

/// The game reads the archive only once it has started, and passes over one that it cannot read, so it is judged here.
std::string archiveFault(const std::string& path) {
    FileContent content = readRegularFile(path, MAX_FILE_BYTES);
    if (content.fault != FileFault::None) {
        return fmt::format("\"{}\" {}", path, faultText(content.fault, MAX_FILE_BYTES));
    }
    if (!ZipReader::open(std::move(content.bytes))) {
        return fmt::format("\"{}\" is not a ZIP archive", path);
    }
    return {};
}

/// `scenarioWords` receives how many words at the end of the command line belong to the scenario, its file included.
void addDriverOptions(CLI::App& app, DriverOptions& options, std::size_t& scenarioWords) {
    constexpr const char* GROUP = "Driver";
    app.description("Runs the game on a virtual clock: pelvorn-drive [OPTIONS] SCENARIO.lua [ARG...]");
    app.add_option("--seed", options.settings.seed, "Seeds all randomness (default 1)")->type_name("N")->group(GROUP);
    app.add_option("--now", options.now, "The wall clock at launch")->type_name("EPOCH_MS")->group(GROUP);
    app.add_option("--pak", options.settings.overridePak, "An archive that is searched before the embedded one")
        ->type_name("FILE")
        ->check(CLI::Validator(archiveFault, "", "archive"))
        ->group(GROUP);
    app.add_flag("--window", options.window, "Draw and present every frame in a real window")->group(GROUP);

    app.prefix_command();
    app.callback([&] {
        const auto rest = app.remaining();
        if (!std::isfinite(options.now)) {
            throw CLI::ValidationError("--now", "not a time");
        }
        if (rest.empty()) {
            throw CLI::RequiredError("SCENARIO.lua");
        }
        if (rest.front().starts_with('-')) {
            throw CLI::ExtrasError({rest.front()});
        }
        scenarioWords = rest.size();
    });
}

[[noreturn]] void drive(DriverOptions options, std::span<const std::string> commandLine, std::size_t scriptIndex) {
    if (options.settings.dataDir.empty()) {
        // Static, so that `exit` removes it, whether it is called below or by the scenario.
        static const TemporaryFolder freshData;
        options.settings.dataDir = freshData.path();
    }
    // Static like the folder, so that it is let go only as the process exits, whichever way the scenario ends it.
    static const auto dataFolder = holdDataFolder(options.settings.dataDir);
    if (!dataFolder) {
        std::exit(EXIT_NO_DATA_FOLDER);
    }
    Driver driver(std::move(options));
    Scenario scenario(driver);
    const auto error = scenario.runFile(commandLine, scriptIndex);
    if (error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", *error);
    }
    // As if killed: the game is not shut down, so it cannot save anything on the way out.
    std::exit(error ? EXIT_FAILURE : driver.platform().exitCode().value_or(EXIT_SUCCESS));
}

} // namespace

} // namespace pelvorn

int main(int argc, char** argv) {
    using namespace pelvorn;
    try {
        DriverOptions options;
        std::size_t scenarioWords = 0;
        const auto addOptions = [&](CLI::App& app) { addDriverOptions(app, options, scenarioWords); };
        if (const auto exitCode = readOptions(argc, argv, options.settings, addOptions)) {
            return *exitCode;
        }
        const std::vector<std::string> commandLine(argv, argv + argc);
        drive(std::move(options), commandLine, commandLine.size() - scenarioWords);
    } catch (const std::exception& error) {
        warn("{}", error.what());
        return EXIT_FAILURE;
    }
}
