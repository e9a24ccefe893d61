#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pelvorn {

/// The addresses and account identifiers that belong to whoever publishes the game.
struct Deployment {
    std::string storeAddress = "https://example.org/pelvorn/store";
    std::string facebookAddress = "https://example.org/pelvorn/friends";
    std::string twitterAddress = "https://example.org/pelvorn/news";
    std::string supportEmail = "support@example.org";
    std::string ANDROID_LEADERBOARD_ID = "pelvorn-kills";
    std::string ADMOB_INTER_VIDEO_AD_ID = "pelvorn-interstitial";
    std::string ADMOB_REWARDED_VIDEO_AD_ID = "pelvorn-rewarded";
    std::string ONESIGNAL_APP_ID = "pelvorn-push";
    std::string GCM_PROJECT_NUMBER = "0";
};

/// What one launch is given: the options, with every default filled in.
struct Settings {
    int stageWidth = 1280;
    int stageHeight = 720;
    bool fullscreen = false;
    /// Stage pixels per inch.
    double dpi = 160;
    std::filesystem::path dataDir;
    /// Whether the on-device game services, ads, push and sharing exist.
    bool services = true;
    bool verbose = false;
    std::uint64_t seed = 1;
    /// An archive that is searched before the embedded one; only the driver offers it.
    std::filesystem::path overridePak;
    Deployment deployment;
};

} // namespace pelvorn
