#pragma once

// A task control that shows its work as frames, one at a time, inside a host that owns the
// Next and Back buttons. The host drives the set through these operations; the control answers
// through its own events. Frames are numbered from 0; an implementer keeps its active index,
// -1 when no frame is active.
//
// Every body here does nothing and both functions answer false, so a plain IFrameSet is a
// harmless stand-in; an implementer replaces all thirteen.
class IFrameSet
{
public:
    virtual ~IFrameSet() = default;

    // The host's Back button; the host calls it only while IsFirstFrameActive answers false.
    virtual void BackButtonClicked() {}
    // Paints the part of the host's background under the active frame.
    virtual void DrawBackground() {}
    virtual void HideFrames() {}
    // Once, before the first ResetUI of the host's lifetime.
    virtual void Initialize() {}
    virtual bool IsFirstFrameActive() { return false; }
    // Saves the active frame, then moves forwards when the save lets it.
    virtual void NextButtonClicked() {}
    virtual void PositionActiveFrame() {}
    // Clears the frames, marks none active, hides them all and walks forwards to the first that applies.
    virtual void ResetUI() {}
    // True lets the set move on; false keeps the user on the frame (already told why).
    virtual bool SaveActiveFrameData() { return false; }
    // Hide the current frame, store the index, position, draw the background, show the new frame.
    virtual void SetActiveFrame(int frameIndex) { (void)frameIndex; }
    virtual void SetFocusForActiveFrame() {}
    virtual void ShowActiveFrame(bool show) { (void)show; }
    // Walks to the next frame that applies in the given direction; none left finishes the task.
    virtual void TransitionFrame(bool moveForward) { (void)moveForward; }
};
