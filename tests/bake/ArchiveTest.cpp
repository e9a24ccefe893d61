/*
 * Bakes a small tree of scripts and atlas descriptions into a zip, then reads it back with libzip
 * or compares its raw bytes. The fixture writes the input before each test, and bake can be run
 * repeatedly on the same tree, which the later tests change between runs.
 */
#include "bake/Archive.h"

#include "bake/Files.h"
#include "drive/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <cstdlib>
#include <map>

namespace pelvorn::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Archive : public testing::Test {
protected:
    void SetUp() override {
        // Holds each character that must be escaped as well as a CRLF, which the archive is
        // expected to store as a plain line feed.
        writeFile(root / "scripts/init.lua", "if a[b[1]]>0 and c < d & 1 then\r\n\tprint('</P> &lt;')\nend");
        writeFile(root / "gui/gui_atlas.xml", "<a/>");
        writeFile(root / "gui/bd_gui_atlas.png", "not for the archive");
    }

    // The folder "other" does not exist until a test writes into it, so a missing folder has to
    // count as empty.
    void bake() { bakeArchive(archive, root / "scripts", {root / "gui", root / "other"}); }

    std::map<std::string, std::string> entries() {
        std::map<std::string, std::string> found;
        zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            // An entry longer than 256 bytes would be cut here, so test input has to stay below
            // that.
            char bytes[256];
            zip_file_t* file = zip_fopen_index(zip, i, 0);
            found[zip_get_name(zip, i, 0)].assign(bytes, zip_fread(file, bytes, sizeof bytes));
            zip_fclose(file);
        }
        zip_discard(zip);
        return found;
    }

    TemporaryFolder folder;
    // Built from folder, and archive from root, so these three have to stay in this order.
    std::filesystem::path root = folder.path();
    std::filesystem::path archive = root / "pak.zip";
};

TEST_F(Archive, HoldsDescriptionsAndMarkUpSafeScripts) {
    bake();
    const std::map<std::string, std::string> expected = {
        {"scripts/init.lua", "if a[b[1]]&gt;0 and c &lt; d &amp; 1 then\n\tprint('&lt;/P&gt; &amp;lt;')\nend"},
        {"textures/gui_atlas.xml", "<a/>"}};
    EXPECT_EQ(entries(), expected);
}

TEST_F(Archive, IsTheSameInEveryTimeZone) {
    const auto bytesIn = [&](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        bake();
        return readFile(archive);
    };
    // POSIX zone strings count westwards, so these are UTC-8 and UTC+9, 17 hours apart. A local
    // time stored in the zip would differ.
    EXPECT_EQ(bytesIn("WEST+8"), bytesIn("EAST-9"));
}

TEST_F(Archive, BadInputNamesTheFileAndTheReason) {
    writeFile(root / "other/gui_atlas.xml", "<b/>");
    EXPECT_THAT([&] { bake(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("other/gui_atlas.xml"), HasSubstr("duplicate"))));
    // The duplicate from above is still in place, so the script error has to be reported ahead of
    // it.
    writeFile(root / "scripts/broken.lua", "x = 1\nif x");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken.lua: line:2: 'then' expected")));
}

} // namespace
} // namespace pelvorn::bake
