// Draws the two brand images that the window shows in its header.
// Usage: vantles-brand-art <output folder>
#include "BrandArt.h"

#include <cstdio>

namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so without this a second run would put the new
    // PNG after the old bytes.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: vantles-brand-art <output folder>\n");
        return 2;
    }

    // A relative argument is resolved against the working directory; an absolute path is taken as
    // it is.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1])));
    if (! folder.createDirectory())
        return 1;

    // If the first image fails, the second is neither drawn nor written.
    const bool written = writePng (brandart::drawStudioEmblem(), folder.getChildFile ("studio.png"))
                      && writePng (brandart::drawBirdMark(), folder.getChildFile ("brand.png"));
    return written ? 0 : 1;
}
