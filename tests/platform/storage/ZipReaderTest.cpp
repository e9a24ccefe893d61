/*
 * Builds small archives in memory and checks that the reader returns the exact bytes of an entry
 * or nothing. Besides plain reading this covers odd names, many entries, refused entries and
 * damaged archives. Refusals must also give a reason, both to the caller and in the trace log.
 */
#include "platform/storage/ZipReader.h"

#include "platform/storage/TestArchive.h"
#include "support/TestPlatform.h"

#include <chrono>

#include <fmt/format.h>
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
    // The last path is five characters long with a zero inside. Cut off at the zero it would match
    // "two", so the full length has to be compared.
    for (const std::string_view path : std::vector<std::string_view>{"one", "A/one", "./two", "", {"two\0x", 5}}) {
        EXPECT_FALSE(zip->read(path)) << path;
    }
}

TEST(ZipReader, ReadsANameThatIsNotUtf8UnderTheNameThatItLists) {
    // Latin-1 and the old DOS code page, stored unmarked as archivers do with the system's encoding.
    const auto zip = ZipReader::open(archiveOf({{"caf\xe9", TEXT}, {"\x82t\x82", TEXT}, {"caf\xc3\xa9", {}}}));
    ASSERT_TRUE(zip);
    EXPECT_THAT(zip->paths(), testing::ElementsAre("caf\xe9", "\x82t\x82", "caf\xc3\xa9"));
    for (const std::string& path : zip->paths()) {
        EXPECT_TRUE(zip->contains(path)) << path;
    }
    EXPECT_EQ(zip->read("caf\xe9"), TEXT);
    EXPECT_EQ(zip->read("caf\xc3\xa9"), Bytes());
    // Byte E9 is é in Latin-1 but Θ in code page 437, and CE 98 is Θ in UTF-8.
    EXPECT_FALSE(zip->read("caf\xce\x98")) << "the old code page's reading of Latin-1 is not the stored name";
}

TEST(ZipReader, FindsEachOfManyEntriesAtOnce) {
    // Stays below 65,535, the most entries that a zip without Zip64 can count.
    constexpr int COUNT = 60000;
    std::vector<ArchiveEntry> entries;
    for (int i = 0; i < COUNT; ++i) {
        entries.push_back({fmt::format("sounds/{}.wav", i), {}, ZIP_CM_STORE});
    }
    const auto zip = ZipReader::open(archiveOf(entries));
    ASSERT_TRUE(zip);
    // Only the lookups are timed. Searching the list for each name would take about 60,000 x
    // 30,000 = 1.8 billion comparisons.
    const auto started = std::chrono::steady_clock::now();
    int found = 0;
    for (const std::string& path : zip->paths()) {
        found += zip->read(path).has_value() ? 1 : 0;
    }
    EXPECT_EQ(found, COUNT);
    // Looking for each name among all the others would take far longer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(ZipReader, RefusesOtherCompressionMethodsAndHugeEntriesAndSaysWhy) {
    const CapturedLog log;
    const auto zip = ZipReader::open(
        archiveOf({{"other", Bytes(999), ZIP_CM_BZIP2}, {"huge", Bytes(ZipReader::MAX_ENTRY_BYTES + 1)}}));
    ASSERT_TRUE(zip);
    for (const auto& [path, reason] : {std::pair{"other", "compression method"}, {"huge", "too large"}}) {
        std::string fault;
        EXPECT_FALSE(zip->read(path, &fault));
        EXPECT_THAT(fault, testing::HasSubstr(reason));
        EXPECT_EQ(log.traced(reason), 1);
    }
    std::string fault;
    EXPECT_FALSE(zip->read("absent", &fault));
    // An absent entry is no fault, so the empty reason lets a caller tell it from a refused one.
    EXPECT_EQ(fault, "");
}

TEST(ZipReader, DamageAnywhereGivesTheRightBytesOrNone) {
    const Bytes archive = archiveOf({{"entry", TEXT}});
    for (int i = 0; i < std::ssize(archive); ++i) {
        // Every shortened archive, the empty one included, lacks part of the closing record and
        // must not open.
        EXPECT_FALSE(ZipReader::open(Bytes(archive.begin(), archive.begin() + i)));
        Bytes damaged = archive;
        damaged[i] ^= 0x55;
        if (const auto zip = ZipReader::open(damaged)) {
            // Reading nothing is allowed and counts as TEXT here, so only wrong bytes fail.
            EXPECT_EQ(zip->read("entry").value_or(TEXT), TEXT) << i;
        }
    }
}

} // namespace
} // namespace pelvorn
