#pragma once

#include "BankFixture.h"
#include "RectanglePrinting.h"
#include "editor/EditorLayout.h"
#include "editor/EditorPalette.h"
#include "editor/VantlesEditor.h"
#include "engine/VantlesProcessor.h"

#include <gtest/gtest.h>

#include <memory>

/** Reads the editor's painted areas, which only its paint uses. */
struct VantlesEditorProbe
{
    static juce::Rectangle<int> panelArea (const VantlesEditor& editor) { return editor.panelArea; }
    static juce::Rectangle<int> sectionArea (const VantlesEditor& editor, int i) { return editor.sectionAreas[(size_t) i]; }
    static const juce::String& sectionTitle (const VantlesEditor& editor, int i) { return editor.sectionTitles[(size_t) i]; }
    static typeset::FittedText sectionHeading (const VantlesEditor& editor, int i) { return editor.sectionHeading (i); }
};

namespace rig
{
/** The bank of the editor tests: three species that the bird-name table knows, one it does not.
    "ramphastos-toco" sits at index 1, so it is the default species. */
std::vector<fixture::Record> editorBankRecords();

/** Dispatches the message queue (timers, async updates, window events) for about ms. */
void pumpMessages (double ms);

/** A direct child of the editor by component id; fails the test when there is none. */
juce::Component& child (juce::Component& editor, const juce::String& id);

template <typename Type>
Type& childAs (juce::Component& editor, const juce::String& id)
{
    auto* typed = dynamic_cast<Type*> (&child (editor, id));
    EXPECT_NE (typed, nullptr) << id;
    return *typed;
}

/** The tooltip of a component that carries one, else an empty string. */
juce::String tooltipOf (juce::Component& component);

/** A processor on the editor bank, in the language "es", and its editor. */
class EditorTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** A fresh editor, replacing the previous one. */
    void reopenEditor();

    fixture::BankBesideExecutable bankFile { fixture::makeBank (editorBankRecords()) };
    std::unique_ptr<VantlesProcessor> processor;
    std::unique_ptr<VantlesEditor> editor;
};
} // namespace rig
