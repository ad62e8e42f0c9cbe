/*
 * Supplies the editor tests with a known bank, a message pump, child lookup and a fixture. SetUp
 * builds the processor, sets its language and then opens the editor; TearDown goes the other way,
 * because the editor works on a reference to the processor. The bank file is a fixture member, so
 * it exists before SetUp runs.
 */
#include "EditorRig.h"

// JUCE's own per-platform queue dispatch (juce_events). The test programs are built without
// modal loops, so MessageManager::runDispatchLoopUntil is not there to do the same.
namespace juce
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace rig
{
std::vector<fixture::Record> editorBankRecords()
{
    auto robin = fixture::sineRecord ("Turdus migratorius");
    robin.name = "American Robin";
    auto toucan = fixture::sineRecord ("Ramphastos toco");
    toucan.name = "Toco Toucan";
    auto penguin = fixture::sineRecord ("Spheniscus magellanicus");
    penguin.name = "Magellanic Penguin";
    auto mystery = fixture::sineRecord ("Avis incognita");
    mystery.name = "Mystery Bird";
    return { robin, toucan, penguin, mystery };
}

// The sleep avoids a busy loop while the queue is empty. The deadline is checked between messages,
// so a slow handler can overrun it.
void pumpMessages (double ms)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + ms;
    while (juce::Time::getMillisecondCounterHiRes() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

juce::Component& child (juce::Component& editor, const juce::String& id)
{
    if (auto* found = editor.findChildWithID (id))
        return *found;
    // Records the failure and returns the editor, so the caller still gets a valid reference.
    ADD_FAILURE() << "no child with id " << id;
    return editor;
}

juce::String tooltipOf (juce::Component& component)
{
    if (auto* client = dynamic_cast<juce::TooltipClient*> (&component))
        return client->getTooltip();
    return {};
}

void EditorTest::SetUp()
{
    processor = std::make_unique<VantlesProcessor>();
    processor->setUiLanguage ("es");
    reopenEditor();
}

void EditorTest::TearDown()
{
    editor.reset();
    processor.reset();
}

void EditorTest::reopenEditor()
{
    // Reset first: assigning directly would build the new editor while the old one was still
    // alive.
    editor.reset();
    editor = std::make_unique<VantlesEditor> (*processor, juce::KeyPress::isKeyCurrentlyDown);
}
} // namespace rig
