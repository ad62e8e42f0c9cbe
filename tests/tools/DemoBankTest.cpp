// The demo bank is made at build time and must come out the same, byte for byte, wherever and
// whenever it is built: the tool runs here again under time zones far east and far west of the
// build's, and every entry of the built bank carries one date that a zip archive can hold.
#include "BankFixture.h"
#include "ChildProgram.h"

#include <gtest/gtest.h>

namespace
{
constexpr int toolTimeoutMs = 120000; // generous: only a tool that hangs reaches it

const juce::File builtBank { juce::String::fromUTF8 (VANTLES_DEMO_BANK) };
} // namespace

TEST (DemoBank, SameBytesInEveryTimeZone)
{
    juce::MemoryBlock built;
    ASSERT_TRUE (builtBank.loadFileAsData (built));

    fixture::TempFolder folder;
    // POSIX zone rules, so no zone database is needed: 11 hours behind UTC, 14 ahead, and one
    // with daylight-saving changes.
    for (const char* zone : { "WEST+11", "EAST-14", "EST5EDT,M3.2.0,M11.1.0" })
    {
        SCOPED_TRACE (zone);
        const auto output = folder.folder.getChildFile ("demo.bank");
        juce::StringPairArray environment;
        environment.set ("TZ", zone);
        fixture::ChildProgram tool (juce::String::fromUTF8 (VANTLES_DEMO_BANK_TOOL), { output.getFullPathName() },
                                    environment, folder.folder);
        ASSERT_EQ (tool.waitForExit (toolTimeoutMs), 0);

        juce::MemoryBlock again;
        ASSERT_TRUE (output.loadFileAsData (again));
        EXPECT_TRUE (again == built);
    }
}

TEST (DemoBank, EntriesCarryOneDateFrom1980On)
{
    juce::ZipFile zip (builtBank);
    ASSERT_GT (zip.getNumEntries(), 1);
    const auto first = zip.getEntry (0)->fileTime;
    EXPECT_GE (first.getYear(), 1980) << "zip dates begin in 1980";
    EXPECT_LE (first, juce::Time::getCurrentTime()) << first.toISO8601 (true);
    for (int i = 0; i < zip.getNumEntries(); ++i)
        EXPECT_EQ (zip.getEntry (i)->fileTime, first) << zip.getEntry (i)->filename;
}
