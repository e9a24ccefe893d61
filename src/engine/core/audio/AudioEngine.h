#pragma once

#include "engine/core/audio/AudioCategory.h"
#include "engine/core/audio/AudioListener.h"
#include "engine/core/audio/AudioSource.h"

namespace pelvorn {

/// Keeps the sources that play or are paused, and gives each its volume and pan once per frame.
class AudioEngine : public HostObject {
public:
    static inline AudioEngine* instance = nullptr;

    /// Has no count: one `resume` ends any number of pauses.
    bool isPause = false;
    /// Spatial sources fade by the inverse-square law instead of linearly.
    bool extended3d = false;
    AudioListener audioListener;

    /// Makes the one instance unless it exists. It lives until `destroy`.
    static AudioEngine* createInstance();
    static AudioEngine* getInstance() { return instance; }

    void update(double dt);

    /// Its name finds it from now on. The engine keeps it alive even after removal, since sources may point at it.
    AudioCategory& addAudioCategory(std::unique_ptr<AudioCategory> category);
    /// The same for a category that someone else keeps alive.
    void addAudioCategory(AudioCategory& category);
    void removeAudioCategory(const AudioCategory& category);
    AudioCategory* getAudioCategoryByName(std::string_view name = "default") const;

    /// Sources call these two themselves.
    void addAudioSource(AudioSource& source);
    void removeAudioSource(AudioSource& source);

    void stop();
    void pause();
    void resume();
    void playClipAtPoint(const Sound& clip, const Vector3& position, double delay = 0);
    /// Frees the instance with its listener and categories. It stops none of its callers' sources.
    void destroy();

    const MemberTable& members() const override;

private:
    AudioEngine();

    template <class Action>
    void forEachSource(const Action& action);
    void mix(AudioSource& source) const;
    /// The gain and pan that a source has from where it is.
    SoundTransform place(const AudioSource& source) const;

    /// In the order of registration. A source that leaves during a walk leaves a null until the walk is over.
    std::vector<AudioSource*> sources_;
    int walks_ = 0;
    std::vector<std::unique_ptr<AudioSource>> oneShots_;
    std::vector<std::unique_ptr<AudioCategory>> ownedCategories_;
    std::map<std::string, AudioCategory*, std::less<>> categoryByName_;
};

} // namespace pelvorn
