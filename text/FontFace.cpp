/*
 * Opens a font from a memory blob in both FreeType and HarfBuzz and presents it to JUCE as a
 * typeface. HarfBuzz answers which glyph a character has and how far it advances; FreeType
 * supplies the names, metrics and outlines. Lengths are read in font units and multiplied by
 * unitScale, so that ascent plus descent is 1. Outlines are decomposed into juce::Path objects at
 * their first use and kept per glyph number. The blob must outlive the FreeType face, which reads
 * from it without a copy.
 */
#include "text/FontFace.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>

namespace typeset::detail
{
FreeTypeLibrary::FreeTypeLibrary()
{
    // A failed start leaves the handle null, which Face::create checks before it opens a font.
    if (FT_Init_FreeType (&library) != 0)
        library = nullptr;
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (library != nullptr)
        FT_Done_FreeType (library);
}

namespace
{
// FreeType leaves a family or style name null when the font has none.
juce::String textOf (const char* s)
{
    return s != nullptr ? juce::String::fromUTF8 (s) : juce::String();
}

/** JUCE keys its glyph cache by typeface name, so every face gets a name of its own. */
juce::String uniqueName (FT_Face face)
{
    // The counter is atomic, so faces made on different threads still get different numbers. Two
    // loads of one font might be named "Noto Sans Bold #4" and "Noto Sans Bold #5".
    static std::atomic<int> counter { 0 };
    return textOf (face->family_name) + " " + textOf (face->style_name) + " #" + juce::String (++counter);
}

FaceClass classOf (FT_Face face)
{
    bool symbolEncoding = false;
    for (int i = 0; i < face->num_charmaps; ++i)
        symbolEncoding = symbolEncoding || face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL;

    // A font without an OS/2 table is classified from zeros here and its symbol encoding.
    std::array<uint8_t, 10> panose {};
    int ibmFamilyClass = 0;

    if (const auto* os2 = static_cast<const TT_OS2*> (FT_Get_Sfnt_Table (face, FT_SFNT_OS2)))
    {
        std::copy (std::begin (os2->panose), std::end (os2->panose), panose.begin());
        ibmFamilyClass = (int) os2->sFamilyClass;
    }

    return classifyFace (panose, ibmFamilyClass, symbolEncoding);
}

// Carries the path and its state through FreeType's C callbacks, which receive it as their user
// pointer.
struct OutlineSink
{
    juce::Path& path;
    float scale;
    bool open = false;

    // Font units point up and JUCE's y axis points down, hence the minus. With a scale of 1/1000,
    // the point (500, 700) becomes (0.5, -0.7).
    juce::Point<float> map (const FT_Vector* v) const { return { (float) v->x * scale, (float) -v->y * scale }; }
};

int moveTo (const FT_Vector* to, void* user)
{
    // FreeType does not report the end of a contour, so the start of the next one closes it;
    // loadOutline closes the last.
    auto& sink = *static_cast<OutlineSink*> (user);
    if (sink.open)
        sink.path.closeSubPath();
    sink.path.startNewSubPath (sink.map (to));
    sink.open = true;
    // Zero tells FreeType to go on; another value would stop the decomposition.
    return 0;
}

int lineTo (const FT_Vector* to, void* user)
{
    auto& sink = *static_cast<OutlineSink*> (user);
    sink.path.lineTo (sink.map (to));
    return 0;
}

int conicTo (const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto& sink = *static_cast<OutlineSink*> (user);
    sink.path.quadraticTo (sink.map (control), sink.map (to));
    return 0;
}

int cubicTo (const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    auto& sink = *static_cast<OutlineSink*> (user);
    sink.path.cubicTo (sink.map (control1), sink.map (control2), sink.map (to));
    return 0;
}
} // namespace

// The blob is taken over on failure as well: each early return destroys it, so the caller must not
// touch it after the call.
Face::Ptr Face::create (std::shared_ptr<FreeTypeLibrary> library, hb_blob_t* blob, int faceIndex)
{
    unsigned int size = 0;
    const auto* data = hb_blob_get_data (blob, &size);
    FT_Face ftFace = nullptr;

    if (library == nullptr || library->get() == nullptr || size == 0
        || FT_New_Memory_Face (library->get(), (const FT_Byte*) data, (FT_Long) size, faceIndex, &ftFace) != 0)
    {
        hb_blob_destroy (blob);
        return nullptr;
    }

    // The constructor divides by ascender minus descender, so a font where that is zero or
    // negative must be turned away first.
    if (! FT_IS_SCALABLE (ftFace) || ftFace->units_per_EM == 0 || ftFace->ascender - ftFace->descender <= 0)
    {
        FT_Done_Face (ftFace);
        hb_blob_destroy (blob);
        return nullptr;
    }

    return new Face (std::move (library), blob, ftFace, faceIndex);
}

Face::Face (std::shared_ptr<FreeTypeLibrary> lib, hb_blob_t* data, FT_Face face, int faceIndex)
    : juce::Typeface (uniqueName (face), textOf (face->style_name)),
      library (std::move (lib)),
      blob (data),
      ftFace (face)
{
    hbFace = hb_face_create (blob, (unsigned int) faceIndex);
    hbFont = hb_font_create (hbFace);
    unitsPerEm = (int) ftFace->units_per_EM;
    // With the scale set to the units per em, HarfBuzz reports advances in plain font units, ready
    // to be multiplied by unitScale.
    hb_font_set_scale (hbFont, unitsPerEm, unitsPerEm);

    // The same metrics that JUCE's own FreeType typefaces use, so heights mean the same.
    ascender = (float) ftFace->ascender;
    descender = (float) ftFace->descender;
    // The descender is normally negative, so subtracting it adds its depth. An ascender of 1050
    // and a descender of -350 give 1/1400, hence an ascent of 0.75 and a descent of 0.25.
    unitScale = 1.0f / (ascender - descender);
    faceClass = classOf (ftFace);
}

Face::~Face()
{
    hb_font_destroy (hbFont);
    hb_face_destroy (hbFace);
    // The FreeType face must close before the blob it reads from is released. The library member
    // is dropped after this body, so FreeType itself is still running here.
    FT_Done_Face (ftFace);
    hb_blob_destroy (blob);
}

bool Face::hasCharacter (juce::juce_wchar c) const
{
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's missing-glyph shape, so a character mapped to it counts as absent.
    return hb_font_get_nominal_glyph (hbFont, (hb_codepoint_t) c, &glyph) != 0 && glyph != 0;
}

juce::String Face::getFamilyName() const
{
    return textOf (ftFace->family_name);
}

float Face::getAscent() const { return ascender * unitScale; }
float Face::getDescent() const { return -descender * unitScale; }
// With 1000 units per em and a height of 1400 units, a font height of 1 is about 0.714 of an em.
float Face::getHeightToPointsFactor() const { return (float) unitsPerEm * unitScale; }

float Face::getStringWidth (const juce::String& text)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    getGlyphPositions (text, glyphs, offsets);
    // There is one more offset than there are glyphs, and the last is the end of the text; for an
    // empty text it is the initial 0.
    return offsets.getLast();
}

// Character-by-character positions for JUCE's own text code; the layer shapes instead.
void Face::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets)
{
    float x = 0;
    xOffsets.add (x);

    for (auto t = text.getCharPointer(); ! t.isEmpty();)
    {
        // An unmapped character stays glyph 0 and takes that glyph's advance, so glyphs and
        // characters remain one to one.
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph (hbFont, (hb_codepoint_t) t.getAndAdvance(), &glyph);
        x += (float) hb_font_get_glyph_h_advance (hbFont, glyph) * unitScale;
        glyphs.add ((int) glyph);
        xOffsets.add (x);
    }
}

bool Face::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    // The lock covers loading as well as the map, because FT_Load_Glyph writes into the one glyph
    // slot that the face has. The path is copied out before the lock is released.
    const std::lock_guard<std::mutex> lock (outlineLock);
    auto found = outlines.find (glyphNumber);

    if (found == outlines.end())
        found = outlines.emplace (glyphNumber, loadOutline (glyphNumber)).first;

    path = found->second;
    // Glyphs without an outline, such as a space, also give true, with an empty path.
    return true;
}

juce::EdgeTable* Face::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight)
{
    // JUCE's base method applies the vertical hinting and fetches the outline through
    // getOutlineForGlyph. Without hinting, the outline is rasterised below exactly as the
    // transform places it, and fontHeight plays no part.
    if (verticalHinting)
        return juce::Typeface::getEdgeTableForGlyph (glyphNumber, transform, fontHeight);

    juce::Path path;

    // The bounds gain a pixel on the left and right but none above or below. The caller owns the
    // new table; null means that there is nothing to draw.
    if (getOutlineForGlyph (glyphNumber, path) && ! path.isEmpty())
        return new juce::EdgeTable (path.getBoundsTransformed (transform).getSmallestIntegerContainer().expanded (1, 0),
                                    path, transform);

    return nullptr;
}

// The caller must hold outlineLock. A glyph that fails to load or is not an outline gives an empty
// path, which is then cached like any other.
juce::Path Face::loadOutline (int glyph) const
{
    juce::Path path;

    if (FT_Load_Glyph (ftFace, (FT_UInt) glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0
        || ftFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;

    // The zeroed shift and delta members make FreeType pass the coordinates on unchanged, leaving
    // the scaling to the sink.
    FT_Outline_Funcs funcs {};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;

    OutlineSink sink { path, unitScale };
    FT_Outline_Decompose (&ftFace->glyph->outline, &funcs, &sink);

    if (sink.open)
        path.closeSubPath();

    return path;
}
} // namespace typeset::detail
