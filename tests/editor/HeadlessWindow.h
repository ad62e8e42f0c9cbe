/*
 * Lets tests give components real keyboard focus on a machine without a display. Constructing the
 * window puts it on JUCE's desktop, which calls createNewPeer for the native side; the peer made
 * there remembers its bounds, reports itself focused and ignores drawing. Tests then add children
 * and call grabKeyboardFocus on them as usual.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A top-level component that counts as showing and focused without a display: its peer is a
    stand-in that draws nowhere. Keyboard focus, which JUCE grants only to components in a
    window, then works as on screen. */
class HeadlessWindow : public juce::Component
{
public:
    /* The virtual createNewPeer is called during construction, so an override in a subclass would
       not be used. */
    HeadlessWindow() { addToDesktop (0); setVisible (true); }
    ~HeadlessWindow() override { removeFromDesktop(); }

private:
    class Peer : public juce::ComponentPeer
    {
    public:
        explicit Peer (juce::Component& c) : juce::ComponentPeer (c, 0) {}

        void* getNativeHandle() const override { return nullptr; }
        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>& b, bool) override { bounds = b; }
        juce::Rectangle<int> getBounds() const override { return bounds; }
        /* With bounds at (50, 20), local (3, 4) is global (53, 24); globalToLocal must stay the
           exact inverse. */
        juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
        juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        /* The point is relative to the window, so the position is dropped. */
        bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (juce::ComponentPeer*) override {}
        /* JUCE asks this right after grabFocus and gives up on false. */
        bool isFocused() const override { return true; }
        void grabFocus() override {}
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return { "Software" }; }
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

    private:
        juce::Rectangle<int> bounds;
    };

    /* JUCE takes ownership and deletes the peer in removeFromDesktop. */
    juce::ComponentPeer* createNewPeer (int, void*) override { return new Peer (*this); }
};
