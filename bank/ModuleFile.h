#pragma once

#include <juce_core/juce_core.h>

/** The file of the module that holds this code: the program file in the standalone program, the
    plug-in's shared object in the plug-in. Everything that looks for files beside the running
    module asks here.

    On Linux, JUCE derives the program's file from argv[0], which names no folder when a launcher
    or a shell starts the program through PATH; the kernel's own link to the running executable
    does not depend on how it was started. */
juce::File runningModuleFile();
