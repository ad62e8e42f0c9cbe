#pragma once

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <string>
#include <vector>

/** A JACK client of the test's own on a named server: it lists other clients' ports and their
    connections, and listens to up to two output ports, measuring what arrives. The levels are
    written on JACK's process thread and taken on the test's thread, lock-free. */
class JackListener
{
public:
    static constexpr int maxChannels = 2;

    /** What arrived on each listened port since the last take. */
    struct Level
    {
        std::array<float, maxChannels> peak {};
        long frames = 0;
        long nonFinite = 0;
    };

    /** Connects to the given server without starting one; isOpen() tells whether it is there. */
    explicit JackListener (const std::string& serverName);
    ~JackListener();

    bool isOpen() const noexcept { return client != nullptr; }

    std::vector<std::string> audioOutputsOf (const std::string& clientName) const;
    std::vector<std::string> connectionsOf (const std::string& portName) const;

    /** Registers one input per port, starts processing and connects each port to its input. */
    bool listenTo (const std::vector<std::string>& portNames);

    Level takeLevel() noexcept;

    JackListener (const JackListener&) = delete;
    JackListener& operator= (const JackListener&) = delete;

private:
    static int process (jack_nframes_t frames, void* self) noexcept;

    jack_client_t* client = nullptr;
    std::vector<jack_port_t*> inputs;
    std::array<std::atomic<float>, maxChannels> peaks {};
    std::atomic<long> frameCount { 0 };
    std::atomic<long> nonFiniteCount { 0 };
};
