#include "text/Wrapping.h"

#include "text/CharClasses.h"
#include "text/Shaper.h"
#include "text/TextBreaks.h"

#include <algorithm>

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

    /** The ends of the lines, greedily filled; a word wider than maxWidth is broken between
        characters. */
    std::vector<int> lineEnds (float maxWidth) const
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
            if (width (start, end) > maxWidth)
                end = lastCharacterEndWithin (start, end, maxWidth);

            ends.push_back (end);
            start = end;
        }

        return ends;
    }

    /** The ends of the lines as juce::GlyphArrangement's fitted text breaks them: each line but
        the last runs to the first break opportunity after widthPerLine that squeezing can still
        bring within squeezeLimit, else to one among the last few characters before widthPerLine,
        else into its word up to widthPerLine; the last line takes the rest. */
    std::vector<int> fittedLineEnds (float widthPerLine, float squeezeLimit, int maximumLines) const
    {
        std::vector<int> ends;

        for (int start = 0; start < length();)
        {
            const auto end = (int) ends.size() + 1 < maximumLines ? fittedLineEnd (start, widthPerLine, squeezeLimit)
                                                                  : length();
            ends.push_back (end);
            start = end;
            while (start < length() && blanks[(size_t) start])
                ++start;
        }

        return ends;
    }

    juce::String substring (int start, int end) const { return text.substring (start, end).trim(); }

private:
    /** The right edge of [start, end), blanks included, as a glyph's right edge is measured. */
    float edge (int start, int end) const { return sums[(size_t) end] - sums[(size_t) start]; }

    bool breaksAfter (int position) const { return std::binary_search (breaks.begin(), breaks.end(), position); }

    const std::vector<int>& characterEnds() const
    {
        if (characters.empty())
            characters = characterBoundaries (text);
        return characters;
    }

    int fittedLineEnd (int start, float widthPerLine, float squeezeLimit) const
    {
        // The characters of the rest of the text, as [begins[i], begins[i + 1]).
        std::vector<int> begins { start };
        for (auto boundary : characterEnds())
            if (boundary > start)
                begins.push_back (boundary);

        size_t first = 0; // the first character that reaches past widthPerLine
        while (first + 1 < begins.size() && edge (start, begins[first + 1]) <= widthPerLine)
            ++first;
        if (first + 1 >= begins.size())
            return length();

        for (auto i = first; i + 1 < begins.size(); ++i)
        {
            const auto end = begins[i + 1];
            if (edge (start, end) >= squeezeLimit)
            {
                // Too far to squeeze: a break among the few characters before, else inside the word.
                for (size_t back = 1; (int) back < juce::jmin (7, (int) first - 1); ++back)
                    if (breaksAfter (begins[first - back + 1]))
                        return begins[first - back + 1];
                return begins[juce::jmax ((size_t) 1, first)];
            }
            if (breaksAfter (end))
                return end;
        }

        return length();
    }

    /** The furthest character boundary before end that keeps [start, boundary) within maxWidth,
        at least one character on. */
    int lastCharacterEndWithin (int start, int end, float maxWidth) const
    {
        int best = -1;
        for (auto boundary : characterEnds())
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
                                   Direction direction)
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
        for (auto end : paragraph.lineEnds (maxWidth))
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
            lines += std::max ((size_t) 1, paragraph.lineEnds (width).size());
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

std::vector<WrappedLine> breakAsFitted (const juce::String& text, const juce::Font& font, Direction direction,
                                        float widthPerLine, float squeezeLimit, int maximumLines)
{
    const Paragraph paragraph (text, font, direction);
    std::vector<WrappedLine> lines;

    int start = 0;
    for (auto end : paragraph.fittedLineEnds (widthPerLine, squeezeLimit, maximumLines))
    {
        lines.push_back ({ paragraph.substring (start, end), paragraph.direction(), start });
        start = end;
    }

    return lines;
}
} // namespace typeset::detail
