#pragma once

#include "keyboard/bass_layout.h"
#include "keyboard/button_marks.h"

// The pictures a keyboard button can show. The home button has red faces,
// the marked buttons ringed ones (greyed when out of play); every other
// button plain or grey.
enum class Face {
    UnPressed,
    Pressed,
    RedButtonUnPressed,
    RedButtonPressed,
    picEUnPressed,
    picEPressed,
    GrayButton,
    PicFlashingButton,
    GrayMarkedButton,
};

inline constexpr int FaceCount = 9;

inline Face restingFace(int index, bool inPlay, ButtonMarks marks = ButtonMarks())
{
    using namespace BassLayout;
    if (index == HomeButton)
        return Face::RedButtonUnPressed;
    if (marks.isMarked(index))
        return inPlay ? Face::picEUnPressed : Face::GrayMarkedButton;
    return inPlay ? Face::UnPressed : Face::GrayButton;
}

inline Face pressedFace(int index, ButtonMarks marks = ButtonMarks())
{
    using namespace BassLayout;
    if (index == HomeButton)
        return Face::RedButtonPressed;
    if (marks.isMarked(index))
        return Face::picEPressed;
    return Face::Pressed;
}
