// Block processing and the two roads of notes into the engine: host MIDI with sample positions,
// and the window's keyboard state through a lock-free queue of time-stamped events.
#include "engine/VantlesProcessor.h"

namespace
{
constexpr int hostSource = 0;
constexpr int windowSource = 1;
constexpr juce::uint32 maxCount = 4294967295u;
constexpr int hostMirrorChannel = 15;
constexpr int previewChannel = 16;
constexpr int previewNote = 60;

/** A short channel message of the length its status byte calls for, with 7-bit data bytes.
    System messages and anything malformed are skipped: they could index past the note tables. */
bool isPlayableHostEvent (const juce::MidiMessageMetadata& event) noexcept
{
    const auto* data = event.data;
    if (event.numBytes < 1 || event.numBytes > 3 || data[0] < 0x80 || data[0] >= 0xf0
        || event.numBytes != juce::MidiMessage::getMessageLengthFromFirstByte (data[0]))
        return false;

    for (int i = 1; i < event.numBytes; ++i)
        if (data[i] >= 0x80)
            return false;
    return true;
}

/** The species index that the raw "species" value selects; a value that is not a number picks
    the first recording. */
int speciesIndex (float raw) noexcept
{
    return std::isfinite (raw) ? juce::roundToInt (raw) : 0;
}
} // namespace

void VantlesProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();

    const int n = buffer.getNumSamples();
    if (delayBuffer.getNumSamples() == 0)
        return;

    if (n == 0 || buffer.getNumChannels() == 0)
    {
        handleEventsWithoutAudio (midiMessages);
        return;
    }

    updateParameters();
    const float speciesRaw = params[0]->load();
    float* left = buffer.getWritePointer (0);
    float* right = buffer.getNumChannels() >= 2 ? buffer.getWritePointer (1) : nullptr;

    const int count = uiFifo.getNumReady();
    const auto queued = uiFifo.read (count);
    const auto eventAt = [&] (int k) -> const UiEvent&
    {
        return k < queued.blockSize1 ? uiEvents[queued.startIndex1 + k]
                                     : uiEvents[queued.startIndex2 + (k - queued.blockSize1)];
    };

    int windowCount = count;
    if (uiFifoOverflow.exchange (false))
    {
        releaseWindowVoices();
        windowCount = 0; // a partial, unbalanced sequence of window notes is worse than none
    }

    const double t0 = windowCount > 0 ? eventAt (0).timeMs : 0.0;
    const double tLast = windowCount > 0 ? eventAt (windowCount - 1).timeMs : 0.0;
    const double scale = windowCount >= 2 ? (n - 1) / juce::jmax (tLast - t0, 0.001) : 0.0;
    const int species = speciesIndex (speciesRaw);

    auto hostEvent = midiMessages.cbegin();
    const auto hostEnd = midiMessages.cend();
    int windowNext = 0;
    int pos = 0;

    for (;;)
    {
        const int hostPos = hostEvent != hostEnd ? juce::jlimit (pos, n, (*hostEvent).samplePosition) : n;

        int uiPos = n;
        if (windowNext < windowCount)
        {
            const int r = juce::roundToInt ((eventAt (windowNext).timeMs - t0) * scale);
            uiPos = r < pos ? pos : juce::jmin (r, n - 1);
        }

        const int next = juce::jmin (hostPos, uiPos);
        if (pos < next)
        {
            renderBlock (left + pos, right != nullptr ? right + pos : nullptr, next - pos);
            pos = next;
        }

        if (pos == n)
            break;

        // At one position one host event, then one window event: the two roads alternate.
        if (hostPos == pos)
        {
            const auto event = *hostEvent++;
            if (isPlayableHostEvent (event))
                handleMidiMessage (event.getMessage(), species, false);
        }

        if (uiPos == pos)
            handleMidiMessage (eventAt (windowNext++).message, species, true);
    }

    updateVoiceActivity();
    midiMessages.clear();
}

void VantlesProcessor::handleMidiMessage (const juce::MidiMessage& message, int species, bool fromUi) noexcept
{
    const int src = fromUi ? windowSource : hostSource;
    const int ch = message.getChannel();
    const auto bit = (juce::uint16) (1u << (ch - 1));

    if (message.isNoteOn())
    {
        const int note = message.getNoteNumber();
        auto& count = noteCounts[src][ch - 1][note];
        if (count != maxCount)
            ++count;
        if (! fromUi)
            hostHeld[note].fetch_or (bit);
        startVoice (message, species, fromUi);
    }
    else if (message.isNoteOff())
    {
        handleNoteRelease (message.getNoteNumber(), ch, fromUi);
    }
    else if (message.isPitchWheel())
    {
        pitchBend[ch - 1] = std::pow (2.0, (message.getPitchWheelValue() - 8192) / 49152.0);
    }
    else if (message.isSustainPedalOn())
    {
        sustain[ch - 1] = true;
    }
    else if (message.isSustainPedalOff() || message.isAllNotesOff() || message.isAllSoundOff())
    {
        handleChannelRelease (message, ch);
    }
    else if (message.isController())
    {
        handleController (message.getControllerNumber(), (float) message.getControllerValue() / 127.0f);
    }
}

void VantlesProcessor::pushUiEvent (const juce::MidiMessage& message)
{
    // Mirrored host notes already sound through the host's road.
    if (syncingKeyboard)
        return;

    const auto slot = uiFifo.write (1);
    if (slot.blockSize1 > 0)
        uiEvents[slot.startIndex1] = { message, juce::Time::getMillisecondCounterHiRes() };
    else
        uiFifoOverflow.exchange (true);
}

void VantlesProcessor::handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity)
{
    pushUiEvent (juce::MidiMessage::noteOn (midiChannel, midiNoteNumber, velocity));
}

void VantlesProcessor::handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float)
{
    pushUiEvent (juce::MidiMessage::noteOff (midiChannel, midiNoteNumber));
}

void VantlesProcessor::setPreviewNote (bool down)
{
    if (down)
        keyboardState.noteOn (previewChannel, previewNote, 0.9f);
    else
        keyboardState.noteOff (previewChannel, previewNote, 0.0f);
}

void VantlesProcessor::syncKeyboardState()
{
    syncingKeyboard = true;
    for (int note = 0; note < 128; ++note)
    {
        const bool held = hostHeld[note].load() != 0;
        if (held != keyboardState.isNoteOn (hostMirrorChannel, note))
            keyboardState.processNextMidiEvent (held ? juce::MidiMessage::noteOn (hostMirrorChannel, note, 0.8f)
                                                     : juce::MidiMessage::noteOff (hostMirrorChannel, note));
    }
    syncingKeyboard = false;
}

void VantlesProcessor::handleNoteRelease (int note, int ch, bool fromUi) noexcept
{
    const int src = fromUi ? windowSource : hostSource;
    auto& count = noteCounts[src][ch - 1][note];
    if (count == 0)
        return;

    // The window's keyboard state keeps one flag per channel and key and reports a note-off only
    // once that flag is down, however many presses (keyboard and pad) it had. A window note-off
    // therefore means that no press of the key is left: every window voice of the key ends.
    if (fromUi)
    {
        for (auto& voice : voices)
            if (voice.sample != nullptr && voice.gate && voice.fromUi && voice.channel == ch && voice.note == note)
                endHeldVoice (voice);
        count = 0;
        return;
    }

    // Host notes: each note-off ends the oldest held voice of the key, but only while every
    // outstanding note-on still has its voice; notes that lost theirs only count down first.
    Voice* oldest = nullptr;
    juce::uint32 held = 0;
    for (auto& voice : voices)
    {
        if (voice.sample == nullptr || ! voice.gate || voice.fromUi || voice.channel != ch || voice.note != note)
            continue;
        ++held;
        if (oldest == nullptr || voice.order < oldest->order)
            oldest = &voice;
    }

    if (oldest != nullptr && held == count)
        endHeldVoice (*oldest);

    if (--count == 0)
        hostHeld[note].fetch_and ((juce::uint16) ~(1u << (ch - 1)));
}

void VantlesProcessor::endHeldVoice (Voice& voice) noexcept
{
    voice.gate = false;
    if (! sustain[voice.channel - 1])
        startRelease (voice);
}

void VantlesProcessor::handleChannelRelease (const juce::MidiMessage& message, int ch) noexcept
{
    const bool allSoundOff = message.isAllSoundOff();
    const bool allNotesOff = message.isAllNotesOff();

    if (allSoundOff || allNotesOff)
    {
        const auto keep = (juce::uint16) ~(1u << (ch - 1));
        for (int note = 0; note < 128; ++note)
        {
            noteCounts[hostSource][ch - 1][note] = 0;
            noteCounts[windowSource][ch - 1][note] = 0;
            hostHeld[note].fetch_and (keep);
        }
    }

    sustain[ch - 1] = false;

    for (auto& voice : voices)
    {
        if (voice.sample == nullptr || voice.channel != ch)
            continue;
        if (allSoundOff)
            voice = Voice {};
        else if (allNotesOff || ! voice.gate) // a pedal release spares keys still held
            startRelease (voice);
    }
}

void VantlesProcessor::handleController (int controller, float value) noexcept
{
    switch (controller)
    {
        case 1:  ccOverride[pVibrato] = value; break;
        case 5:  ccOverride[pGlide] = 2.0f * value; break; // the whole 0 to 2 s range
        case 7:  ccOverride[pGain] = value; break;
        case 12: ccOverride[pEcho] = value; break;
        case 13: ccOverride[pVoice] = value; break;
        default: return;
    }
    applyParameters (false);
}

void VantlesProcessor::releaseWindowVoices() noexcept
{
    std::fill (&noteCounts[windowSource][0][0], &noteCounts[windowSource][0][0] + 16 * 128, 0u);
    for (auto& voice : voices)
        if (voice.sample != nullptr && voice.fromUi)
            startRelease (voice);
}

void VantlesProcessor::handleEventsWithoutAudio (juce::MidiBuffer& midiMessages) noexcept
{
    // Nothing to render, yet the host's events must not be lost: a dropped note-off would leave
    // its note hanging. Window events wait in the queue for the next block with samples.
    updateParameters();
    const int species = speciesIndex (params[0]->load());
    for (const auto event : midiMessages)
        if (isPlayableHostEvent (event))
            handleMidiMessage (event.getMessage(), species, false);

    updateVoiceActivity();
    midiMessages.clear();
}

void VantlesProcessor::updateVoiceActivity() noexcept
{
    float activity = 0.0f;
    for (const auto& voice : voices)
        if (voice.sample != nullptr)
            activity = juce::jmax (activity, voice.releaseStep > 0.0f ? voice.level : 1.0f);
    voiceActivity.store (activity);
}
