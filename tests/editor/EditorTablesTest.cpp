// The fader tables and value texts.
#include "editor/EditorTables.h"

#include <gtest/gtest.h>

using namespace editortables;

// Checks number to text in both modes. The unit is chosen from the unrounded value: 0.9996 is
// below 1 and stays in milliseconds, although 999.6 rounds to "1000 ms", while 1.0 already
// switches to "1.00 s".
TEST (FaderText, ValuesAsShown)
{
    struct Case { bool isTime; double value; const char* expected; };
    const Case cases[] = {
        { false, 0.5, "50%" },     { false, 0.123, "12%" },   { false, 0.125, "12%" }, // halves to even
        { false, 0.0, "0%" },      { false, 1.0, "100%" },
        { true, 0.25, "250 ms" },  { true, 0.9996, "1000 ms" }, { true, 0.002, "2 ms" },
        { true, 1.0, "1.00 s" },   { true, 1.5, "1.50 s" },   { true, 2.0, "2.00 s" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (faderTextFromValue (c.isTime, c.value), c.expected) << c.value;
}

TEST (FaderText, TypedValues)
{
    struct Case { bool isTime; const char* text; double expected; };
    // A comma counts as a decimal point, and a bare number takes the fader's own unit: "1,5" is
    // 1.5 seconds, but "0.5" on a percent fader is half a percent, 0.005.
    const Case cases[] = {
        { true, "250 ms", 0.25 }, { true, "250MS", 0.25 }, { true, "1,5", 1.5 }, { true, "1.5 s", 1.5 },
        { true, "abc", 0.0 },     { false, "45", 0.45 },   { false, "45 %", 0.45 }, { false, "0.5", 0.005 },
        { false, "12,5%", 0.125 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (faderValueFromText (c.isTime, c.text), c.expected) << c.text;
}

TEST (FaderTables, SectionsCoverTheThirteenFadersInOrder)
{
    const int expected[numFaders] = { 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3 };
    for (int k = 0; k < numFaders; ++k)
        EXPECT_EQ (sectionOfFader (k), expected[k]) << faderSpecs[(size_t) k].id;
    EXPECT_EQ (sectionStart (0), 0);
    // Follows from the table above, where index 12 holds the first 3.
    EXPECT_EQ (sectionStart (3), 12);
}
