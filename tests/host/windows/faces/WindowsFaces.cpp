// Prints one line per kind of the window's text, "label: Family Style" of the faces the text
// layer draws its sample in (see RoleFaces.h). The Windows check compares the lines with what
// each of its fonts folders must give.
#include "RoleFaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;

    for (const auto& sample : roles::samples())
        std::cout << sample.label << ": " << roles::facesOf (sample).toStdString() << "\n";

    return 0;
}
