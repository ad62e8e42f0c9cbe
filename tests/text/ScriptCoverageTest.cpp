// Every language of the window, through the text layer: each native name, each of the 27 texts
// and each bird name must draw without a missing glyph, must leave ink, and right-to-left words
// must come out reversed. A sheet of all native names is written beside the test for a person to look at.
#include "BinaryData.h"
#include "TextImages.h"
#include "text/Typeset.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct LanguageTexts
{
    juce::String route, native;
    bool rtl = false;
    juce::StringPairArray texts; // key -> text
    juce::StringArray birdNames;
};

juce::var parse (const char* data, int size)
{
    return juce::JSON::parse (juce::String::fromUTF8 (data, size));
}

/** The languages and texts as the deliverables embed them. */
std::vector<LanguageTexts> loadLanguages()
{
    const auto options = parse (BinaryData::languageoptions_json, BinaryData::languageoptions_jsonSize);
    const auto copy = parse (BinaryData::vantlescopy_json, BinaryData::vantlescopy_jsonSize);
    std::vector<LanguageTexts> languages;

    if (const auto* entries = options.getArray())
        for (const auto& entry : *entries)
        {
            LanguageTexts language { entry["route"].toString(), entry["native"].toString(), entry["dir"].toString() == "rtl", {}, {} };

            if (auto* texts = copy[juce::Identifier (language.route)].getDynamicObject())
                for (const auto& property : texts->getProperties())
                    language.texts.set (property.name.toString(), property.value.toString());

            languages.push_back (language);
        }

    // The species selector shows the birds' common names in the window's language.
    const auto birds = parse (BinaryData::birdnames_json, BinaryData::birdnames_jsonSize);
    if (const auto* taxa = birds["taxa"].getArray())
        for (const auto& taxon : *taxa)
            for (auto& language : languages)
                if (const auto name = taxon["labels"][juce::Identifier (language.route)].toString(); name.isNotEmpty())
                    language.birdNames.add (name);

    return languages;
}

const std::vector<LanguageTexts>& languages()
{
    static const auto loaded = loadLanguages();
    return loaded;
}

juce::String describe (const juce::String& text, int index)
{
    return "U+" + juce::String::toHexString ((int) text[index]).paddedLeft ('0', 4) + " at " + juce::String (index);
}

/** The first missing glyph of a line, described, or empty. */
juce::String missingGlyph (const typeset::Line& line)
{
    for (const auto& glyph : line.getGlyphs())
        if (glyph.id == 0)
            return describe (line.getText(), glyph.firstChar);
    return {};
}

bool inksWhenDrawn (const typeset::Line& line)
{
    auto image = textimages::blank ((int) line.getWidth() + 8, (int) line.getHeight() + 16);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    line.draw (g, 4.0f, 8.0f + line.getAscent());
    return ! textimages::inkBounds (image).isEmpty();
}

bool isRightToLeftLetter (juce::juce_wchar c)
{
    const auto hebrew = c >= 0x05d0 && c <= 0x05f2;
    const auto arabic = (c >= 0x0620 && c <= 0x064a) || (c >= 0x066e && c <= 0x06d3) || c == 0x06d5
                     || (c >= 0x06ee && c <= 0x06ff) || (c >= 0x0750 && c <= 0x077f) || (c >= 0x08a0 && c <= 0x08c7);
    return hebrew || arabic;
}

/** Characters that sit inside a right-to-left word without ending it. */
bool staysInWord (juce::juce_wchar c)
{
    return isRightToLeftLetter (c) || (c >= 0x064b && c <= 0x065f) || c == 0x0670 || (c >= 0x05b0 && c <= 0x05c7)
        || c == 0x200c || c == 0x200d || c == 0x0640;
}

/** The first right-to-left word whose characters do not run right to left on screen, or empty.
    A cluster's place is the mean x of its glyphs, so marks and ligatures count once. */
juce::String unreversedWord (const typeset::Line& line)
{
    const auto& text = line.getText();
    std::map<int, std::pair<float, int>> clusterX; // first char -> (sum of x, glyphs)
    for (const auto& glyph : line.getGlyphs())
    {
        auto& entry = clusterX[glyph.firstChar];
        entry.first += glyph.x;
        entry.second += 1;
    }

    for (int start = 0; start < text.length();)
    {
        if (! isRightToLeftLetter (text[start]))
        {
            ++start;
            continue;
        }

        auto end = start;
        while (end < text.length() && staysInWord (text[end]))
            ++end;

        float previousX = std::numeric_limits<float>::max();
        for (const auto& [firstChar, sum] : clusterX)
        {
            if (firstChar < start || firstChar >= end)
                continue;
            const auto x = sum.first / (float) sum.second;
            if (x >= previousX)
                return text.substring (start, end);
            previousX = x;
        }

        start = end;
    }

    return {};
}

bool writePng (const juce::Image& image, const char* name)
{
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

class EveryLanguage : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE (languages().empty()) << "no languages in the embedded language-options.json";
    }

    /** Calls check on the native name and every text of every language, in the window's fonts. */
    template <typename Check>
    void forEveryText (Check check)
    {
        const juce::Font fonts[] = { juce::Font (16.0f), juce::Font (13.0f, juce::Font::bold) };

        for (const auto& language : languages())
            for (const auto& font : fonts)
            {
                check (language, "native", typeset::Line (language.native, font));
                for (const auto& key : language.texts.getAllKeys())
                    check (language, key, typeset::Line (language.texts[key], font));
                for (const auto& name : language.birdNames)
                    check (language, "bird name", typeset::Line (name, font));
            }
    }
};
} // namespace

TEST_F (EveryLanguage, NoGlyphIsMissing)
{
    forEveryText ([] (const LanguageTexts& language, const juce::String& key, const typeset::Line& line)
    {
        const auto missing = missingGlyph (line);
        EXPECT_TRUE (missing.isEmpty()) << language.route << " " << key << ": " << missing << " of \"" << line.getText() << "\"";
    });
}

TEST_F (EveryLanguage, EveryTextLeavesInk)
{
    forEveryText ([] (const LanguageTexts& language, const juce::String& key, const typeset::Line& line)
    {
        EXPECT_TRUE (inksWhenDrawn (line)) << language.route << " " << key << ": \"" << line.getText() << "\"";
    });
}

TEST_F (EveryLanguage, RightToLeftWordsRunRightToLeft)
{
    int checked = 0;
    forEveryText ([&checked] (const LanguageTexts& language, const juce::String& key, const typeset::Line& line)
    {
        if (! language.rtl)
            return;
        ++checked;
        EXPECT_TRUE (line.isRightToLeft()) << language.route << " " << key;
        const auto word = unreversedWord (line);
        EXPECT_TRUE (word.isEmpty()) << language.route << " " << key << ": \"" << word << "\" in \"" << line.getText() << "\"";
    });
    EXPECT_GT (checked, 0);
}

// Not a check: the sheet is for looking at. Four columns of route and native name.
TEST_F (EveryLanguage, WritesASheetOfNativeNames)
{
    constexpr int columns = 4, columnWidth = 300, rowHeight = 28;
    const auto rows = ((int) languages().size() + columns - 1) / columns;
    juce::Image sheet (juce::Image::RGB, columns * columnWidth, rows * rowHeight + 8, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff1a1d22));

    for (size_t i = 0; i < languages().size(); ++i)
    {
        const auto& language = languages()[i];
        const juce::Rectangle<int> cell ((int) i / rows * columnWidth, (int) i % rows * rowHeight + 4, columnWidth, rowHeight);
        g.setColour (juce::Colour (0xffcac8c5));
        typeset::drawFittedText (g, language.route, juce::Font (11.0f), cell.withWidth (64).withTrimmedLeft (6),
                                 juce::Justification::centredLeft, 1);
        g.setColour (juce::Colour (0xfff8f0d9));
        typeset::drawFittedText (g, language.native, juce::Font (18.0f), cell.withTrimmedLeft (70).withTrimmedRight (8),
                                 language.rtl ? juce::Justification::centredRight : juce::Justification::centredLeft, 1);
    }

    EXPECT_TRUE (writePng (sheet, "native-names.png"));
}

// Not a check either: one language of each script, its longest text broken into tooltip lines.
TEST_F (EveryLanguage, WritesASheetOfWrappedHelpTexts)
{
    const char* routes[] = { "en", "ru", "el", "vi", "ar", "he", "fa", "ckb", "ydd", "hi", "bn", "pa", "gu", "ta", "te",
                             "kn", "ml", "si", "th", "lo", "km", "bo", "am", "ka", "hy", "ja", "zh", "zh-Hant", "ko" };
    constexpr int columns = 2, columnWidth = 440, rowHeight = 96;
    juce::Image sheet (juce::Image::RGB, columns * columnWidth, (int) (std::size (routes) + 1) / columns * rowHeight, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff1a1d22));
    int cell = 0;

    for (auto* route : routes)
        for (const auto& language : languages())
        {
            if (language.route != route)
                continue;
            const juce::Rectangle<float> area ((float) (cell % columns * columnWidth) + 20.0f, (float) (cell / columns * rowHeight) + 8.0f,
                                               (float) columnWidth - 40.0f, (float) rowHeight - 16.0f);
            g.setColour (juce::Colour (0xff30343c));
            g.fillRect (area);
            g.setColour (juce::Colour (0xfff8f0d9));
            typeset::Block::balanced (language.texts["faderHelp"], juce::Font (13.0f, juce::Font::bold), 400.0f,
                                      juce::Justification::centred)
                .draw (g, area);
            ++cell;
        }

    EXPECT_TRUE (writePng (sheet, "help-texts.png"));
}
