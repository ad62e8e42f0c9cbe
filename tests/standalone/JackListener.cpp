/*
 * Opens a client on a named server, answers questions about ports, and measures the audio sent to
 * its own inputs. After a successful open, listenTo registers the inputs, starts the process
 * callback and makes the connections. From then on JACK calls process, which folds every block
 * into atomic peaks and counters, and takeLevel empties them from the other side. The two threads
 * share only those atomics and the inputs list, which is filled before processing starts.
 */
#include "JackListener.h"

#include <cmath>

namespace
{
// Copies a null-terminated list that JACK allocated and frees it; a null list, JACK's answer for
// no matches, becomes an empty vector.
std::vector<std::string> takeNames (const char** names)
{
    std::vector<std::string> result;
    if (names == nullptr)
        return result;
    for (auto** n = names; *n != nullptr; ++n)
        result.emplace_back (*n);
    jack_free (names);
    return result;
}

// A failed exchange reloads seen, so the comparison is made afresh. If takeLevel resets 0.5 to 0
// just before 0.8 is stored, the next round still stores 0.8.
void raiseTo (std::atomic<float>& peak, float value) noexcept
{
    auto seen = peak.load (std::memory_order_relaxed);
    while (value > seen && ! peak.compare_exchange_weak (seen, value, std::memory_order_relaxed))
    {
    }
}

// JACK takes port names as regular expressions.
std::string literalPattern (const std::string& text)
{
    // The anchor and the closing colon make the whole client name match: "a.b" becomes "^a\.b:",
    // which fits neither "a.bc:out" nor "axb:out".
    std::string pattern = "^";
    for (const char c : text)
    {
        if (std::string ("\\^$.|?*+()[]{}").find (c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern + ":";
}


void quiet (const char*) {}
} // namespace

JackListener::JackListener (const std::string& serverName)
{
    // The test polls for the server while it starts; libjack would print every refusal.
    jack_set_error_function (quiet);
    jack_set_info_function (quiet);
    jack_status_t status {};
    client = jack_client_open ("vantles-listener",
                               static_cast<jack_options_t> (JackNoStartServer | JackServerName),
                               &status, serverName.c_str());
}

JackListener::~JackListener()
{
    if (client != nullptr)
        jack_client_close (client);
}

std::vector<std::string> JackListener::audioOutputsOf (const std::string& clientName) const
{
    return takeNames (jack_get_ports (client, literalPattern (clientName).c_str(),
                                      JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput));
}

std::vector<std::string> JackListener::connectionsOf (const std::string& portName) const
{
    const auto* port = jack_port_by_name (client, portName.c_str());
    return port == nullptr ? std::vector<std::string>() : takeNames (jack_port_get_all_connections (client, port));
}

bool JackListener::listenTo (const std::vector<std::string>& portNames)
{
    if (portNames.empty() || portNames.size() > maxChannels)
        return false;
    for (size_t i = 0; i < portNames.size(); ++i)
    {
        const auto name = "in_" + std::to_string (i + 1);
        auto* port = jack_port_register (client, name.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        if (port == nullptr)
            return false;
        inputs.push_back (port);
    }
    // JACK wants the callback set before activation, and connects ports only for an active client.
    if (jack_set_process_callback (client, process, this) != 0 || jack_activate (client) != 0)
        return false;
    for (size_t i = 0; i < portNames.size(); ++i)
        if (jack_connect (client, portNames[i].c_str(), jack_port_name (inputs[i])) != 0)
            return false;
    return true;
}

JackListener::Level JackListener::takeLevel() noexcept
{
    Level level;
    for (size_t i = 0; i < peaks.size(); ++i)
        level.peak[i] = peaks[i].exchange (0.0f);
    level.frames = frameCount.exchange (0);
    level.nonFinite = nonFiniteCount.exchange (0);
    return level;
}

int JackListener::process (jack_nframes_t frames, void* self) noexcept
{
    auto& listener = *static_cast<JackListener*> (self);
    long nonFinite = 0;
    for (size_t i = 0; i < listener.inputs.size(); ++i)
    {
        const auto* samples = static_cast<const float*> (jack_port_get_buffer (listener.inputs[i], frames));
        float peak = 0.0f;
        for (jack_nframes_t n = 0; n < frames; ++n)
        {
            // Left out of the peak, since one infinity would hide the real level. Frames count
            // once per block, non-finite samples once per channel.
            if (! std::isfinite (samples[n]))
                ++nonFinite;
            else
                peak = std::fmax (peak, std::fabs (samples[n]));
        }
        raiseTo (listener.peaks[i], peak);
    }
    listener.frameCount += static_cast<long> (frames);
    listener.nonFiniteCount += nonFinite;
    return 0;
}
