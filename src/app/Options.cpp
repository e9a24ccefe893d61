#include "app/Options.h"

#include "app/ConfigFile.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/stage/Utf8.h"
#include "platform/storage/ReadFile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <random>

namespace pelvorn {

namespace {

constexpr int MIN_WIDTH = 800;
constexpr int MIN_HEIGHT = 480;
constexpr int MAX_WIDTH = 8192;
constexpr double MIN_DPI = 1;
/// The up zone lies above the line an inch over the stage's lower edge (at most two thirds down): an inch as high as
/// the lowest stage would leave it nothing. The other zones keep their share of the stage at any dpi.
constexpr double DPI_LIMIT = MIN_HEIGHT;
constexpr std::size_t MAX_CONFIG_BYTES = 1 * MEGABYTE;
static_assert(MAX_CONFIG_BYTES % MEGABYTE == 0, "the complaint names the limit in whole megabytes");
constexpr std::string_view HTTPS = "https://";
/// What may stand on either side of the @ of a mail link's address without an escape, which the link does not make.
constexpr std::string_view MAIL_MARKS = "!$'*+-._~";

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
    const auto cross = text.find_first_of("xX");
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
    if (!(dpi >= MIN_DPI && dpi < DPI_LIMIT)) {
        throw CLI::ValidationError("--dpi",
                                   fmt::format("\"{}\" is not a number from {} to below {}", text, MIN_DPI, DPI_LIMIT));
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

bool isFlag(const CLI::Option& option) {
    return option.get_expected_max() == 0;
}

/// Which words a flag takes, "true" and "false" among them.
std::string flagValueFault(const std::string& text) {
    bool value = false;
    if (!CLI::detail::lexical_cast(text, value)) {
        return fmt::format("\"{}\" is not true, false, yes, no, on, off, 1 or 0", text);
    }
    return {};
}

/// No setting of the game needs a control byte, and a path with one could be shown to the player only mangled.
std::string controlByteInValue(const std::string& text) {
    if (auto fault = controlByteFault(text); !fault.empty()) {
        return "the value " + fault;
    }
    return {};
}

/// The checks that every value of the game's options passes, whether it comes from the command line or the file.
void checkEveryValue(CLI::App& app) {
    const CLI::Validator noControlByte(controlByteInValue, "", "no control byte");
    const CLI::Validator flagValue(flagValueFault, "", "flag value");
    for (CLI::Option* option : app.get_options()) {
        option->check(noControlByte);
        if (isFlag(*option)) {
            option->check(flagValue);
        }
    }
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
    add("--dpi", "N", setDpi,
        fmt::format("Stage pixels per inch, which place the touch zones: from {} to below {}", MIN_DPI, DPI_LIMIT));
    add("--data-dir", "DIR", setDataDir, "Where progress is kept");
    add("--services", "local|none", setServices, "Leaderboard, cloud save, ads, push and sharing (default local)");
    app.add_flag("--verbose", settings.verbose, "Write the trace log to stderr");
}

/// Neither a blank nor a control byte: an address holds them only escaped.
bool isAddressByte(char byte) {
    constexpr char DELETE = 0x7F;
    return static_cast<unsigned char>(byte) > ' ' && byte != DELETE;
}

/// What of an address's authority names the host: without the user before an @ and the port after a colon. An IPv6
/// host stands in brackets, colons and all.
std::string_view hostOf(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        const auto closing = authority.find(']');
        return closing == std::string_view::npos ? std::string_view() : authority.substr(0, closing + 1);
    }
    return authority.substr(0, authority.find(':'));
}

/// The link opener hands an https address on as it stands, so it must name a host and hold no blank.
std::string httpsAddressFault(const std::string& text) {
    const std::string_view address = text;
    const auto rest = address.starts_with(HTTPS) ? address.substr(HTTPS.size()) : std::string_view();
    const auto host = hostOf(rest.substr(0, rest.find_first_of("/?#")));
    if (host.empty() || !std::ranges::all_of(address, isAddressByte)) {
        return fmt::format("\"{}\" is not an https address such as https://example.org/pelvorn", text);
    }
    return {};
}

bool isMailPart(std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char byte) {
        return std::isalnum(static_cast<unsigned char>(byte)) || MAIL_MARKS.find(byte) != std::string_view::npos;
    });
}

/// The e-mail button writes to "mailto:" and the address, which must therefore stand for one address and nothing more.
std::string mailAddressFault(const std::string& text) {
    const auto at = text.find('@');
    const std::string_view address = text;
    if (at == std::string::npos || !isMailPart(address.substr(0, at)) || !isMailPart(address.substr(at + 1))) {
        return fmt::format("\"{}\" is not an e-mail address such as support@example.org", text);
    }
    return {};
}

void addDeploymentOptions(CLI::App& app, Deployment& deployment) {
    const auto add = [&](const char* name, std::string& value, const char* help) {
        return app.add_option(name, value, help)->capture_default_str()->group("Deployment");
    };
    const CLI::Validator httpsAddress(httpsAddressFault, "", "https address");
    add("--store-address", deployment.storeAddress, "The game's store page (https)")->check(httpsAddress);
    add("--facebook-address", deployment.facebookAddress, "The first social page (https)")->check(httpsAddress);
    add("--twitter-address", deployment.twitterAddress, "The second social page (https)")->check(httpsAddress);
    add("--support-email", deployment.supportEmail, "Where the e-mail button writes to")
        ->check(CLI::Validator(mailAddressFault, "", "e-mail address"));
    add("--leaderboard-id", deployment.ANDROID_LEADERBOARD_ID, "The leaderboard of kill records");
    add("--interstitial-ad-id", deployment.ADMOB_INTER_VIDEO_AD_ID, "The ad unit shown between runs");
    add("--rewarded-ad-id", deployment.ADMOB_REWARDED_VIDEO_AD_ID, "The ad unit that pays coins");
    add("--push-app-id", deployment.ONESIGNAL_APP_ID, "The game at the push service");
    add("--push-project-number", deployment.GCM_PROJECT_NUMBER, "The sender of push notifications");
}

std::string readConfigText(const std::string& path) {
    FileContent content = readRegularFile(path, MAX_CONFIG_BYTES);
    if (content.fault != FileFault::None) {
        // A file error is reported as it stands, without the name of the file appended once more.
        throw CLI::FileError(fmt::format("--config: \"{}\" {}", path, faultText(content.fault, MAX_CONFIG_BYTES)),
                             CLI::ExitCodes::FileError);
    }
    return std::string(asText(content.bytes));
}

/// Gives the option one value from the file, unless the command line already gave it one before the file: then the
/// file's value is only judged, and the command line's put back. The results are cleared again, so that a later value
/// on the command line is all that the option sees after it.
void applyConfigEntry(CLI::App& app, const ConfigEntry& entry) {
    if (!entry.fault.empty()) {
        throw std::runtime_error(entry.fault);
    }
    if (entry.name.empty()) {
        throw std::runtime_error("the line names no option");
    }
    CLI::Option* option = app.get_option_no_throw("--" + entry.name);
    if (!option) {
        throw std::runtime_error(fmt::format("there is no option named {}", entry.name));
    }
    if (!option->get_configurable()) {
        throw std::runtime_error(fmt::format("{}: This option is not allowed in a configuration file", entry.name));
    }
    if (entry.shape == ValueShape::None && !isFlag(*option)) {
        throw std::runtime_error(fmt::format("{} takes one value, and the line gives none", entry.name));
    }
    if (entry.shape == ValueShape::List) {
        throw std::runtime_error(fmt::format("{} takes one value, not a list", entry.name));
    }
    if (entry.shape == ValueShape::Words) {
        throw std::runtime_error(fmt::format("{} takes one value, and a value with blanks must be quoted", entry.name));
    }
    if (entry.value.empty() && isFlag(*option)) {
        // The checks pass over an empty value, which on the command line stands for a flag that is set.
        throw CLI::ValidationError(option->get_name(), flagValueFault(entry.value));
    }
    const CLI::results_t given = option->results();
    option->clear();
    option->add_result(entry.value);
    option->run_callback();
    option->clear();
    // Taken at the end of the command line, after the file's value.
    for (const std::string& result : given) {
        option->add_result(result);
    }
}

/// The file is opened once and read whole as soon as the option is read, so that nothing read later stands between.
void applyConfigFile(CLI::App& app, const std::string& path) {
    if (path.empty()) {
        return; // no file at all
    }
    for (const ConfigEntry& entry : parseConfig(readConfigText(path))) {
        try {
            applyConfigEntry(app, entry);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} (with --config {}, line {})", error.what(), path, entry.line));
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

std::optional<int> readOptions(int argc, const char* const* argv, Settings& settings,
                               const std::function<void(CLI::App&)>& addOptions) {
    CLI::App app("Pelvorn, a touch arcade shooter.");
    app.option_defaults()->take_last();
    addGameOptions(app, settings);
    app.add_option_function<std::string>(
           "--config", [&app](const std::string& path) { applyConfigFile(app, path); },
           "A file of further options, one \"name = value\" a line")
        ->type_name("FILE")
        ->configurable(false)
        ->trigger_on_parse();
    addDeploymentOptions(app, settings.deployment);
    checkEveryValue(app);
    if (addOptions) {
        addOptions(app);
    }

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        // A fault of the file names the file and its line itself; any other is the command line's.
        return reject(error.what());
    }
}

} // namespace pelvorn
