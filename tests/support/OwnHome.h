#pragma once

#include <juce_core/juce_core.h>

namespace fixture
{
/** Gives a test program a home of its own: a new temporary folder that HOME points at, with its
    ".config" as XDG_CONFIG_HOME, while the object lives. Made first thing in main, so nothing a
    test does reaches the files or settings of the person running it, however the program is
    started. The folder goes with the object. (On Windows the settings folders come from the
    shell rather than from these variables, and the Wine checks run in a prefix of their own.) */
class OwnHome
{
public:
    OwnHome();
    ~OwnHome();

    /** The home folder of the running test program; juce::File() before main has made it. */
    static juce::File folder();

    /** Its configuration folder, XDG_CONFIG_HOME. */
    static juce::File configFolder() { return folder().getChildFile (".config"); }

private:
    JUCE_DECLARE_NON_COPYABLE (OwnHome)
};
} // namespace fixture
