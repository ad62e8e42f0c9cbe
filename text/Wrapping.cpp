#include "text/Wrapping.h"

#include "text/CharClasses.h"
#include "text/Shaper.h"
#include "text/TextBreaks.h"

namespace typeset::detail
{
namespace
{
/** One paragraph measured once: the width of any stretch of it is a difference of sums. */
class Paragraph
{
public:
    Paragraph (const juce::String& paragraphText, const juce::Font& font, Direction direction)
        : text (paragraphText), shaped (shapeLine (paragraphText, font, direction)),
          breaks (lineBreakOpportunities (paragraphText))
    {
        sums.push_back (0.0f);
        for (auto advance : shaped->advances)
            sums.push_back (sums.back() + advance);

        for (auto t = text.getCharPointer(); ! t.isEmpty();)
            blanks.push_back (isBlank (t.getAndAdvance()));
    }

    Direction direction() const { return shaped->rightToLeft ? Direction::rightToLeft : Direction::leftToRight; }
    int length() const { return (int) blanks.size(); }

    /** The width of [start, end) without the blanks at its end. */
    float width (int start, int end) const
    {
        while (end > start && blanks[(size_t) end - 1])
            --end;
        return sums[(size_t) end] - sums[(size_t) start];
    }

    /** The ends of the lines, greedily filled. */
    std::vector<int> lineEnds (float maxWidth, bool breakLongWords) const
    {
        std::vector<int> ends;

        for (int start = 0; start < length();)
        {
            int end = -1;
            for (auto opportunity : breaks)
            {
                if (opportunity <= start)
                    continue;
                if (width (start, opportunity) > maxWidth && end >= 0)
                    break;
                end = opportunity;
                if (width (start, opportunity) > maxWidth)
                    break;
            }

            if (end < 0)
                end = length();
            if (breakLongWords && width (start, end) > maxWidth)
                end = lastCharacterEndWithin (start, end, maxWidth);

            ends.push_back (end);
            start = end;
        }

        return ends;
    }

    juce::String substring (int start, int end) const { return text.substring (start, end).trim(); }

private:
    /** The furthest character boundary before end that keeps [start, boundary) within maxWidth,
        at least one character on. */
    int lastCharacterEndWithin (int start, int end, float maxWidth) const
    {
        if (characters.empty())
            characters = characterBoundaries (text);

        int best = -1;
        for (auto boundary : characters)
        {
            if (boundary <= start || boundary > end)
                continue;
            if (best >= 0 && width (start, boundary) > maxWidth)
                break;
            best = boundary;
        }

        return best > start ? best : end;
    }

    juce::String text;
    std::shared_ptr<const ShapedLine> shaped;
    std::vector<int> breaks;
    std::vector<float> sums;
    std::vector<bool> blanks;
    mutable std::vector<int> characters;
};

juce::StringArray paragraphsOf (const juce::String& text)
{
    return juce::StringArray::fromLines (text.replace ("\r\n", "\n").replaceCharacter ('\r', '\n'));
}
} // namespace

std::vector<WrappedLine> wrapText (const juce::String& text, const juce::Font& font, float maxWidth,
                                   Direction direction, bool breakLongWords)
{
    std::vector<WrappedLine> lines;

    for (const auto& paragraphText : paragraphsOf (text))
    {
        const Paragraph paragraph (paragraphText, font, direction);

        if (paragraph.length() == 0)
        {
            lines.push_back ({ {}, paragraph.direction(), 0 });
            continue;
        }

        int start = 0;
        for (auto end : paragraph.lineEnds (maxWidth, breakLongWords))
        {
            lines.push_back ({ paragraph.substring (start, end), paragraph.direction(), start });
            start = end;
        }
    }

    return lines;
}

float balancedWidth (const juce::String& text, const juce::Font& font, float maxWidth, Direction direction)
{
    std::vector<Paragraph> paragraphs;
    for (const auto& paragraphText : paragraphsOf (text))
        paragraphs.emplace_back (paragraphText, font, direction);

    const auto countAt = [&paragraphs] (float width)
    {
        size_t lines = 0;
        for (const auto& paragraph : paragraphs)
            lines += std::max ((size_t) 1, paragraph.lineEnds (width, true).size());
        return lines;
    };

    const auto lines = countAt (maxWidth);
    if (lines <= paragraphs.size())
        return maxWidth;

    float narrow = 0.0f, wide = maxWidth;
    for (int step = 0; step < 12; ++step)
    {
        const auto middle = 0.5f * (narrow + wide);
        (countAt (middle) <= lines ? wide : narrow) = middle;
    }

    return wide;
}
} // namespace typeset::detail
