#include "platform/storage/ZipReader.h"

#include "platform/storage/TestArchive.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

const Bytes TEXT = bytesOf("one two three, one two three, one two three, one two three");

TEST(ZipReader, ReadsStoredAndDeflatedEntriesByTheirExactPath) {
    const auto zip = ZipReader::open(archiveOf({{"a/one", TEXT}, {"two", TEXT, ZIP_CM_STORE}, {"empty", {}}}));
    ASSERT_TRUE(zip);
    EXPECT_THAT(zip->paths(), testing::ElementsAre("a/one", "two", "empty"));
    EXPECT_EQ(zip->read("a/one"), TEXT);
    EXPECT_EQ(zip->read("two"), TEXT);
    EXPECT_EQ(zip->read("empty"), Bytes());
    for (const std::string_view path : std::vector<std::string_view>{"one", "A/one", "./two", "", {"two\0x", 5}}) {
        EXPECT_FALSE(zip->read(path)) << path;
    }
}

TEST(ZipReader, RefusesOtherCompressionMethodsAndHugeEntries) {
    const CapturedLog log;
    const auto zip = ZipReader::open(
        archiveOf({{"other", Bytes(999), ZIP_CM_BZIP2}, {"huge", Bytes(ZipReader::MAX_ENTRY_BYTES + 1)}}));
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->read("other"));
    EXPECT_FALSE(zip->read("huge"));
    EXPECT_EQ(log.traced("compression method"), 1);
    EXPECT_EQ(log.traced("too large"), 1);
}

TEST(ZipReader, DamageAnywhereGivesTheRightBytesOrNone) {
    const Bytes archive = archiveOf({{"entry", TEXT}});
    for (int i = 0; i < std::ssize(archive); ++i) {
        EXPECT_FALSE(ZipReader::open(Bytes(archive.begin(), archive.begin() + i)));
        Bytes damaged = archive;
        damaged[i] ^= 0x55;
        if (const auto zip = ZipReader::open(damaged)) {
            EXPECT_EQ(zip->read("entry").value_or(TEXT), TEXT) << i;
        }
    }
}

} // namespace
} // namespace pelvorn
