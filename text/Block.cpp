/*
 * Wraps text to a maximum width, shapes each wrapped line and stacks the lines into a block that
 * can be drawn in any area. Both ways of building from text end in the constructor taking shaped
 * lines, which fixes each line's place relative to the block's top left corner. Drawing then only
 * adds an origin.
 */
#include "text/Typeset.h"

#include "text/Wrapping.h"

namespace typeset
{
namespace
{
std::vector<Line> shapeLines (const std::vector<detail::WrappedLine>& wrapped, const juce::Font& font)
{
    std::vector<Line> lines;
    lines.reserve (wrapped.size());
    // The direction found while wrapping is passed on, so a line does not infer one from its own
    // text.
    for (const auto& line : wrapped)
        lines.emplace_back (line.text, font, line.direction);
    return lines;
}
} // namespace

Block::Block (const juce::String& text, const juce::Font& font, float maxWidth,
              juce::Justification justificationToUse, Direction direction)
    : Block (shapeLines (detail::wrapText (text, font, maxWidth, direction), font), justificationToUse)
{
}

Block Block::balanced (const juce::String& text, const juce::Font& font, float maxWidth,
                       juce::Justification justification, Direction direction)
{
    return Block (text, font, detail::balancedWidth (text, font, maxWidth, direction), justification, direction);
}

Block::Block (std::vector<Line> shapedLines, juce::Justification justificationToUse)
    : justification (justificationToUse)
{
    // The widest line must be known before any line can be aligned.
    for (const auto& line : shapedLines)
        width = std::max (width, line.getWidth());

    for (auto& line : shapedLines)
    {
        auto x = 0.0f;
        if (justification.testFlags (juce::Justification::right))
            x = width - line.getWidth();
        else if (justification.testFlags (juce::Justification::horizontallyCentred))
            x = 0.5f * (width - line.getWidth());

        // Uses the height of the lines above, so it must come before this line's height is added.
        const auto baseline = height + line.getAscent();
        height += line.getHeight();
        lines.push_back ({ std::move (line), x, baseline });
    }
}

void Block::draw (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto origin = justification.appliedToRectangle (juce::Rectangle<float> (width, height), area).getPosition();

    for (const auto& placed : lines)
        placed.line.draw (g, origin.x + placed.x, origin.y + placed.baseline);
}
} // namespace typeset
