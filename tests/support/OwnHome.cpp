#include "OwnHome.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fixture
{
namespace
{
juce::File homeFolder; // set by the one OwnHome of main
} // namespace

OwnHome::OwnHome()
{
   #if ! JUCE_WINDOWS
    // mkdtemp makes the folder atomically, so programs that start at once never share one.
    const char* tmp = std::getenv ("TMPDIR");
    auto pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vantles-test-home-XXXXXX";
    if (mkdtemp (pattern.data()) == nullptr)
    {
        std::fprintf (stderr, "cannot make a home folder for the tests: %s\n", pattern.c_str());
        std::exit (2);
    }

    homeFolder = juce::File (juce::String::fromUTF8 (pattern.c_str()));
    configFolder().createDirectory();
    setenv ("HOME", homeFolder.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", configFolder().getFullPathName().toRawUTF8(), 1);
   #endif
}

OwnHome::~OwnHome()
{
    if (homeFolder != juce::File())
        homeFolder.deleteRecursively();
}

juce::File OwnHome::folder() { return homeFolder; }
} // namespace fixture
