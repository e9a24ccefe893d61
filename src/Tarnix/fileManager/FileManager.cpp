/*
 * Finds files by path and hands them, decoded, to callbacks. Embedded resources are asked first,
 * then the archives, each in the order they were added. What is found embedded is delivered before
 * the call returns, whereas work that may end later is kept as a pending operation. Its state and
 * its callback stand at the same index of two vectors: record adds to both, and finish takes out
 * of both.
 */
#include "Tarnix/fileManager/FileManager.h"

#include "Tarnix/fileManager/DecodeText.h"
#include "dataFormat/wave/WaveMovie.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/Png.h"
#include "platform/storage/AddressLoader.h"

#include <algorithm>

namespace pelvorn {

// Each is held by a unique_ptr, so its address stays the same while the vector grows. Pending
// handlers refer to it by that address.
struct FileManager::Operation {
    EventOwner events;
    std::unique_ptr<WaveMovie> movie;
    Connection movieComplete;
};

namespace {

std::shared_ptr<PixelBuffer> decodePicture(std::string_view path, ByteView file) {
    auto picture = decodePng(file);
    if (!picture) {
        trace("picture \"{}\" cannot be decoded", path);
    }
    return picture;
}

} // namespace

FileManager::FileManager(std::string base_path) : base_path(std::move(base_path)) {}

// Defined here, where Operation is complete, because destroying the pointers to it needs the full
// type.
FileManager::~FileManager() = default;

FileManager* FileManager::createInstance(std::string base_path) {
    // When an instance exists it is returned as it is, and the new base_path is ignored.
    if (!instance) {
        instance = new FileManager(std::move(base_path));
    }
    return instance;
}

void FileManager::destroy() {
    pakFiles.clear();
    for (const auto& list : resources) {
        list->destroy();
    }
    instance = nullptr;
    // The object must come from new, as in createInstance, and may not be touched after this call.
    // Resource pointers handed out earlier are invalid from here on too.
    delete this;
}

void FileManager::addResource(std::unique_ptr<EmbeddedResource> resourceList) {
    resources.push_back(std::move(resourceList));
}

void FileManager::addPakFiles(const Resource* resource) {
    // A null resource becomes an empty view.
    addPak(ZipReader::openBorrowed(resource ? resource->bytes : ByteView()));
}

void FileManager::addPakFromBytes(Bytes bytes) {
    addPak(ZipReader::open(std::move(bytes)));
}

void FileManager::addPak(std::optional<ZipReader> pak) {
    // An archive that could not be opened is left out, so pakFiles holds only readers that exist.
    if (pak) {
        pakFiles.push_back(std::move(*pak));
    }
}

const Resource* FileManager::getEmbeddedClass(std::string_view path) const {
    return findResource(&EmbeddedResource::getEntry, path);
}

const Resource* FileManager::getEmbeddedClassByName(std::string_view name) const {
    return findResource(&EmbeddedResource::getEntryByName, name);
}

const Resource* FileManager::findResource(Lookup lookup, std::string_view key) const {
    for (const auto& list : resources) {
        if (const Resource* resource = std::invoke(lookup, *list, key)) {
            return resource;
        }
    }
    return nullptr;
}

std::optional<Bytes> FileManager::getBytes(std::string_view path, std::string* fault) const {
    const auto pak = std::ranges::find_if(pakFiles, [&](const ZipReader& reader) { return reader.contains(path); });
    // The first archive that contains the path decides; if reading from it fails, later ones are
    // not tried. Without such an archive, fault is left unchanged.
    return pak == pakFiles.end() ? std::nullopt : pak->read(path, fault);
}

std::optional<File> FileManager::getFile(std::string_view path) const {
    auto bytes = getBytes(path);
    return bytes ? std::optional(File{std::string(path), std::move(*bytes)}) : std::nullopt;
}

template <class Callback>
FileManager::Operation& FileManager::record(Callback callback) {
    // The type is named outright, so the variant holds exactly the alternative that finish asks
    // for with the same Callback.
    dispatcherCallbackArr.emplace_back(std::in_place_type<Callback>, std::move(callback));
    return *dispatcherArr.emplace_back(std::make_unique<Operation>());
}

template <class Callback>
Callback FileManager::finish(const Operation& operation) {
    // Searched by address, since the index shifts whenever an earlier operation finishes.
    const auto index =
        std::ranges::find(dispatcherArr, &operation, &std::unique_ptr<Operation>::get) - dispatcherArr.begin();
    // Moved out before the erasure and returned, so that the caller runs it when both vectors are
    // in step again. The callback may then start new operations. The reference to the operation is
    // dead by that time.
    Callback callback = std::get<Callback>(std::move(dispatcherCallbackArr[index]));
    dispatcherArr.erase(dispatcherArr.begin() + index);
    dispatcherCallbackArr.erase(dispatcherCallbackArr.begin() + index);
    return callback;
}

// Calls back exactly once and before returning, with nothing when the path is found nowhere.
void FileManager::getText(std::string_view path, const TextCallback& callback) const {
    if (const Resource* resource = getEmbeddedClass(path)) {
        callback(decodeText(resource->bytes));
    } else if (const auto bytes = getBytes(path)) {
        callback(decodeText(*bytes));
    } else {
        callback(std::nullopt);
    }
}

void FileManager::getImage(std::string_view path, ImageCallback callback) {
    if (const Resource* resource = getEmbeddedClass(path)) {
        callback(decodePicture(path, resource->bytes));
    } else if (auto file = getFile(path)) {
        const Operation& operation = record(std::move(callback));
        // The file moves into the handler, which therefore needs neither the archive nor the
        // caller's path when it runs.
        platform().events().post(operation.events, [this, &operation, file = std::move(*file)] {
            finish<ImageCallback>(operation)(decodePicture(file.name, file.bytes));
        });
    } else {
        callback(nullptr);
    }
}

void FileManager::getSound(std::string_view path, SoundCallback callback) {
    if (const Resource* resource = getEmbeddedClass(path)) {
        callback(SoundClip::fromEmbedded(resource->name, resource->bytes));
    } else if (auto file = getFile(path)) {
        convertWave(std::move(*file), std::move(callback));
    } else {
        callback(nullptr);
    }
}

void FileManager::convertWave(File file, SoundCallback callback) {
    WaveReader wave;
    // Only the bytes are moved away, so the name is still there for the message and for the movie.
    if (!wave.read(std::move(file.bytes))) {
        trace("sound \"{}\" cannot be played: it is no WAVE file", file.name);
        callback(nullptr);
        return;
    }
    Operation& operation = record(std::move(callback));
    operation.movie = std::make_unique<WaveMovie>(wave, std::move(file.name));
    operation.movieComplete = operation.movie->onComplete.connect([this, &operation] {
        // Copied first, because finish destroys the operation and the movie with it.
        const Sound sound = operation.movie->soundClass;
        finish<SoundCallback>(operation)(sound);
    });
}

void FileManager::loadBytes(std::string_view path, BytesCallback callback) {
    // Recorded before loading starts, since the load is tied to the events of the operation.
    const Operation& operation = record(std::move(callback));
    try {
        loadAddress(base_path + std::string(path), operation.events,
                    [this, &operation](Bytes bytes) { finish<BytesCallback>(operation)(std::move(bytes)); });
    } catch (const std::invalid_argument& error) {
        debug_str = fmt::format("Unable to load requested document. error: {}", error.what());
        trace("{}", debug_str);
        // Takes the operation out again. The callback is returned but not called; the failure is
        // told through debug_str and the trace.
        finish<BytesCallback>(operation);
    }
}

const MemberTable& FileManager::members() const {
    // Built at the first call and shared by later ones.
    static const MemberTable table = Members<FileManager>("FileManager")
                                         .readOnly("base_path", &FileManager::base_path)
                                         .field("urlModeEnabled", &FileManager::urlModeEnabled)
                                         .field("debug_str", &FileManager::debug_str);
    return table;
}

} // namespace pelvorn
