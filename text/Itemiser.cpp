/*
 * Cuts one line of text into items that can each be shaped in a single call, and works out the
 * left-to-right order to draw them in. itemise finds a bidi level and a script for each character,
 * picks a face per cluster with the last choice carried along, then merges neighbours that agree
 * in level, script and face. The per-character vectors run parallel to the text, so one index
 * serves them all. visualOrder works on the finished items, taken in logical order.
 */
#include "text/Itemiser.h"

#include "text/CharClasses.h"

#include <fribidi.h>

#include <algorithm>

namespace typeset::detail
{
namespace
{
bool isNeutralScript (hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/** Scripts that the primary faces (Noto Sans and Serif, Verdana and Times New Roman) are made for;
    others try their fallback and script faces first, even where the primary happens to have a
    character. */
bool isPrimaryScript (hb_script_t script)
{
    return script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK || script == HB_SCRIPT_CYRILLIC
        || isNeutralScript (script);
}

/** Characters that belong to the cluster of the character before them. */
bool extendsCluster (uint32_t c)
{
    // A mark has to come from the same face as its base, or HarfBuzz could not position one on the
    // other.
    const auto category = hb_unicode_general_category (hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK
        || category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK
        || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK
        || isDefaultIgnorable ((juce::juce_wchar) c);
}

std::vector<FriBidiLevel> bidiLevels (const std::vector<uint32_t>& text, Direction direction, bool& rightToLeft)
{
    const auto n = (FriBidiStrIndex) text.size();
    std::vector<FriBidiCharType> types (text.size());
    std::vector<FriBidiBracketType> brackets (text.size());
    std::vector<FriBidiLevel> levels (text.size(), 0);

    fribidi_get_bidi_types (text.data(), n, types.data());
    fribidi_get_bracket_types (text.data(), n, types.data(), brackets.data());

    // With fromText a single Hebrew or Arabic letter turns the whole line right to left, even
    // after Latin text. Two Latin letters followed by two Hebrew ones get the levels 2, 2, 1, 1.
    const auto anyRightToLeft = std::any_of (types.begin(), types.end(), [] (FriBidiCharType type)
                                             { return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL; });
    const auto rtl = direction == Direction::rightToLeft || (direction == Direction::fromText && anyRightToLeft);
    FriBidiParType base = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;

    // base goes in as a request and comes out as the resolved direction. A return of 0 means
    // failure, and the whole line then takes the paragraph's level.
    if (fribidi_get_par_embedding_levels_ex (types.data(), brackets.data(), n, &base, levels.data()) == 0)
        std::fill (levels.begin(), levels.end(), (FriBidiLevel) (rtl ? 1 : 0));

    rightToLeft = FRIBIDI_IS_RTL (base);

    // Rule L1: white space at the end of the line takes the paragraph's level.
    for (auto i = text.size(); i-- > 0 && isBlank ((juce::juce_wchar) text[i]);)
        levels[i] = rightToLeft ? 1 : 0;

    return levels;
}

/** Each character's script; common and inherited characters take the script before them, or
    after them at the start of the text. */
std::vector<hb_script_t> scripts (const std::vector<uint32_t>& text)
{
    auto* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> result (text.size(), HB_SCRIPT_INVALID);
    auto last = HB_SCRIPT_INVALID;

    // Carries the last real script forward. Neutral characters before the first one stay
    // HB_SCRIPT_INVALID, which marks them for the second pass.
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto script = hb_unicode_script (unicode, text[i]);
        if (! isNeutralScript (script))
            last = script;
        result[i] = last;
    }

    // Going backwards, the leading gap takes the script that follows it. Text with no real script,
    // such as "123", finds next at its start value and becomes Latin.
    auto next = HB_SCRIPT_LATIN;
    for (auto i = text.size(); i-- > 0;)
    {
        if (result[i] == HB_SCRIPT_INVALID)
            result[i] = next;
        else
            next = result[i];
    }

    return result;
}

/** Han takes Japanese forms next to kana and Korean ones next to hangul, whatever the window's
    language. */
juce::String cjkLanguage (const std::vector<hb_script_t>& textScripts)
{
    for (auto script : textScripts)
    {
        if (script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA)
            return "ja";
        if (script == HB_SCRIPT_HANGUL)
            return "ko";
    }
    return layerSettings().language;
}

bool hasAll (const Face* face, const juce::juce_wchar* chars, int numChars)
{
    if (face == nullptr)
        return false;
    for (int i = 0; i < numChars; ++i)
        if (! isDefaultIgnorable (chars[i]) && ! face->hasCharacter (chars[i]))
            return false;
    return true;
}

Face* chooseFace (const juce::juce_wchar* chars, int numChars, hb_script_t script, Face* previous,
                  const PrimaryFace& primary, const juce::String& language)
{
    auto& library = FaceLibrary::get();
    const auto ownScript = hb_unicode_script (hb_unicode_funcs_get_default(), (hb_codepoint_t) chars[0]);

    // A space or digit stays in the face before it where possible, so that blanks do not split
    // items. The test needs the character's own script, since script already holds its
    // neighbour's.
    if (isNeutralScript (ownScript) && hasAll (previous, chars, numChars))
        return previous;
    if (isPrimaryScript (script) && hasAll (primary.face, chars, numChars))
        return primary.face;
    if (auto* face = library.findFirstWithAll (primary.fallbackFamilies, primary.style, chars, numChars))
        return face;

    if (auto* face = library.findScriptFace (script, language, primary.style, chars, numChars))
        return face;

    if (hasAll (primary.face, chars, numChars))
        return primary.face;
    // No face tried so far has the whole cluster, so only its first character counts now.
    if (auto* face = library.findCoveringFace (chars[0], primary.style, primary.role))
        return face;
    // The shaper dereferences the face of each item, so the primary is returned even if it lacks
    // the character.
    return primary.face;
}
} // namespace

Itemisation itemise (const std::vector<uint32_t>& text, const PrimaryFace& primary, Direction direction)
{
    Itemisation result;
    const auto levels = bidiLevels (text, direction, result.rightToLeft);
    const auto textScripts = scripts (text);
    const auto language = cjkLanguage (textScripts);

    std::vector<juce::juce_wchar> chars (text.begin(), text.end());
    std::vector<Face*> faces (text.size(), nullptr);
    Face* previous = nullptr;

    for (size_t start = 0; start < text.size();)
    {
        auto end = start + 1;
        while (end < text.size() && extendsCluster (text[end]))
            ++end;

        previous = chooseFace (chars.data() + start, (int) (end - start), textScripts[start], previous, primary, language);
        std::fill (faces.begin() + (long) start, faces.begin() + (long) end, previous);
        start = end;
    }

    for (size_t start = 0; start < text.size();)
    {
        auto end = start + 1;
        // Two Latin and two Hebrew letters with levels 2, 2, 1, 1 end the first item at index 2,
        // which gives start 0, length 2 and then start 2, length 2.
        while (end < text.size() && levels[end] == levels[start] && textScripts[end] == textScripts[start]
               && faces[end] == faces[start])
            ++end;

        result.items.push_back ({ (int) start, (int) (end - start), (int) levels[start], textScripts[start], faces[start] });
        start = end;
    }

    return result;
}

std::vector<size_t> visualOrder (const std::vector<Item>& items)
{
    std::vector<size_t> order (items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;

    // 127 lies above any level the bidi algorithm gives, so without an odd level nothing is
    // reversed.
    int highest = 0, lowestOdd = 127;
    for (const auto& item : items)
    {
        highest = std::max (highest, item.level);
        if ((item.level & 1) != 0)
            lowestOdd = std::min (lowestOdd, item.level);
    }

    // From the highest level down to the lowest odd one, reverse every run at that level or above.
    for (int level = highest; level >= lowestOdd && level > 0; --level)
    {
        // Items with levels 1, 2, 2 start in the order 0, 1, 2. Level 2 turns that into 0, 2, 1
        // and level 1 into 1, 2, 0, so the left-to-right pair keeps its order but moves to the
        // left of item 0.
        for (size_t i = 0; i < order.size();)
        {
            if (items[order[i]].level < level)
            {
                ++i;
                continue;
            }

            auto end = i;
            while (end < order.size() && items[order[end]].level >= level)
                ++end;
            std::reverse (order.begin() + (long) i, order.begin() + (long) end);
            i = end;
        }
    }

    return order;
}
} // namespace typeset::detail
