// Which installed Noto families cover which script. The "UI" cuts come first where Debian ships
// them: their ascenders and descenders stay within Latin line heights, so labels and menu rows
// fit in any language.
#include "text/FaceLibrary.h"

namespace typeset::detail
{
namespace
{
struct ScriptFamilies
{
    hb_script_t script;
    const char* families[3];
};

const ScriptFamilies scriptTable[] = {
    { HB_SCRIPT_LATIN, { "Noto Sans" } },
    { HB_SCRIPT_GREEK, { "Noto Sans" } },
    { HB_SCRIPT_CYRILLIC, { "Noto Sans" } },
    // Noto Sans Arabic UI covers the Jawi, Sindhi, Pashto and Sorani letters; fontconfig's own
    // first choice for Arabic (DejaVu) does not.
    { HB_SCRIPT_ARABIC, { "Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Naskh Arabic UI" } },
    { HB_SCRIPT_HEBREW, { "Noto Sans Hebrew" } },
    { HB_SCRIPT_ARMENIAN, { "Noto Sans Armenian" } },
    { HB_SCRIPT_GEORGIAN, { "Noto Sans Georgian" } },
    { HB_SCRIPT_ETHIOPIC, { "Noto Sans Ethiopic" } },
    { HB_SCRIPT_DEVANAGARI, { "Noto Sans Devanagari UI", "Noto Sans Devanagari" } },
    { HB_SCRIPT_BENGALI, { "Noto Sans Bengali UI", "Noto Sans Bengali" } },
    { HB_SCRIPT_GURMUKHI, { "Noto Sans Gurmukhi UI", "Noto Sans Gurmukhi" } },
    { HB_SCRIPT_GUJARATI, { "Noto Sans Gujarati UI", "Noto Sans Gujarati" } },
    { HB_SCRIPT_ORIYA, { "Noto Sans Oriya UI", "Noto Sans Oriya" } },
    { HB_SCRIPT_TAMIL, { "Noto Sans Tamil UI", "Noto Sans Tamil" } },
    { HB_SCRIPT_TELUGU, { "Noto Sans Telugu UI", "Noto Sans Telugu" } },
    { HB_SCRIPT_KANNADA, { "Noto Sans Kannada UI", "Noto Sans Kannada" } },
    { HB_SCRIPT_MALAYALAM, { "Noto Sans Malayalam UI", "Noto Sans Malayalam" } },
    { HB_SCRIPT_SINHALA, { "Noto Sans Sinhala UI", "Noto Sans Sinhala" } },
    { HB_SCRIPT_THAI, { "Noto Sans Thai UI", "Noto Sans Thai" } },
    { HB_SCRIPT_LAO, { "Noto Sans Lao UI", "Noto Sans Lao" } },
    { HB_SCRIPT_KHMER, { "Noto Sans Khmer UI", "Noto Sans Khmer" } },
    { HB_SCRIPT_MYANMAR, { "Noto Sans Myanmar UI", "Noto Sans Myanmar" } },
    // Debian has no sans-serif Tibetan.
    { HB_SCRIPT_TIBETAN, { "Noto Serif Tibetan" } },
    { HB_SCRIPT_CHEROKEE, { "Noto Sans Cherokee" } },
    { HB_SCRIPT_CANADIAN_SYLLABICS, { "Noto Sans Canadian Aboriginal" } },
    { HB_SCRIPT_THAANA, { "Noto Sans Thaana" } },
    { HB_SCRIPT_SYRIAC, { "Noto Sans Syriac" } },
    { HB_SCRIPT_MONGOLIAN, { "Noto Sans Mongolian" } },
    { HB_SCRIPT_TIFINAGH, { "Noto Sans Tifinagh" } },
    { HB_SCRIPT_NKO, { "Noto Sans NKo" } },
    { HB_SCRIPT_VAI, { "Noto Sans Vai" } },
};

bool isHanScript (hb_script_t script)
{
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA
        || script == HB_SCRIPT_HANGUL || script == HB_SCRIPT_BOPOMOFO;
}

/** Han characters take the forms of the window's language; kana and hangul name their own. */
juce::String cjkRegion (hb_script_t script, const juce::String& language)
{
    const auto tag = language.toLowerCase();

    if (script == HB_SCRIPT_HANGUL)
        return "KR";
    if (script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA)
        return "JP";
    if (tag.startsWith ("ja"))
        return "JP";
    if (tag.startsWith ("ko"))
        return "KR";
    if (tag.startsWith ("yue") || tag.startsWith ("zh-hk") || tag.startsWith ("zh-mo"))
        return "HK";
    if (tag.startsWith ("zh-hant") || tag.startsWith ("zh-tw"))
        return "TC";
    return "SC";
}
} // namespace

std::vector<juce::String> familiesForScript (hb_script_t script, const juce::String& language)
{
    if (isHanScript (script))
    {
        const auto region = cjkRegion (script, language);
        std::vector<juce::String> families { "Noto Sans CJK " + region };

        for (const char* other : { "SC", "JP", "TC", "KR", "HK" })
            if (region != other)
                families.push_back (juce::String ("Noto Sans CJK ") + other);

        return families;
    }

    for (const auto& entry : scriptTable)
    {
        if (entry.script != script)
            continue;

        std::vector<juce::String> families;
        for (const char* family : entry.families)
            if (family != nullptr)
                families.push_back (family);
        return families;
    }

    return {};
}
} // namespace typeset::detail
