/*
 * Puts a test's picture on disk in place of any earlier one and reports success as a bool.
 */
#include "Pictures.h"

namespace fixture
{
bool writePicture (const juce::Image& image, const juce::String& relativePath)
{
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (relativePath);
    file.getParentDirectory().createDirectory();
    // FileOutputStream continues at the end of an existing file, so an old picture has to go
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace fixture
