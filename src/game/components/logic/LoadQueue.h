#pragma once

#include "platform/Bytes.h"
#include "platform/EventQueue.h"
#include "platform/sound/SoundClip.h"

#include <map>

namespace pelvorn {

class DeferredCall;
class PixelBuffer;

/// A package of named sounds: a ZIP archive of WAVE files, each under its name with or without ".wav".
using Movie = std::map<std::string, Sound, std::less<>>;

/// Pictures, sounds and movies by their archive paths. Paths that are queued load one after another, a frame apart.
class LoadQueue {
public:
    /// Each list of results runs parallel to its list of paths; a file that could not be loaded is null or empty.
    std::vector<std::string> cache_imagePathArr;
    std::vector<std::string> cache_soundPathArr;
    std::vector<std::string> cache_particlePathArr;
    std::vector<std::string> cache_moviePathArr;

    /// Hears the share that is loaded, and then that all is.
    std::function<void(double)> onLoadProgress;
    std::function<void()> onLoadComplete;

    explicit LoadQueue(DeferredCall& scheduler) : scheduler_(scheduler) {}

    void loadAssets();

    /// Each gives null for what is not loaded.
    std::shared_ptr<PixelBuffer> getImage(std::string_view filePath) const;
    Sound getSound(std::string_view filePath) const;
    const Movie* getMovie(std::string_view filePath) const;
    Sound getMovieSound(std::string_view movieFilePath, std::string_view symbolClassName) const;

protected:
    /// Adds a picture that needs no loading.
    void cacheImage(std::string path, std::shared_ptr<PixelBuffer> picture);
    void assetsDestroy();

private:
    void getImageComplete(std::shared_ptr<PixelBuffer> bitmap);
    void getSoundComplete(Bytes bytes);
    void loadMovie(Bytes bytes);
    void onMovieComplete(const Bytes& bytes);
    void getMovieComplete(Movie movie);
    void advance(std::size_t& queueID, const std::vector<std::string>& paths, const char* kind);

    std::vector<std::shared_ptr<PixelBuffer>> cache_imageArr;
    std::vector<Bytes> cache_soundArr;
    std::vector<Sound> cache_soundClassArr;
    std::vector<Movie> cache_movieArr;
    std::size_t cache_imageQueueID = 0;
    std::size_t cache_soundQueueID = 0;
    std::size_t cache_particleQueueID = 0;
    std::size_t cache_movieQueueID = 0;

    DeferredCall& scheduler_;
    EventOwner events_;
};

} // namespace pelvorn
