#pragma once

#include "text/FaceChoice.h"

#include <juce_graphics/juce_graphics.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace typeset::detail
{
/** FreeType's library handle, shared by every face so that a face outliving the layer (held by a
    juce::Font somewhere) can still release itself. */
class FreeTypeLibrary
{
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FT_Library get() const noexcept { return library; }

private:
    FT_Library library = nullptr;
};

/** One face of a font file, as a juce::Typeface whose glyph numbers are the font's glyph ids, so
    JUCE draws and caches its glyphs like any other. Its units follow JUCE's convention: ascent
    plus descent is 1, and a juce::Font of height h draws it h pixels from ascender to descender. */
class Face : public juce::Typeface
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Face>;

    /** Takes over blob; null when the data holds no scalable face at that index. */
    static Ptr create (std::shared_ptr<FreeTypeLibrary> library, hb_blob_t* blob, int faceIndex);

    ~Face() override;

    bool hasCharacter (juce::juce_wchar c) const;

    /** The family name that the font file gives, in its own words. */
    juce::String getFamilyName() const;

    /** How the face draws, as its OS/2 table and character maps declare it. */
    FaceClass getFaceClass() const noexcept { return faceClass; }
    hb_font_t* getHarfBuzzFont() const noexcept { return hbFont; }

    /** Pixels per font unit for a juce::Font height of 1. */
    float getUnitScale() const noexcept { return unitScale; }
    int getUnitsPerEm() const noexcept { return unitsPerEm; }

    /** JUCE's vertical hinting snaps Latin x-height and cap-height to pixels; it is measured on
        Latin letters, so only the Latin primary faces use it. */
    void setVerticalHinting (bool shouldHint) noexcept { verticalHinting = shouldHint; }

    float getAscent() const override;
    float getDescent() const override;
    float getHeightToPointsFactor() const override;
    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override;
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight) override;

private:
    Face (std::shared_ptr<FreeTypeLibrary> library, hb_blob_t* blob, FT_Face ftFace, int faceIndex);
    juce::Path loadOutline (int glyph) const;

    std::shared_ptr<FreeTypeLibrary> library;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    FT_Face ftFace = nullptr;
    int unitsPerEm = 1000;
    float ascender = 0, descender = 0, unitScale = 0;
    bool verticalHinting = false;
    FaceClass faceClass = FaceClass::unclassified;

    std::mutex outlineLock;
    std::unordered_map<int, juce::Path> outlines;
};
} // namespace typeset::detail
