// Single-line and fitted drawing, with the rules of juce::Graphics::drawText and drawFittedText.
#include "text/Typeset.h"

#include "text/TextBreaks.h"
#include "text/Wrapping.h"

namespace typeset
{
namespace detail
{
Line curtail (const Line& line, const juce::Font& font, float maxWidth, float scale, bool ellipsis)
{
    const auto& text = line.getText();
    const auto direction = line.isRightToLeft() ? Direction::rightToLeft : Direction::leftToRight;
    const auto ending = ellipsis ? juce::String::charToString (0x2026) : juce::String();
    const auto boundaries = characterBoundaries (text);

    const auto candidate = [&] (int boundaryIndex)
    {
        auto start = text.substring (0, boundaries[(size_t) boundaryIndex]).trimEnd();
        return Line (start + ending, font, direction);
    };

    Line best;
    int low = 0, high = (int) boundaries.size() - 2; // the last boundary is the whole text, which does not fit

    while (low <= high)
    {
        const auto middle = (low + high) / 2;
        auto attempt = candidate (middle);

        if (attempt.getWidth() * scale <= maxWidth)
        {
            best = attempt;
            low = middle + 1;
        }
        else
        {
            high = middle - 1;
        }
    }

    return best;
}
} // namespace detail

namespace
{
Direction resolved (const Line& line)
{
    return line.isRightToLeft() ? Direction::rightToLeft : Direction::leftToRight;
}

/** Where a line of the given (squeezed) width starts, and its baseline, in area. */
juce::Point<float> placeLine (const Line& line, float width, juce::Rectangle<float> area, juce::Justification justification)
{
    auto x = area.getX();
    if (justification.testFlags (juce::Justification::right))
        x = area.getRight() - width;
    else if (justification.testFlags (juce::Justification::horizontallyCentred))
        x = area.getCentreX() - 0.5f * width;

    auto baseline = area.getCentreY() - 0.5f * line.getHeight() + line.getAscent();
    if (justification.testFlags (juce::Justification::top))
        baseline = area.getY() + line.getAscent();
    else if (justification.testFlags (juce::Justification::bottom))
        baseline = area.getBottom() - line.getDescent();

    return { x, baseline };
}

/** JUCE keeps a text of up to 12 characters on one line when it has nowhere to break. */
bool isShortUnbreakable (const juce::String& text)
{
    return text.length() <= 12 && detail::lineBreakOpportunities (text).front() == text.length();
}
} // namespace

void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<float> area,
               juce::Justification justification, bool useEllipsis, Direction direction)
{
    if (text.isEmpty() || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    Line line (text, font, direction);

    // Like JUCE, a line may overhang by a pixel before it is cut.
    if (line.getWidth() > area.getWidth() + 1.0f)
        line = detail::curtail (line, font, area.getWidth() + (useEllipsis ? 0.0f : 1.0f), 1.0f, useEllipsis);

    const auto origin = placeLine (line, line.getWidth(), area, justification);
    line.draw (g, origin.x, origin.y);
}

FittedText::FittedText (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                        juce::Justification justification, int maximumLines, float minimumHorizontalScale,
                        Direction direction)
{
    if (text.isEmpty() || area.isEmpty())
        return;

    const auto minimumScale = minimumHorizontalScale > 0.0f ? std::min (minimumHorizontalScale, 1.0f)
                                                            : juce::Font::getDefaultMinimumHorizontalScaleFactor();
    const auto bounds = area.toFloat();
    const auto trimmed = text.trim();

    if (trimmed.containsAnyOf ("\r\n"))
    {
        block = Block (trimmed, font, bounds.getWidth(), justification, direction);
        blockArea = bounds;
        return;
    }

    const Line line (trimmed, font, direction);

    if (line.getWidth() <= 0.0f)
        return;

    if (line.getWidth() * minimumScale < bounds.getWidth() || maximumLines <= 1)
        placeFitted (line, font, bounds, justification, minimumScale);
    else
        split (trimmed, font, line.getWidth(), bounds, justification, maximumLines, minimumScale, resolved (line));
}

int FittedText::getNumLines() const noexcept
{
    return (int) lines.size() + block.getNumLines();
}

juce::String FittedText::getLineText (int index) const
{
    if (index >= 0 && index < (int) lines.size())
        return lines[(size_t) index].line.getText();
    if (index >= 0 && index < block.getNumLines())
        return block.getLine (index).getText();
    return {};
}

void FittedText::draw (juce::Graphics& g) const
{
    block.draw (g, blockArea);

    for (const auto& placed : lines)
        placed.line.draw (g, placed.x, placed.baseline, placed.horizontalScale);
}

/** One line into area: squeezed down to minimumScale, then cut with "…". */
void FittedText::placeFitted (Line line, const juce::Font& font, juce::Rectangle<float> area,
                              juce::Justification justification, float minimumScale)
{
    auto scale = 1.0f;

    if (line.getWidth() > area.getWidth())
    {
        scale = std::max (minimumScale, area.getWidth() / line.getWidth());

        if (line.getWidth() * scale > area.getWidth() + 0.5f)
        {
            line = detail::curtail (line, font, area.getWidth(), minimumScale, true);
            scale = line.getWidth() > area.getWidth() ? std::max (minimumScale, area.getWidth() / line.getWidth()) : 1.0f;
            curtailed = true;
        }
    }

    const auto origin = placeLine (line, line.getWidth() * scale, area, justification);
    lines.push_back ({ std::move (line), origin.x, origin.y, scale });
}

/** Too wide for one line even squeezed: as JUCE does, as many lines as the text needs at about
    the area's width, allowing 80 px for words of uneven length, up to maximumLines and while the
    font that shares out the height stays at 8 px or more. Each line then takes an equal share of
    the text's width, never more than the area holds squeezed, and the lines are stacked one font
    height apart, centred as a block by the vertical flags. */
void FittedText::split (const juce::String& text, const juce::Font& font, float lineWidth, juce::Rectangle<float> area,
                        juce::Justification justification, int maximumLines, float minimumScale, Direction direction)
{
    if (isShortUnbreakable (text))
        maximumLines = 1;
    maximumLines = std::min (maximumLines, text.length());

    auto lineFont = font;
    int numLines = 1;

    while (numLines < maximumLines)
    {
        ++numLines;
        const auto share = area.getHeight() / (float) numLines;

        if (share < lineFont.getHeight())
        {
            lineFont = lineFont.withHeight (std::max (8.0f, share));
            lineWidth = Line (text, lineFont, direction).getWidth();
        }

        if ((float) numLines > (lineWidth + 80.0f) / area.getWidth() || share < 8.0f)
            break;
    }

    // A line that would reach the area's bottom takes the rest of the text.
    const auto pitch = lineFont.getHeight();
    int lastLine = 0;
    for (auto bottom = pitch; lastLine < numLines - 1 && bottom < area.getHeight(); bottom += pitch)
        ++lastLine;

    const auto widthPerLine = std::min (area.getWidth() / minimumScale, lineWidth / (float) numLines);
    const auto wrapped = detail::breakAsFitted (text, lineFont, direction, widthPerLine,
                                                area.getWidth() / minimumScale, lastLine + 1);

    const auto total = pitch * (float) wrapped.size();
    auto top = area.getY() + 0.5f * (area.getHeight() - total);
    if (justification.testFlags (juce::Justification::top))
        top = area.getY();
    else if (justification.testFlags (juce::Justification::bottom))
        top = area.getBottom() - total;

    const auto eachLine = juce::Justification (justification.getOnlyHorizontalFlags() | juce::Justification::verticallyCentred);

    for (size_t i = 0; i < wrapped.size(); ++i)
        placeFitted (Line (wrapped[i].text, lineFont, wrapped[i].direction), lineFont,
                     { area.getX(), top + pitch * (float) i, area.getWidth(), pitch }, eachLine, minimumScale);
}

void drawFittedText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                     juce::Justification justification, int maximumLines, float minimumHorizontalScale,
                     Direction direction)
{
    if (! text.isEmpty() && ! area.isEmpty() && g.clipRegionIntersects (area))
        FittedText (text, font, area, justification, maximumLines, minimumHorizontalScale, direction).draw (g);
}
} // namespace typeset
