/*
 * Names the codes as compile-time string views, each with the same text as its name, so that the
 * services which send an event and the code which receives it compare against one spelling. The
 * views point at string literals and stay valid for the whole run. The events hold their code as a
 * std::string, which a view does not turn into by itself, so it has to be converted explicitly, as
 * AnswerQueue::codeFor does.
 */
#pragma once

#include <string_view>

/// The codes that the services' events carry.
namespace pelvorn::response {

inline constexpr std::string_view ON_SIGN_IN_SUCCESS = "ON_SIGN_IN_SUCCESS";
inline constexpr std::string_view ON_SIGN_IN_FAIL = "ON_SIGN_IN_FAIL";
// Signing out has no code for a failure, unlike signing in.
inline constexpr std::string_view ON_SIGN_OUT_SUCCESS = "ON_SIGN_OUT_SUCCESS";
inline constexpr std::string_view ON_URI_IMAGE_LOADED = "ON_URI_IMAGE_LOADED";
inline constexpr std::string_view ON_ACHIEVEMENTS_LOADED = "ON_ACHIEVEMENTS_LOADED";
inline constexpr std::string_view ON_PLAYERSTATS_LOADED = "ON_PLAYERSTATS_LOADED";
inline constexpr std::string_view ON_PLAYER_SCORE_LOADED = "ON_PLAYER_SCORE_LOADED";
inline constexpr std::string_view ON_PLAYER_SCORE_LOAD_FAILED = "ON_PLAYER_SCORE_LOAD_FAILED";
inline constexpr std::string_view ON_PLAYER_SCORE_UNKNOWN = "ON_PLAYER_SCORE_UNKNOWN";
inline constexpr std::string_view ON_LEADERBOARD_LOADED = "ON_LEADERBOARD_LOADED";
inline constexpr std::string_view ON_LEADERBOARD_LOADING_FAILED = "ON_LEADERBOARD_LOADING_FAILED";

// These go with SavedGamesEvent, whose list or single snapshot is the answer's content.
inline constexpr std::string_view ON_LOAD_SAVEDGAMES_SUCCESS = "ON_LOAD_SAVEDGAMES_SUCCESS";
inline constexpr std::string_view ON_LOAD_SAVEDGAMES_FAILED = "ON_LOAD_SAVEDGAMES_FAILED";
inline constexpr std::string_view ON_OPEN_SUCCESS = "ON_OPEN_SUCCESS";
inline constexpr std::string_view ON_OPEN_FAILED = "ON_OPEN_FAILED";
inline constexpr std::string_view ON_WRITE_SUCCESS = "ON_WRITE_SUCCESS";
inline constexpr std::string_view ON_WRITE_FAILED = "ON_WRITE_FAILED";
// Kept apart from ON_WRITE_FAILED because a write is refused unless its snapshot is open.
inline constexpr std::string_view ON_WRITE_ERROR_FILE_NOT_OPEN = "ON_WRITE_ERROR_FILE_NOT_OPEN";
// It has no counterpart for success, as deleteSnapshot answers only a failure.
inline constexpr std::string_view ON_DELETE_FAILED = "ON_DELETE_FAILED";
inline constexpr std::string_view ON_UI_CANCEL = "ON_UI_CANCEL";
inline constexpr std::string_view ON_UI_LOAD_GAME = "ON_UI_LOAD_GAME";
inline constexpr std::string_view ON_UI_CREATE_GAME = "ON_UI_CREATE_GAME";

// An AdEvent carries nothing but its code, so these alone tell what became of an ad.
inline constexpr std::string_view ON_INTERSTITIAL_LOADED = "ON_INTERSTITIAL_LOADED";
inline constexpr std::string_view ON_INTERSTITIAL_OPEN = "ON_INTERSTITIAL_OPEN";
inline constexpr std::string_view ON_INTERSTITIAL_CLOSED = "ON_INTERSTITIAL_CLOSED";
inline constexpr std::string_view ON_INTERSTITIAL_FAILED_TO_LOAD = "ON_INTERSTITIAL_FAILED_TO_LOAD";
inline constexpr std::string_view ON_INTERSTITIAL_LEFT_APP = "ON_INTERSTITIAL_LEFT_APP";

// The nine values of PushEvent::type; the type also decides what the event's text means, so a new
// one needs a meaning there too.
inline constexpr std::string_view TOKEN_REGISTERED = "TOKEN_REGISTERED";
inline constexpr std::string_view TOKEN_REG_FAILED = "TOKEN_REG_FAILED";
inline constexpr std::string_view FOREGROUND_NOTIFICATION = "FOREGROUND_NOTIFICATION";
inline constexpr std::string_view RESUMED_FROM_NOTIFICATION = "RESUMED_FROM_NOTIFICATION";
inline constexpr std::string_view ALERT_DISMISSED = "ALERT_DISMISSED";
inline constexpr std::string_view TAGS_LOADED = "TAGS_LOADED";
inline constexpr std::string_view LOAD_TAGS_FAILED = "LOAD_TAGS_FAILED";
inline constexpr std::string_view POST_NOTIFICATION_SUCCEEDED = "POST_NOTIFICATION_SUCCEEDED";
inline constexpr std::string_view POST_NOTIFICATION_FAILED = "POST_NOTIFICATION_FAILED";

} // namespace pelvorn::response
