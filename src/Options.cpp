#include "Options.h"

#include "platform/Log.h"
#include "platform/Numbers.h"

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

/// The XDG rules ignore a relative path.
std::optional<std::filesystem::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional(std::filesystem::path(value)) : std::nullopt;
}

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
    return std::from_chars(text.data(), end, length).ptr == end ? length : 0;
}

void setSize(Settings& settings, std::string_view text) {
    const auto cross = text.find('x');
    const int width = sideLength(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : sideLength(text.substr(cross + 1));
    if (width < MIN_WIDTH || width > MAX_WIDTH || height < MIN_HEIGHT || height >= width) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a landscape WxH from {}x{} up to {} wide", text,
                                                         MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH));
    }
    settings.stageWidth = width;
    settings.stageHeight = height;
}

void setDpi(Settings& settings, std::string_view text) {
    const double dpi = parseNumber(text).value_or(0);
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
        app.add_option_function<std::string>(
               name, [&settings, set](const std::string& text) { set(settings, text); }, help)
            ->type_name(form);
    };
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

/// The message quotes whatever the user wrote, which may hold line breaks or terminal controls.
int reject(std::string message) {
    std::ranges::replace_if(
        message, [](unsigned char letter) { return std::iscntrl(letter) != 0; }, ' ');
    warn("{}", message);
    return EXIT_BAD_OPTIONS;
}

} // namespace

Settings desktopDefaults() {
    Settings settings;
    settings.dataDir = userDataFolder() / "pelvorn";
    settings.seed = std::random_device()();
    return settings;
}

std::optional<int> readOptions(int argc, const char* const* argv, Settings& settings,
                               const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app("Pelvorn, a touch arcade shooter.");
    app.option_defaults()->take_last();
    addGameOptions(app, settings);
    const auto* config =
        app.set_config("--config", "", "A file of further options, one \"name = value\" a line")->type_name("FILE");
    app.allow_config_extras(CLI::config_extras_mode::error);
    addDeploymentOptions(app, settings.deployment);
    if (addOptions) {
        addOptions(app);
    }

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        const auto& files = config->results();
        const bool unnamed = !files.empty() && !dynamic_cast<const CLI::FileError*>(&error);
        return reject(unnamed ? fmt::format("{} (with --config {})", error.what(), files.back()) : error.what());
    }
}

} // namespace pelvorn
