#include "editor/UiFont.h"

#include "text/Typeset.h"

#include <vector>

namespace
{
/** The Windows families that cover the window's scripts, in the order they are tried. JUCE 7 has
    no per-font fallback list, so the list goes to the text layer, once. */
const std::vector<juce::String>& fallbackFamilies()
{
    static const std::vector<juce::String> families = []
    {
        std::vector<juce::String> list { "Segoe UI",     "Nirmala UI",    "Ebrima",  "Leelawadee UI",     "Microsoft YaHei UI",
                                         "Yu Gothic UI", "Malgun Gothic", "Gadugi", "Segoe UI Historic", "Segoe UI Symbol" };
        typeset::setFallbackFamilies (list);
        return list;
    }();
    return families;
}
} // namespace

juce::Font makeUiFont (float height, bool bold)
{
    fallbackFamilies();
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}
