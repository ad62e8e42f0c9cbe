// The language of a text is the one of the scope around it: Han characters take that language's
// forms, whichever language was shaped before or is shaped meanwhile.
#include "text/Typeset.h"

#include <gtest/gtest.h>

namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

std::vector<int> glyphIdsOf (const juce::String& text)
{
    std::vector<int> ids;
    for (const auto& glyph : typeset::Line (text, juce::Font (20.0f)).getGlyphs())
        ids.push_back (glyph.id);
    return ids;
}

std::vector<int> glyphIdsIn (const char* tag, const juce::String& text)
{
    const typeset::ScopedLanguage language (tag);
    return glyphIdsOf (text);
}
} // namespace

TEST (LanguageScope, HanTakesTheFormsOfTheScopeAroundIt)
{
    const auto text = utf8 ("直角"); // both characters are drawn differently in Japan and in China
    const auto japanese = glyphIdsIn ("ja", text);
    const auto chinese = glyphIdsIn ("zh-Hans", text);
    ASSERT_EQ (japanese.size(), 2u);
    EXPECT_NE (japanese, chinese);
    EXPECT_EQ (glyphIdsIn ("ja", text), japanese) << "a line shaped in one language was reused in another";

    // Scopes nest: the inner one applies while it lives, then the outer one again.
    const typeset::ScopedLanguage outer ("ja");
    {
        const typeset::ScopedLanguage inner ("zh-Hans");
        EXPECT_EQ (glyphIdsOf (text), chinese);
    }
    EXPECT_EQ (glyphIdsOf (text), japanese);
}
