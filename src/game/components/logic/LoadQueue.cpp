/*
 * Loads queued files one at a time and hands out the results by path. loadAssets starts the next
 * file, images before sounds before movies; its completion method stores the result and calls
 * advance, which reports progress and schedules loadAssets again, until nothing is left and
 * onLoadComplete is called. A queue ID is the index of the next path of its kind, so a result has
 * to be stored even when loading failed, or later results would sit under the wrong paths.
 */
#include "game/components/logic/LoadQueue.h"

#include "Tarnix/fileManager/FileManager.h"
#include "game/components/logic/DeferredCall.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/storage/ZipReader.h"

#include <algorithm>

namespace pelvorn {

namespace {

template <class Item>
const Item* lookUp(const std::vector<std::string>& paths, const std::vector<Item>& items, std::string_view path) {
    // An unknown path gives the index paths.size(), and a path still waiting gives an index beyond
    // the results: with three paths and one result, the second path has index 1 and yields null.
    // For a duplicate path the first entry counts. The pointer goes stale when the result list
    // grows or is cleared.
    const auto index = static_cast<std::size_t>(std::ranges::find(paths, path) - paths.begin());
    return index < paths.size() && index < items.size() ? &items[index] : nullptr;
}

Bytes archiveBytes(std::string_view path) {
    return FileManager::instance->getBytes(path).value_or(Bytes());
}

} // namespace

void LoadQueue::loadAssets() {
    if (cache_imageQueueID < cache_imagePathArr.size()) {
        FileManager::instance->getImage(cache_imagePathArr[cache_imageQueueID],
                                        [this](auto bitmap) { getImageComplete(std::move(bitmap)); });
    } else if (cache_soundQueueID < cache_soundPathArr.size()) {
        getSoundComplete(archiveBytes(cache_soundPathArr[cache_soundQueueID]));
    } else if (cache_movieQueueID < cache_moviePathArr.size()) {
        loadMovie(archiveBytes(cache_moviePathArr[cache_movieQueueID]));
    } else if (onLoadComplete) {
        onLoadComplete();
    }
}

std::shared_ptr<PixelBuffer> LoadQueue::getImage(std::string_view filePath) const {
    const auto* image = lookUp(cache_imagePathArr, cache_imageArr, filePath);
    return image ? *image : nullptr;
}

Sound LoadQueue::getSound(std::string_view filePath) const {
    const auto* sound = lookUp(cache_soundPathArr, cache_soundClassArr, filePath);
    return sound ? *sound : nullptr;
}

const Movie* LoadQueue::getMovie(std::string_view filePath) const {
    return lookUp(cache_moviePathArr, cache_movieArr, filePath);
}

Sound LoadQueue::getMovieSound(std::string_view movieFilePath, std::string_view symbolClassName) const {
    const Movie* movie = getMovie(movieFilePath);
    if (!movie) {
        return nullptr;
    }
    const auto found = movie->find(symbolClassName);
    return found == movie->end() ? nullptr : found->second;
}

// With paths a, b, c and only a loaded, caching x gives a, x, b, c and two pictures; the queue ID
// becomes 2, so b is next.
void LoadQueue::cacheImage(std::string path, std::shared_ptr<PixelBuffer> picture) {
    // Before any paths that still wait, so that the two lists stay parallel.
    cache_imagePathArr.insert(cache_imagePathArr.begin() + std::ssize(cache_imageArr), std::move(path));
    cache_imageArr.push_back(std::move(picture));
    ++cache_imageQueueID;
}

void LoadQueue::assetsDestroy() {
    // Comes first because a posted movie event would otherwise add its result to the emptied
    // lists.
    events_.cancelAll();
    cache_imagePathArr = cache_soundPathArr = cache_particlePathArr = cache_moviePathArr = {};
    cache_imageArr.clear();
    cache_soundArr.clear();
    cache_soundClassArr.clear();
    cache_movieArr.clear();
    cache_imageQueueID = cache_soundQueueID = cache_particleQueueID = cache_movieQueueID = 0;
}

void LoadQueue::getImageComplete(std::shared_ptr<PixelBuffer> bitmap) {
    cache_imageArr.push_back(std::move(bitmap));
    advance(cache_imageQueueID, cache_imagePathArr, "images");
}

void LoadQueue::getSoundComplete(Bytes bytes) {
    // Decoding has to come before the next line, which moves the bytes away.
    cache_soundClassArr.push_back(SoundClip::fromWave(cache_soundPathArr[cache_soundQueueID], bytes));
    cache_soundArr.push_back(std::move(bytes));
    advance(cache_soundQueueID, cache_soundPathArr, "sounds");
}

void LoadQueue::loadMovie(Bytes bytes) {
    // The closure owns the bytes, so the reference passed to onMovieComplete holds for the whole
    // call.
    platform().events().post(events_, [this, bytes = std::move(bytes)] { onMovieComplete(bytes); });
}

void LoadQueue::onMovieComplete(const Bytes& bytes) {
    constexpr std::string_view EXTENSION = ".wav";
    Movie movie;
    // Data that does not open as an archive leaves the movie empty, yet it is still stored so that
    // the queue goes on.
    if (const auto archive = ZipReader::openBorrowed(bytes)) {
        for (const std::string& path : archive->paths()) {
            // "hit.wav" becomes "hit", and "hit" stays as it is; if an archive has both, the later
            // one replaces the earlier.
            const auto name = path.substr(0, path.size() - (path.ends_with(EXTENSION) ? EXTENSION.size() : 0));
            movie[name] = SoundClip::fromWave(name, archive->read(path).value_or(Bytes()));
        }
    }
    getMovieComplete(std::move(movie));
}

void LoadQueue::getMovieComplete(Movie movie) {
    cache_movieArr.push_back(std::move(movie));
    advance(cache_movieQueueID, cache_moviePathArr, "movies");
}

// queueID refers to one of the four counters, so the sum below already includes this file. With
// two images, one sound and one movie, the sound makes it 3 of 4, or 0.75. Paths added during
// loading raise the total and can lower the share.
void LoadQueue::advance(std::size_t& queueID, const std::vector<std::string>& paths, const char* kind) {
    ++queueID;
    trace("###...{} - {}/{} {} loaded", paths[queueID - 1], queueID, paths.size(), kind);
    const auto loaded = cache_imageQueueID + cache_soundQueueID + cache_particleQueueID + cache_movieQueueID;
    const auto total = cache_imagePathArr.size() + cache_soundPathArr.size() + cache_particlePathArr.size() +
                       cache_moviePathArr.size();
    if (onLoadProgress) {
        onLoadProgress(static_cast<double>(loaded) / static_cast<double>(total));
    }
    scheduler_.invokeSoon([this] { loadAssets(); });
}

} // namespace pelvorn
