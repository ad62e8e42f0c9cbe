/*
 * Stores the bundle path from the first argument left once InitGoogleTest has removed its own
 * flags, then runs the registered tests.
 */
#include "OwnHome.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    const fixture::OwnHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: vantles-host-tests <path of Quorrel Vantles.vst3>\n");
        return 2;
    }
    host::setBundlePath (juce::File (juce::String::fromUTF8 (argv[1])));
    return RUN_ALL_TESTS();
}
