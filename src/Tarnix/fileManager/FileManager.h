#pragma once

#include "Tarnix/fileManager/EmbeddedResource.h"
#include "Tarnix/fileManager/File.h"
#include "platform/script/HostObject.h"
#include "platform/sound/SoundClip.h"
#include "platform/storage/ZipReader.h"

namespace pelvorn {

class PixelBuffer;

/// The engine's one point of file access. Resource lists and archives are searched in the order added, by exact path.
/// Nothing is cached and nothing throws: what is missing or damaged gives no value.
class FileManager : public HostObject {
public:
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using ImageCallback = std::function<void(std::shared_ptr<PixelBuffer>)>;
    using SoundCallback = std::function<void(Sound)>;
    using BytesCallback = std::function<void(Bytes)>;
    /// A request, decoding or conversion under way. Dropping it cancels it.
    struct Operation;

    static inline FileManager* instance = nullptr;

    /// The prefix of every address that `loadBytes` requests.
    std::string base_path;
    /// Kept for the manager's users: whether they fetch by address instead of reading the embedded archive.
    bool urlModeEnabled = false;
    /// Why the last request failed to start.
    std::string debug_str;
    /// The pending operations and, in parallel, who receives their results.
    std::vector<std::unique_ptr<Operation>> dispatcherArr;
    std::vector<std::variant<ImageCallback, SoundCallback, BytesCallback>> dispatcherCallbackArr;

    /// Makes the one instance unless it exists. It lives until `destroy`.
    static FileManager* createInstance(std::string base_path = "");
    static FileManager* getInstance() { return instance; }
    ~FileManager() override;

    void addResource(std::unique_ptr<EmbeddedResource> resourceList);
    /// Both skip, with a log line, what is no archive.
    void addPakFiles(const Resource* resource);
    void addPakFromBytes(Bytes bytes);

    /// These search the resource lists only.
    const Resource* getEmbeddedClass(std::string_view path) const;
    const Resource* getEmbeddedClassByName(std::string_view name) const;
    /// These search the archives only. Of an entry that is there but cannot be read, `fault` learns why.
    std::optional<Bytes> getBytes(std::string_view path, std::string* fault = nullptr) const;
    std::optional<File> getFile(std::string_view path) const;

    /// These search the resource lists, then the archives. A picture or a sound from an archive arrives in a later
    /// frame; everything else is answered at once.
    void getText(std::string_view path, const TextCallback& callback) const;
    void getImage(std::string_view path, ImageCallback callback);
    void getSound(std::string_view path, SoundCallback callback);

    /// Requests `base_path` followed by `path`. The callback runs in a later frame, and never when the request fails.
    void loadBytes(std::string_view path, BytesCallback callback);

    /// Cancels what is pending and frees the instance.
    void destroy();

    const MemberTable& members() const override;

private:
    using Lookup = const Resource* (EmbeddedResource::*)(std::string_view) const;

    explicit FileManager(std::string base_path);

    void addPak(std::optional<ZipReader> pak);
    const Resource* findResource(Lookup lookup, std::string_view key) const;
    void convertWave(File file, SoundCallback callback);
    template <class Callback>
    Operation& record(Callback callback);
    /// Drops the operation and gives its callback.
    template <class Callback>
    Callback finish(const Operation& operation);

    std::vector<ZipReader> pakFiles;
    std::vector<std::unique_ptr<EmbeddedResource>> resources;
};

} // namespace pelvorn
