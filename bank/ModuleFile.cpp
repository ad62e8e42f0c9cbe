#include "bank/ModuleFile.h"

#if JUCE_LINUX
 #include <dlfcn.h>
 #include <link.h>
#endif

namespace
{
#if JUCE_LINUX
// A function with internal linkage: its address lies in this module whatever the host exports.
void markerInThisModule() {}

juce::File linkedExecutable()
{
    const juce::File link ("/proc/self/exe");
    const auto target = link.getLinkedTarget();
    return target != link ? target : juce::File();
}

/** The file of the object that holds this code, or juce::File() when the loader cannot say. */
juce::File loadedObjectFile()
{
    Dl_info info {};
    link_map* object = nullptr;
    if (dladdr1 (reinterpret_cast<void*> (&markerInThisModule), &info, reinterpret_cast<void**> (&object), RTLD_DL_LINKMAP) == 0
        || object == nullptr || object->l_name == nullptr)
        return {};

    // The program itself has an empty name in the loader's list; a shared object has the path
    // it was opened with.
    if (object->l_name[0] == 0)
        return linkedExecutable();
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (object->l_name));
}
#endif
} // namespace

juce::File runningModuleFile()
{
   #if JUCE_LINUX
    if (const auto file = loadedObjectFile(); file != juce::File())
        return file;
   #endif
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile);
}
