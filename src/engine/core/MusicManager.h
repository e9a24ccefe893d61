#pragma once

#include "engine/core/audio/AudioSource.h"

#include <variant>

namespace pelvorn {

/// A playlist player on one source in the category "music", which must be registered first.
class MusicManager : public HostObject {
public:
    /// None (the next track), a position in the playlist, or one of the tags.
    using Track = std::variant<std::monostate, double, std::string>;

    static inline MusicManager* instance = nullptr;

    AudioSource currentTrack;
    int currentTrackIndex = 0;
    bool playRandom = false;
    /// Plays the current track again instead of the next.
    bool loop = false;
    bool fadeInEnable = false;
    bool fadeOutEnable = false;
    double fadeInTime = 0.5;
    double fadeOutTime = 0.5;
    std::vector<Sound> playlist;
    /// The tracks' names, parallel to `playlist`.
    std::vector<std::string> tags;

    /// Makes the one instance unless it exists. It lives until `destroy`.
    static MusicManager* createInstance();
    static MusicManager* getInstance() { return instance; }

    /// Entries without a clip are passed over; when no clip can be reached, nothing starts.
    void play(const Track& track = {}, std::optional<std::vector<Sound>> playlistArr = {},
              std::vector<std::string> tagArr = {});
    void stop();
    void setPlaylist(std::vector<Sound> arr, std::vector<std::string> names = {});
    void destroy();

    const MemberTable& members() const override;

private:
    MusicManager();

    void select(const Track& track);
    void moveOn();
    Sound currentClip() const;
};

} // namespace pelvorn
