/*
 * Checks that a save record keeps the type of each value, carries unknown keys through unchanged,
 * and rejects text that is not a whole JSON object.
 */
#include "platform/storage/SaveRecord.h"

#include <cmath>

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

TEST(SaveRecord, KeepsTypesApartAndUnknownKeysWhole) {
    // The number is 2^64 - 1, which a double cannot hold exactly, so it has to survive as an
    // integer.
    auto record = SaveRecord::fromJson(R"({"other":{"id":[18446744073709551615,null]},"coin":"many"})").value();
    EXPECT_FALSE(record.number("coin"));
    record.set("coin", 12U);
    record.set("time", 1.7e12);
    record.set("share", 0.5);
    record.set("lang", "en");
    record.set("rated", true);
    record.set("broken", NAN);

    // Keys come out sorted, NAN is written as null, and 1.7e12 is written out as a whole number.
    EXPECT_EQ(record.toJson(), R"({"broken":null,"coin":12,"lang":"en","other":{"id":[18446744073709551615,null]},)"
                               R"("rated":true,"share":0.5,"time":1700000000000})");
    EXPECT_EQ(record.number("coin"), 12);
    EXPECT_EQ(record.text("lang"), "en");
    EXPECT_EQ(record.boolean("rated"), true);
    EXPECT_FALSE(record.number("rated") || record.boolean("coin") || record.text("coin") || record.text("absent"));
}

TEST(SaveRecord, RefusesWhatIsNoObjectAndSurvivesHostileText) {
    // A parser that recurses once per bracket could run out of stack on this.
    const std::string deep = R"({"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "[]", "7", "{", "{}x", "{\"a\":\"\xC3\"}", deep}) {
        EXPECT_FALSE(SaveRecord::fromJson(text)) << text.substr(0, 20);
    }
    // The escaped quote keeps the string open, so these brackets are text and no nesting.
    EXPECT_TRUE(SaveRecord::fromJson(R"({"a":"\")" + std::string(999, '[') + "\"}"));

    SaveRecord record;
    // Neither byte is valid UTF-8, which fromJson refuses, so toJson has to replace or escape
    // them.
    record.set("\xFF", "\xC3");
    EXPECT_TRUE(SaveRecord::fromJson(record.toJson()));
}

} // namespace
} // namespace pelvorn
