// The engine's cost as a ratio of real time (seconds of audio rendered per CPU second): twelve
// held voices through the whole effect chain, and beside it the same notes through JUCE's own
// sampler (12 juce::SamplerVoice voices, no effects) as a yardstick from the same run.
#include "bank/BirdBank.h"
#include "engine/VantlesProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;
constexpr int heldNotes[] = { 48, 50, 53, 55, 57, 60, 62, 65, 67, 69, 72, 74 };

void reportRealTimeRatio (benchmark::State& state)
{
    const double audioSeconds = (double) state.iterations() * blockSize / rate;
    state.counters["x_realtime"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
}

void setParameter (VantlesProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void vantlesFullChain (benchmark::State& state)
{
    VantlesProcessor processor; // the demo bank beside the program; the toucan by default
    if (processor.bank->size() == 0)
    {
        state.SkipWithError ("no bank beside the benchmark");
        return;
    }

    const std::pair<const char*, float> everyEffect[] = {
        { "drive", 0.5f }, { "echo", 0.5f }, { "feedback", 0.6f }, { "space", 0.5f }, { "vibrato", 0.5f },
        { "glide", 0.3f }, { "vowel", 0.8f }, { "voice", 0.2f }, { "tone", 0.7f },
    };
    for (const auto& [id, value] : everyEffect)
        setParameter (processor, id, value);
    processor.prepareToPlay (rate, blockSize);

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;
    for (int note : heldNotes)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    processor.processBlock (audio, midi);

    for (auto _ : state)
    {
        processor.processBlock (audio, midi);
        benchmark::DoNotOptimize (audio.getReadPointer (0));
    }
    reportRealTimeRatio (state);
}

/** The default species' recording as a reader over a WAV in memory, for juce::SamplerSound. */
std::unique_ptr<juce::AudioFormatReader> defaultRecordingReader (juce::MemoryBlock& wavStorage)
{
    const auto bank = BirdBank::getShared();
    const auto* recording = bank->getSample (juce::jmax (0, bank->indexOfId ("ramphastos-toco")));
    if (recording == nullptr)
        return nullptr;

    juce::WavAudioFormat wav;
    {
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::MemoryOutputStream (wavStorage, false), recording->sampleRate, 1, 32, {}, 0));
        writer->writeFromAudioSampleBuffer (recording->audio, 0, recording->audio.getNumSamples());
    }
    return std::unique_ptr<juce::AudioFormatReader> (wav.createReaderFor (new juce::MemoryInputStream (wavStorage, false), true));
}

void juceSamplerNoEffects (benchmark::State& state)
{
    juce::MemoryBlock wavStorage;
    auto reader = defaultRecordingReader (wavStorage);
    if (reader == nullptr)
    {
        state.SkipWithError ("no bank beside the benchmark");
        return;
    }

    juce::Synthesiser synth;
    for (int v = 0; v < 12; ++v)
        synth.addVoice (new juce::SamplerVoice());
    juce::BigInteger allNotes;
    allNotes.setRange (0, 128, true);
    synth.addSound (new juce::SamplerSound ("call", *reader, allNotes, 60, 0.002, 0.045, 30.0));
    synth.setCurrentPlaybackSampleRate (rate);

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        // JUCE's sampler plays its sound once; a note that has ended starts again so that twelve
        // voices always sound, as they do in the looping engine.
        midi.clear();
        for (int note : heldNotes)
        {
            bool playing = false;
            for (int v = 0; v < synth.getNumVoices(); ++v)
                playing = playing || synth.getVoice (v)->getCurrentlyPlayingNote() == note;
            if (! playing)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        }
        audio.clear();
        synth.renderNextBlock (audio, midi, 0, blockSize);
        benchmark::DoNotOptimize (audio.getReadPointer (0));
    }
    reportRealTimeRatio (state);
}
} // namespace

BENCHMARK (vantlesFullChain);
BENCHMARK (juceSamplerNoEffects);
