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

/** One line into area: squeezed down to minimumScale, then cut with "…". */
void drawLineFitted (juce::Graphics& g, Line line, const juce::Font& font, juce::Rectangle<float> area,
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
        }
    }

    const auto origin = placeLine (line, line.getWidth() * scale, area, justification);
    line.draw (g, origin.x, origin.y, scale);
}

void drawLinesFitted (juce::Graphics& g, const std::vector<detail::WrappedLine>& lines, const juce::Font& font,
                      juce::Rectangle<float> area, juce::Justification justification, float minimumScale)
{
    const auto pitch = font.getHeight();
    const auto total = pitch * (float) lines.size();
    auto top = area.getY() + 0.5f * (area.getHeight() - total);

    if (justification.testFlags (juce::Justification::top))
        top = area.getY();
    else if (justification.testFlags (juce::Justification::bottom))
        top = area.getBottom() - total;

    const auto eachLine = juce::Justification (justification.getOnlyHorizontalFlags() | juce::Justification::verticallyCentred);

    for (size_t i = 0; i < lines.size(); ++i)
        drawLineFitted (g, Line (lines[i].text, font, lines[i].direction), font,
                        { area.getX(), top + pitch * (float) i, area.getWidth(), pitch }, eachLine, minimumScale);
}

/** Too wide for one line even squeezed: the fewest lines up to maximumLines that take it, the
    font shrinking when the lines would not fit the height; the last line takes what is left. */
void drawSplit (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<float> area,
                juce::Justification justification, int maximumLines, float minimumScale, Direction direction)
{
    auto lineFont = font;
    std::vector<detail::WrappedLine> lines;

    for (int count = 2; count <= maximumLines; ++count)
    {
        const auto share = area.getHeight() / (float) count;
        lineFont = share < font.getHeight() ? font.withHeight (std::max (8.0f, share)) : font;
        lines = detail::wrapText (text, lineFont, area.getWidth(), direction, false);

        if ((int) lines.size() > count)
            lines = detail::wrapText (text, lineFont, area.getWidth() / minimumScale, direction, false);
        if ((int) lines.size() <= count)
            break;
    }

    if ((int) lines.size() > maximumLines)
    {
        auto& last = lines[(size_t) maximumLines - 1];
        last.text = text.substring (last.start).trim();
        lines.resize ((size_t) maximumLines);
    }

    drawLinesFitted (g, lines, lineFont, area, justification, minimumScale);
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

void drawFittedText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                     juce::Justification justification, int maximumLines, float minimumHorizontalScale,
                     Direction direction)
{
    if (text.isEmpty() || area.isEmpty() || ! g.clipRegionIntersects (area))
        return;

    const auto minimumScale = minimumHorizontalScale > 0.0f ? std::min (minimumHorizontalScale, 1.0f)
                                                            : juce::Font::getDefaultMinimumHorizontalScaleFactor();
    const auto bounds = area.toFloat();
    const auto trimmed = text.trim();

    if (trimmed.containsAnyOf ("\r\n"))
    {
        Block (trimmed, font, bounds.getWidth(), justification, direction).draw (g, bounds);
        return;
    }

    const Line line (trimmed, font, direction);

    if (line.getWidth() <= 0.0f)
        return;

    if (line.getWidth() * minimumScale < bounds.getWidth() || maximumLines <= 1)
        drawLineFitted (g, line, font, bounds, justification, minimumScale);
    else
        drawSplit (g, trimmed, font, bounds, justification, maximumLines, minimumScale, resolved (line));
}
} // namespace typeset
