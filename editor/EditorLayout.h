#pragma once

#include "editor/EditorTables.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where every child of the editor goes for a window of a given size and reading direction.

    Integer arithmetic throughout, every division truncating; taking a strip from an area never
    takes more than is left, and no width or height is negative. The logos and the title keep
    their places in right-to-left layouts, while the selector columns, the fader panel and the side
    column are mirrored. Pure: the editor's resized applies it, and tests check it directly. */
struct EditorLayout
{
    std::array<juce::Rectangle<int>, 2> logos;
    juce::Rectangle<int> title;
    juce::Rectangle<int> speciesLabel, speciesBox, scientificLabel;
    juce::Rectangle<int> languageLabel, languageBox;
    juce::Rectangle<int> scene, pad, preview;
    juce::Rectangle<int> keyboard;
    float keyWidth = 19.0f;
    juce::Rectangle<int> panel;
    std::array<juce::Rectangle<int>, editortables::numSections> sections;
    std::array<juce::Rectangle<int>, editortables::numFaders> faders;
};

/** The window is laid out narrow below this width. */
constexpr int editorWideFromWidth = 760;

EditorLayout computeEditorLayout (int width, int height, bool rightToLeft);

/** Height of the section headings' font: smaller in the narrow layout. */
float sectionHeadingFontHeight (int width);
