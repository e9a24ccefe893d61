/*
 * Fills the settings from the command line and from a config file named on it. readOptions
 * registers the options with a CLI11 parser, whose callbacks check a text before they store it, so
 * a refused value leaves its field as it was. The lines of the config file go through the same
 * options and so through the same checks, but give way to the command line. Errors travel as
 * exceptions up to readOptions, which turns them into one warning and an exit code.
 */
#include "Options.h"

#include "ConfigFile.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/stage/Utf8.h"
#include "platform/storage/ReadFile.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

namespace pelvorn {

namespace {

constexpr int MIN_WIDTH = 800;
constexpr int MIN_HEIGHT = 480;
constexpr int MAX_WIDTH = 8192;
constexpr double MIN_DPI = 1;
constexpr double MAX_DPI = 10000;
// fileFaultText states this limit in words, so the two have to change together.
constexpr std::uintmax_t MAX_CONFIG_BYTES = std::uintmax_t{1} << 20;

/// The XDG rules ignore a relative path.
std::optional<std::filesystem::path> folderFromEnvironment(const char* variable) {
    // An unset variable gives null, and an empty one has its terminator at index 0, so both count
    // as absent.
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional(std::filesystem::path(value)) : std::nullopt;
}

// With XDG_DATA_HOME=/d this is /d; with only HOME=/h it is /h/.local/share. Without either, the
// path is relative to the current folder.
std::filesystem::path userDataFolder() {
    if (const auto data = folderFromEnvironment("XDG_DATA_HOME")) {
        return *data;
    }
    return folderFromEnvironment("HOME").value_or(".") / ".local/share";
}

/// 0 for anything but a whole number.
int sideLength(std::string_view text) {
    int length = 0;
    const char* end = text.data() + text.size();
    // Reaching the end is not enough to prove success: an empty text or a number too large for an
    // int gets there as well. from_chars then leaves length alone, so the result is still 0.
    return std::from_chars(text.data(), end, length).ptr == end ? length : 0;
}

void setSize(Settings& settings, std::string_view text) {
    const auto cross = text.find('x');
    const int width = sideLength(text.substr(0, cross));
    // Only the first x divides the text. "1280x720x2" leaves "720x2" for the height, which gives 0
    // and is refused below, as is a text without an x.
    const int height = cross == std::string_view::npos ? 0 : sideLength(text.substr(cross + 1));
    // The height has no maximum of its own: being less than the width, it stays below MAX_WIDTH
    // too. 800x480 passes, 800x800 does not.
    if (width < MIN_WIDTH || width > MAX_WIDTH || height < MIN_HEIGHT || height >= width) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a landscape WxH from {}x{} up to {} wide", text,
                                                         MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH));
    }
    settings.stageWidth = width;
    settings.stageHeight = height;
}

void setDpi(Settings& settings, std::string_view text) {
    const double dpi = parseNumber(text).value_or(0);
    // Written as a negation so that NaN, for which both comparisons are false, is refused. The 0
    // for an unreadable text lies below MIN_DPI and fails as well.
    if (!(dpi >= MIN_DPI && dpi <= MAX_DPI)) {
        throw CLI::ValidationError("--dpi",
                                   fmt::format("\"{}\" is not a number from {} to {}", text, MIN_DPI, MAX_DPI));
    }
    settings.dpi = dpi;
}

void setDataDir(Settings& settings, std::string_view text) {
    if (text.empty()) {
        throw CLI::ValidationError("--data-dir", "the folder's name is empty");
    }
    settings.dataDir = text;
}

void setServices(Settings& settings, std::string_view text) {
    if (text != "local" && text != "none") {
        throw CLI::ValidationError("--services", fmt::format("\"{}\" is neither local nor none", text));
    }
    settings.services = text == "local";
}

void addGameOptions(CLI::App& app, Settings& settings) {
    const auto add = [&](const char* name, const char* form, void (*set)(Settings&, std::string_view),
                         const std::string& help) {
        // The callback runs during parsing, long after this call has returned. It therefore copies
        // the pointer in set, and refers to settings, which must outlive the parser's work.
        app.add_option_function<std::string>(
               name, [&settings, set](const std::string& text) { set(settings, text); }, help)
            ->type_name(form);
    };
    // The help text shows the size that settings holds now, so the defaults must be in place
    // before the options are added.
    add("--size", "WxH", setSize,
        fmt::format("The stage in pixels: landscape, at least {}x{} (default {}x{})", MIN_WIDTH, MIN_HEIGHT,
                    settings.stageWidth, settings.stageHeight));
    app.add_flag("--fullscreen", settings.fullscreen, "Fill the display, at the display's size");
    add("--dpi", "N", setDpi, "Stage pixels per inch, which place the touch zones");
    add("--data-dir", "DIR", setDataDir, "Where progress is kept");
    add("--services", "local|none", setServices, "Leaderboard, cloud save, ads, push and sharing (default local)");
    app.add_flag("--verbose", settings.verbose, "Write the trace log to stderr");
}

void addDeploymentOptions(CLI::App& app, Deployment& deployment) {
    const auto add = [&](const char* name, std::string& value, const char* help) {
        // These options write straight into the string they are bound to. capture_default_str
        // takes the present value for the help text, so the deployment needs its defaults
        // beforehand.
        app.add_option(name, value, help)->capture_default_str()->group("Deployment");
    };
    add("--store-address", deployment.storeAddress, "The game's store page (https)");
    add("--facebook-address", deployment.facebookAddress, "The first social page (https)");
    add("--twitter-address", deployment.twitterAddress, "The second social page (https)");
    add("--support-email", deployment.supportEmail, "Where the e-mail button writes to");
    add("--leaderboard-id", deployment.ANDROID_LEADERBOARD_ID, "The leaderboard of kill records");
    add("--interstitial-ad-id", deployment.ADMOB_INTER_VIDEO_AD_ID, "The ad unit shown between runs");
    add("--rewarded-ad-id", deployment.ADMOB_REWARDED_VIDEO_AD_ID, "The ad unit that pays coins");
    add("--push-app-id", deployment.ONESIGNAL_APP_ID, "The game at the push service");
    add("--push-project-number", deployment.GCM_PROJECT_NUMBER, "The sender of push notifications");
}

std::string_view fileFaultText(FileFault fault) {
    switch (fault) {
    case FileFault::Missing:
        return "does not exist";
    case FileFault::Folder:
        return "is a folder";
    case FileFault::NotRegular:
        return "is not a regular file";
    case FileFault::TooLarge:
        return "is larger than 1 MB";
    default:
        return "cannot be read";
    }
}

std::string readConfigText(const std::string& path) {
    FileContent content = readRegularFile(path, MAX_CONFIG_BYTES);
    if (content.fault != FileFault::None) {
        // A file error is reported as it stands, without the name of the file appended once more.
        throw CLI::FileError(fmt::format("--config: \"{}\" {}", path, fileFaultText(content.fault)),
                             CLI::ExitCodes::FileError);
    }
    // Copied into a string because content ends with this function.
    return std::string(asText(content.bytes));
}

/// Gives the option one value from the file, unless the command line already gave it one before the file. The results
/// are cleared again, so that a later value on the command line is all that the option sees after it.
void applyConfigEntry(CLI::App& app, const ConfigEntry& entry) {
    if (!entry.fault.empty()) {
        throw std::runtime_error(entry.fault);
    }
    // Names in the file are long option names without their dashes: "size" finds --size. An empty
    // name, as in "= 5", skips the lookup and is refused like an unknown one.
    CLI::Option* option = entry.name.empty() ? nullptr : app.get_option_no_throw("--" + entry.name);
    if (!option) {
        throw std::runtime_error(fmt::format("there is no option named {}", entry.name));
    }
    // This also stops a file from naming another one, since --config is registered as not
    // configurable.
    if (!option->get_configurable()) {
        throw std::runtime_error(fmt::format("{}: This option is not allowed in a configuration file", entry.name));
    }
    if (entry.isList) {
        throw std::runtime_error(fmt::format("{} takes one value, not a list", entry.name));
    }
    // Results from the file are cleared below, so a count above 0 means the command line. When the
    // file itself repeats a name, each line is applied and the last one stays.
    if (option->count() > 0) {
        return;
    }
    option->add_result(entry.value);
    option->run_callback();
    option->clear();
}

/// A line of the config file that no option takes; the text names the file and the line.
class ConfigLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is opened once and read whole as soon as the option is read, so that nothing read later stands between.
void applyConfigFile(CLI::App& app, const std::string& path) {
    if (path.empty()) {
        return; // no file at all
    }
    // The text may be gone before the first round, so the entries must own their strings and not
    // view it.
    for (const ConfigEntry& entry : parseConfig(readConfigText(path))) {
        try {
            applyConfigEntry(app, entry);
        } catch (const std::exception& error) {
            throw ConfigLineError(fmt::format("{} (with --config {}, line {})", error.what(), path, entry.line));
        }
    }
}

/// The message quotes whatever the user wrote, which may hold line breaks, terminal controls or bytes that are not
/// UTF-8.
int reject(std::string_view message) {
    warn("{}", asOneLine(message));
    return EXIT_BAD_OPTIONS;
}

} // namespace

Settings desktopDefaults() {
    Settings settings;
    settings.dataDir = userDataFolder() / "pelvorn";
    settings.seed = std::random_device()();
    return settings;
}

// Gives nothing when the game can go on, or else the exit code to end with. The settings may
// already be partly changed when an error is found.
std::optional<int> readOptions(int argc, const char* const* argv, Settings& settings,
                               const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app("Pelvorn, a touch arcade shooter.");
    // Must come before the options are added, since each takes over the defaults at its creation.
    // A repeated option then counts with its last value: --size 800x480 --size 1280x720 gives
    // 1280x720.
    app.option_defaults()->take_last();
    addGameOptions(app, settings);
    // trigger_on_parse applies the file at the moment --config is read, while ordinary options run
    // their callbacks after the whole command line. A value given there is thus stored after the
    // file's.
    const auto* config = app.add_option_function<std::string>(
                                "--config", [&app](const std::string& path) { applyConfigFile(app, path); },
                                "A file of further options, one \"name = value\" a line")
                             ->type_name("FILE")
                             ->configurable(false)
                             ->trigger_on_parse();
    addDeploymentOptions(app, settings.deployment);
    // An empty function is allowed. Options added here exist before parsing, so the config file
    // can set them as well.
    if (addOptions) {
        addOptions(app);
    }

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // A request for help is thrown as a CLI::Success, itself a std::exception, so this handler
        // has to stand before the general one.
        return app.exit(request);
    } catch (const std::exception& error) {
        const auto& files = config->results();
        // These two kinds of error already name the file. To any other error the file's name is
        // added if --config was given.
        const bool located =
            dynamic_cast<const CLI::FileError*>(&error) || dynamic_cast<const ConfigLineError*>(&error);
        const bool unnamed = !files.empty() && !located;
        return reject(unnamed ? fmt::format("{} (with --config {})", error.what(), files.back()) : error.what());
    }
}

} // namespace pelvorn
