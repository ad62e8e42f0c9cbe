#pragma once

#include "text/FontFace.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>
#include <vector>

namespace typeset::detail
{
struct FaceStyle
{
    bool bold = false;
    bool italic = false;

    int key() const noexcept { return (bold ? 1 : 0) | (italic ? 2 : 0); }
};

/** The settings that outlive the library (which JUCE deletes at shutdown and the next user
    builds again): the fallback families, and the language of the innermost ScopedLanguage. */
struct LayerSettings
{
    std::vector<juce::String> fallbackFamilies;
    int generation = 0; // changes whenever the fallback families do, so caches know to start again
    juce::String language; // changes with every window's text, so caches key on it instead
};

LayerSettings& layerSettings();

/** The Noto families that cover a script, best first. */
std::vector<juce::String> familiesForScript (hb_script_t script, const juce::String& language);

/** The installed faces, found through fontconfig and loaded once each. Deleted with JUCE's other
    singletons at shutdown; faces that juce::Font objects still hold outlive it. */
class FaceLibrary : private juce::DeletedAtShutdown
{
public:
    static FaceLibrary& get();
    ~FaceLibrary() override;

    /** The face of an installed family in the style, or null when the family is not installed
        (fontconfig's substitutes do not count). */
    Face* findFamily (const juce::String& family, FaceStyle style);

    /** The first of the script's Noto faces (for Han, in the language's forms) that has the
        characters, else null. */
    Face* findScriptFace (hb_script_t script, const juce::String& language, FaceStyle style,
                          const juce::juce_wchar* chars, int numChars);

    /** The first of the families that is installed and has the characters, else null. */
    Face* findFirstWithAll (const std::vector<juce::String>& families, FaceStyle style,
                            const juce::juce_wchar* chars, int numChars);

    /** Of the installed faces that have c, the one that suits text of the role best (see
        pickSuitableFace), else null. */
    Face* findCoveringFace (juce::juce_wchar c, FaceStyle style, FaceRole role);

    /** A typeface from font bytes held in memory. */
    Face::Ptr createFromMemory (const void* data, size_t size);

private:
    FaceLibrary();
    Face* loadFile (const juce::String& path, int index);

    std::shared_ptr<FreeTypeLibrary> freeType;
    FcConfig* config = nullptr;

    std::map<juce::String, Face::Ptr> facesByFile;
    std::map<juce::String, Face*> facesByFamily;
    std::map<std::tuple<juce::juce_wchar, int, FaceRole>, Face*> facesByCharacter;

    static FaceLibrary* instance;
};
} // namespace typeset::detail
