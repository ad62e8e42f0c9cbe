/*
 * Finds an installed face for a family and style, or for a single character, by asking fontconfig,
 * and loads the font files it names. Both lookups end in loadFile, whose map owns the faces; the
 * other two maps remember earlier answers, null ones included, as plain pointers to those faces.
 * Such a pointer outlives the library only if its holder takes a reference of its own. The library
 * is built at the first call of get and can be built again after its deletion, while layerSettings
 * stays in place.
 */
#include "text/FaceLibrary.h"

#include "text/CharClasses.h"

namespace typeset::detail
{
LayerSettings& layerSettings()
{
    static LayerSettings settings;
    return settings;
}

FaceLibrary* FaceLibrary::instance = nullptr;

FaceLibrary& FaceLibrary::get()
{
    // Nothing here deletes the instance: juce::DeletedAtShutdown does so, and the destructor
    // clears the pointer so that a later call builds a new library.
    if (instance == nullptr)
        instance = new FaceLibrary();
    return *instance;
}

namespace
{
/** Linux's fontconfig configuration knows the installed fonts. Windows has no such configuration,
    so there the faces are the font files of the Windows fonts folder, each handed to fontconfig
    by name (scanning the folder instead would make fontconfig look for a cache folder to write). */
FcConfig* createConfig()
{
   #if JUCE_WINDOWS
    auto* config = FcConfigCreate();
    // The fonts folder is a sibling of the system folder, as C:\Windows\Fonts is of
    // C:\Windows\System32.
    const auto fonts = juce::File::getSpecialLocation (juce::File::windowsSystemDirectory).getSiblingFile ("Fonts");
    // In name order, so that faces fontconfig rates alike keep one order on every machine.
    auto files = fonts.findChildFiles (juce::File::findFiles, false, "*.ttf;*.ttc;*.otf");
    files.sort();
    if (config != nullptr)
        for (const auto& file : files)
            FcConfigAppFontAddFile (config, (const FcChar8*) file.getFullPathName().toRawUTF8());
    return config;
   #else
    return FcInitLoadConfigAndFonts();
   #endif
}
} // namespace

// A null config is tolerated: the lookups then answer null, while createFromMemory still works
// because it needs FreeType alone.
FaceLibrary::FaceLibrary()
    : freeType (std::make_shared<FreeTypeLibrary>()),
      config (createConfig())
{
}

FaceLibrary::~FaceLibrary()
{
    // The plain pointers go before facesByFile drops the references that keep their faces alive. A
    // face that is also held elsewhere survives this, with its own share of the FreeType library.
    facesByCharacter.clear();
    facesByFamily.clear();
    facesByFile.clear();

    if (config != nullptr)
        FcConfigDestroy (config);

    instance = nullptr;
}

namespace
{
// The returned text is a copy, because fontconfig's value belongs to the pattern and goes with it.
// Empty means that the pattern has no such entry at this index.
juce::String patternString (FcPattern* pattern, const char* object, int index = 0)
{
    FcChar8* value = nullptr;
    return FcPatternGetString (pattern, object, index, &value) == FcResultMatch
               ? juce::String::fromUTF8 ((const char*) value)
               : juce::String();
}

int patternInteger (FcPattern* pattern, const char* object)
{
    int value = 0;
    return FcPatternGetInteger (pattern, object, 0, &value) == FcResultMatch ? value : 0;
}

// A font can list several family names, for instance one per language, so each is compared until
// the list runs out, which patternString reports as an empty string.
bool namesFamily (FcPattern* pattern, const juce::String& family)
{
    for (int i = 0;; ++i)
    {
        const auto name = patternString (pattern, FC_FAMILY, i);
        if (name.isEmpty())
            return false;
        if (name.equalsIgnoreCase (family))
            return true;
    }
}

// The caller owns the pattern and must destroy it. Asking for scalable fonts fits Face::create,
// which refuses the others.
FcPattern* stylePattern (FaceStyle style)
{
    auto* pattern = FcPatternCreate();
    FcPatternAddInteger (pattern, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger (pattern, FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool (pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

// Default-ignorable characters do not count, so a face is not rejected for lacking a glyph that
// need not show. With no characters to check, the answer is true.
bool hasAll (const Face& face, const juce::juce_wchar* chars, int numChars)
{
    for (int i = 0; i < numChars; ++i)
        if (! isDefaultIgnorable (chars[i]) && ! face.hasCharacter (chars[i]))
            return false;
    return true;
}
} // namespace

Face* FaceLibrary::loadFile (const juce::String& path, int index)
{
    // The index is part of the key because a collection holds several faces in one file: face 2 of
    // a.ttc is kept under "a.ttc#2".
    const auto key = path + "#" + juce::String (index);
    auto found = facesByFile.find (key);

    // A file that cannot be read gives an empty blob, for which Face::create returns null. That
    // null is stored too, so the file is not tried again.
    if (found == facesByFile.end())
        found = facesByFile.emplace (key, Face::create (freeType, hb_blob_create_from_file (path.toRawUTF8()), index)).first;

    return found->second.get();
}

Face* FaceLibrary::findFamily (const juce::String& family, FaceStyle style)
{
    // Case is folded as in namesFamily, so "Noto Sans" and "noto sans" share an entry. Bold italic
    // has style key 1 | 2 = 3 and gives "noto sans|3".
    const auto key = family.toLowerCase() + "|" + juce::String (style.key());
    const auto found = facesByFamily.find (key);

    if (found != facesByFamily.end())
        return found->second;

    Face* face = nullptr;

    if (config != nullptr && family.isNotEmpty())
    {
        auto* pattern = stylePattern (style);
        FcPatternAddString (pattern, FC_FAMILY, (const FcChar8*) family.toRawUTF8());
        // Both substitutions must run before matching: they apply the configuration's rules and
        // fill in the properties that the pattern leaves open.
        FcConfigSubstitute (config, pattern, FcMatchPattern);
        FcDefaultSubstitute (pattern);

        FcResult result = FcResultNoMatch;

        if (auto* match = FcFontMatch (config, pattern, &result))
        {
            // FcFontMatch returns the nearest font even when the family is not installed, so the
            // match counts only if it bears the requested name.
            if (namesFamily (match, family))
                face = loadFile (patternString (match, FC_FILE), patternInteger (match, FC_INDEX));
            FcPatternDestroy (match);
        }

        FcPatternDestroy (pattern);
    }

    facesByFamily[key] = face;
    return face;
}

Face* FaceLibrary::findFirstWithAll (const std::vector<juce::String>& families, FaceStyle style,
                                     const juce::juce_wchar* chars, int numChars)
{
    for (const auto& family : families)
        if (auto* face = findFamily (family, style))
            if (hasAll (*face, chars, numChars))
                return face;
    return nullptr;
}

Face* FaceLibrary::findScriptFace (hb_script_t script, const juce::String& language, FaceStyle style,
                                   const juce::juce_wchar* chars, int numChars)
{
    return findFirstWithAll (familiesForScript (script, language), style, chars, numChars);
}

Face* FaceLibrary::findCoveringFace (juce::juce_wchar c, FaceStyle style, FaceRole role)
{
    // The role belongs in the key because the same character may be served by a serif face for one
    // role and a sans-serif face for another.
    const auto key = std::make_tuple (c, style.key(), role);
    const auto found = facesByCharacter.find (key);

    if (found != facesByCharacter.end())
        return found->second;

    Face* face = nullptr;

    if (config != nullptr)
    {
        auto* pattern = stylePattern (style);
        auto* charset = FcCharSetCreate();
        FcCharSetAddChar (charset, (FcChar32) c);
        FcPatternAddCharSet (pattern, FC_CHARSET, charset);
        FcConfigSubstitute (config, pattern, FcMatchPattern);
        FcDefaultSubstitute (pattern);

        FcResult result = FcResultNoMatch;

        // FcFalse keeps fonts that add no new characters to those before them; trimming them could
        // remove the face whose class suits the role best.
        if (auto* fonts = FcFontSort (config, pattern, FcFalse, nullptr, &result))
        {
            // Keeps each face loaded during the search at its font's index, so that the chosen
            // index leads straight to it. For the serif role, with a sans-serif at 0, a font
            // without c at 1 and a serif at 2, entries 0 and 2 are filled and 2 is chosen.
            std::vector<Face*> candidates ((size_t) fonts->nfont, nullptr);

            const auto chosen = pickSuitableFace (fonts->nfont, role, [&] (int i) -> std::optional<FaceClass>
            {
                FcCharSet* fontChars = nullptr;
                // The character set comes from fontconfig's own data, so fonts without c are
                // passed over before their files are opened.
                if (FcPatternGetCharSet (fonts->fonts[i], FC_CHARSET, 0, &fontChars) != FcResultMatch
                    || ! FcCharSetHasChar (fontChars, (FcChar32) c))
                    return std::nullopt;

                auto* candidate = loadFile (patternString (fonts->fonts[i], FC_FILE), patternInteger (fonts->fonts[i], FC_INDEX));
                // The loaded face has the last word, since it must map c to a real glyph for the
                // text to be drawn with it.
                if (candidate == nullptr || ! candidate->hasCharacter (c))
                    return std::nullopt;

                candidates[(size_t) i] = candidate;
                return candidate->getFaceClass();
            });

            if (chosen >= 0)
                face = candidates[(size_t) chosen];

            FcFontSetDestroy (fonts);
        }

        FcCharSetDestroy (charset);
        FcPatternDestroy (pattern);
    }

    facesByCharacter[key] = face;
    return face;
}

Face::Ptr FaceLibrary::createFromMemory (const void* data, size_t size)
{
    // HarfBuzz takes the length as an unsigned int, so a larger size would be cut short by the
    // cast below.
    if (data == nullptr || size == 0 || size > (size_t) std::numeric_limits<unsigned int>::max())
        return nullptr;

    // Duplicate mode copies the bytes, so the caller may free data afterwards. The face goes into
    // none of the maps: the returned pointer is what keeps it alive.
    auto* blob = hb_blob_create ((const char*) data, (unsigned int) size, HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    return Face::create (freeType, blob, 0);
}
} // namespace typeset::detail
