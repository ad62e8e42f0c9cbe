/*
 * Turns a string and a font into positioned glyphs and keeps the results for reuse. shapeLine
 * looks in the cache first; on a miss the font is resolved to a primary face, the text is
 * itemised, each item is shaped in logical order, and the items are then joined from left to right
 * in visual order. The language, fallback families and generation come from the shared layer
 * settings, which therefore have to stay the same from the making of the key to the end of
 * shaping.
 */
#include "text/Shaper.h"

#include "text/CharClasses.h"
#include "text/Itemiser.h"

#include <list>
#include <unordered_map>

namespace typeset::detail
{
namespace
{
/** What a shaped line depends on: the same text in two windows' languages may take other faces. */
struct LineKey
{
    juce::String text, typeface, language;
    int style = 0, direction = 0;
    float height = 0, horizontalScale = 0, kerning = 0;

    // The language is read when the key is made, so the same call under another language finds
    // another entry.
    LineKey (const juce::String& t, const juce::Font& font, Direction d)
        : text (t), typeface (font.getTypefaceName()), language (layerSettings().language), style (font.getStyleFlags()),
          direction ((int) d), height (font.getHeight()), horizontalScale (font.getHorizontalScale()),
          kerning (font.getExtraKerningFactor())
    {
    }

    bool operator== (const LineKey& other) const
    {
        return text == other.text && typeface == other.typeface && language == other.language && style == other.style
            && direction == other.direction && height == other.height && horizontalScale == other.horizontalScale
            && kerning == other.kerning;
    }
};

struct LineKeyHash
{
    size_t operator() (const LineKey& key) const
    {
        // The shifts keep equal strings in two fields from cancelling each other out in the XOR.
        auto hash = std::hash<juce::String>() (key.text) ^ (std::hash<juce::String>() (key.typeface) << 1)
                  ^ (std::hash<juce::String>() (key.language) << 2);
        for (auto value : { (float) key.style, (float) key.direction, key.height, key.horizontalScale, key.kerning })
            hash = hash * 31 + std::hash<float>() (value);
        return hash;
    }
};

/** Recently shaped lines. Labels repaint far more often than they change, so nearly every paint
    is a lookup here. */
class LineCache : private juce::DeletedAtShutdown
{
public:
    static LineCache& get()
    {
        if (instance == nullptr)
            instance = new LineCache();
        return *instance;
    }

    ~LineCache() override { instance = nullptr; }

    std::shared_ptr<const ShapedLine> find (const LineKey& key)
    {
        // The key does not hold the fallback families. A change to them raises the generation, and
        // the lines shaped before it are dropped here.
        if (generation != layerSettings().generation)
        {
            entries.clear();
            index.clear();
            generation = layerSettings().generation;
        }

        const auto found = index.find (key);
        if (found == index.end())
            return nullptr;

        // Moves the entry to the front as the most recently used. Splicing keeps list iterators
        // valid, so the index needs no update.
        entries.splice (entries.begin(), entries, found->second);
        return found->second->second;
    }

    // Expects a key that find has just missed: for a key already present, index.emplace would keep
    // the old iterator while the list gained a second entry.
    void add (const LineKey& key, std::shared_ptr<const ShapedLine> line)
    {
        entries.emplace_front (key, std::move (line));
        index.emplace (key, entries.begin());

        while (entries.size() > capacity)
        {
            // The index goes first, because the key it is looked up by lives in the list entry.
            index.erase (entries.back().first);
            entries.pop_back();
        }
    }

private:
    LineCache() = default;

    using Entry = std::pair<LineKey, std::shared_ptr<const ShapedLine>>;
    static constexpr size_t capacity = 4096;
    std::list<Entry> entries;
    std::unordered_map<LineKey, std::list<Entry>::iterator, LineKeyHash> index;
    int generation = -1;
    static LineCache* instance;
};

LineCache* LineCache::instance = nullptr;

/** The primary face is the first installed family of the role. The families after the role's
    default one serve the characters it lacks, the primary among them when it is not the default
    family, so that the fallback list keeps its order. A named family that is not installed gets
    the default one, as JUCE would do. */
PrimaryFace resolvePrimary (const juce::Font& font)
{
    auto& library = FaceLibrary::get();
    PrimaryFace primary;
    primary.style = { font.isBold(), font.isItalic() };
    primary.role = roleOf (font.getTypefaceName());

    if (primary.role == FaceRole::named)
    {
        // A typeface that is already a Face is used as it is, without a search by name. A named
        // face found either way returns with no fallback families, so other characters go straight
        // to the script faces.
        if (auto* own = dynamic_cast<Face*> (font.getTypefacePtr().get()))
            primary.face = own;
        else
            primary.face = library.findFamily (font.getTypefaceName(), primary.style);

        if (primary.face != nullptr)
            return primary;
    }

    const auto families = roleFamilies (primary.role, thisPlatform, layerSettings().fallbackFamilies);

    for (auto family = families.begin(); family != families.end() && primary.face == nullptr; ++family)
        primary.face = library.findFamily (*family, primary.style);

    // Vertical hinting is measured on Latin letters: a primary without them is left unhinted.
    if (primary.face != nullptr && primary.role != FaceRole::monospaced && primary.face->hasCharacter ('x'))
        primary.face->setVerticalHinting (true);
    if (primary.face == nullptr)
        primary.face = library.findCoveringFace ('a', primary.style, primary.role);

    // The list has to hold at least the role's default family. If it is A, B, C and A is not
    // installed, B becomes the primary and the fallbacks are B, C.
    primary.fallbackFamilies.assign (families.begin() + 1, families.end());
    return primary;
}

std::vector<uint32_t> codePoints (const juce::String& text)
{
    std::vector<uint32_t> result;
    result.reserve ((size_t) text.length());

    for (auto t = text.getCharPointer(); ! t.isEmpty();)
    {
        const auto c = (uint32_t) t.getAndAdvance();
        // Controls are replaced and not dropped, so that each index here still counts code points
        // of the original string, as the advances do.
        result.push_back (c < 0x20 || c == 0x7f ? (uint32_t) ' ' : c); // tabs and other controls draw as spaces
    }

    return result;
}

/** Scripts whose letters join or hang from one line: extra spacing would tear them apart. */
bool isConnectedScript (hb_script_t script)
{
    return script == HB_SCRIPT_ARABIC || script == HB_SCRIPT_SYRIAC || script == HB_SCRIPT_NKO
        || script == HB_SCRIPT_MONGOLIAN || script == HB_SCRIPT_MANDAIC || script == HB_SCRIPT_DEVANAGARI
        || script == HB_SCRIPT_BENGALI || script == HB_SCRIPT_GURMUKHI;
}

struct ShapedItem
{
    std::vector<Glyph> glyphs; // pen positions from the item's left end
    float advance = 0;
    GlyphRun run;
};

ShapedItem shapeItem (hb_buffer_t* buffer, const std::vector<uint32_t>& text, const Item& item,
                      const juce::Font& font, const PrimaryFace& primary, std::vector<float>& advances)
{
    hb_buffer_clear_contents (buffer);
    // HarfBuzz gets the whole text with the item as a window into it. It can then join Arabic
    // letters across an item's edge, and its cluster values are indices into the whole text, not
    // into the item.
    hb_buffer_add_utf32 (buffer, text.data(), (int) text.size(), (unsigned int) item.start, item.length);
    hb_buffer_set_direction (buffer, (item.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script (buffer, item.script);

    const auto& language = layerSettings().language;
    hb_buffer_set_language (buffer, language.isNotEmpty() ? hb_language_from_string (language.toRawUTF8(), -1)
                                                           : hb_language_from_string ("und", -1));

    auto flags = (unsigned int) HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
    if (item.start == 0)
        flags |= HB_BUFFER_FLAG_BOT;
    if (item.start + item.length == (int) text.size())
        flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags (buffer, (hb_buffer_flags_t) flags);

    hb_shape (item.face->getHarfBuzzFont(), buffer, nullptr, 0);

    // Every face is drawn at the primary face's em size, so scripts mix at one visual size.
    const float height = font.getHeight();
    const float squeeze = font.getHorizontalScale();
    // With height 20, a unit scale of 0.0008 and 1000 units per em, the em is 16 pixels. In a face
    // with 2048 units per em, an advance of 1024 units then comes to 8 pixels.
    const float emPixels = height * primary.face->getUnitScale() * (float) primary.face->getUnitsPerEm();
    const float unitPixels = emPixels / (float) item.face->getUnitsPerEm();
    const float spacing = isConnectedScript (item.script) ? 0.0f : font.getExtraKerningFactor() * height * squeeze;

    unsigned int count = 0;
    const auto* infos = hb_buffer_get_glyph_infos (buffer, &count);
    const auto* positions = hb_buffer_get_glyph_positions (buffer, &count);

    ShapedItem shaped;
    shaped.glyphs.reserve (count);
    // The height at which this face's em comes out at emPixels. For the primary face it is the
    // font's own height; for a face whose unit scale times units per em is 0.64, an em of 16
    // pixels needs height 25.
    const float faceHeight = emPixels / ((float) item.face->getUnitsPerEm() * item.face->getUnitScale());
    shaped.run.font = juce::Font (juce::Typeface::Ptr (item.face)).withHeight (faceHeight).withHorizontalScale (squeeze);

    for (unsigned int i = 0; i < count; ++i)
    {
        const auto cluster = (int) infos[i].cluster;
        float advance = (float) positions[i].x_advance * unitPixels * squeeze;

        // Spacing follows the last glyph of a cluster, so a base and its marks stay together.
        // Testing for a different cluster works for right-to-left items too, where the values
        // fall.
        if (i + 1 == count || (int) infos[i + 1].cluster != cluster)
            advance += spacing;

        // The offsets shift only this glyph, not the pen. HarfBuzz's y axis points up and JUCE's
        // down, hence the minus sign.
        shaped.glyphs.push_back ({ (int) infos[i].codepoint, cluster,
                                   shaped.advance + (float) positions[i].x_offset * unitPixels * squeeze,
                                   -(float) positions[i].y_offset * unitPixels });
        shaped.advance += advance;
        // If "fi" at the start of a text becomes one ligature, advances[0] takes its full width
        // and advances[1] stays 0.
        advances[(size_t) cluster] += advance;
    }

    return shaped;
}

std::shared_ptr<ShapedLine> shapeUncached (const juce::String& text, const juce::Font& font, Direction direction)
{
    auto line = std::make_shared<ShapedLine>();
    line->text = text;
    const auto primary = resolvePrimary (font);

    if (primary.face == nullptr)
        return line;

    // Set before the check for empty text, so an empty line still has its height.
    line->ascent = font.getHeight() * primary.face->getAscent();
    line->descent = font.getHeight() * primary.face->getDescent();

    const auto chars = codePoints (text);
    line->advances.assign (chars.size(), 0.0f);

    if (chars.empty())
        return line;

    const auto itemisation = itemise (chars, primary, direction);
    line->rightToLeft = itemisation.rightToLeft;

    std::vector<ShapedItem> shapedItems;
    shapedItems.reserve (itemisation.items.size());
    auto* buffer = hb_buffer_create();

    for (const auto& item : itemisation.items)
        shapedItems.push_back (shapeItem (buffer, chars, item, font, primary, line->advances));

    hb_buffer_destroy (buffer);

    // Glyph positions count from each item's left end, so they are moved by the width laid out so
    // far. With items 30 and 20 wide, the second starts at 30 and the line ends at 50.
    for (auto k : visualOrder (itemisation.items))
    {
        auto& shaped = shapedItems[k];
        shaped.run.firstGlyph = (int) line->glyphs.size();
        shaped.run.numGlyphs = (int) shaped.glyphs.size();

        for (auto glyph : shaped.glyphs)
        {
            glyph.x += line->width;
            line->glyphs.push_back (glyph);
        }

        line->width += shaped.advance;
        line->runs.push_back (std::move (shaped.run));
    }

    return line;
}

} // namespace

std::shared_ptr<const ShapedLine> shapeLine (const juce::String& text, const juce::Font& font, Direction direction)
{
    auto& cache = LineCache::get();
    const LineKey key (text, font, direction);

    if (auto line = cache.find (key))
        return line;

    std::shared_ptr<const ShapedLine> line = shapeUncached (text, font, direction);
    cache.add (key, line);
    return line;
}
} // namespace typeset::detail
