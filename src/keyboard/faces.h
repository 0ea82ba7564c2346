#pragma once

#include "keyboard/bass_layout.h"

// The pictures a keyboard button can show. The home button has red faces,
// the two marked buttons ringed ones; every other button plain or grey.
enum class Face {
    UnPressed,
    Pressed,
    RedButtonUnPressed,
    RedButtonPressed,
    picEUnPressed,
    picEPressed,
    GrayButton,
    PicFlashingButton,
};

inline constexpr int FaceCount = 8;

inline Face restingFace(int index, bool inPlay)
{
    using namespace BassLayout;
    if (index == HomeButton)
        return Face::RedButtonUnPressed;
    if (index == MarkedButtonLow || index == MarkedButtonHigh)
        return Face::picEUnPressed;
    return inPlay ? Face::UnPressed : Face::GrayButton;
}

inline Face pressedFace(int index)
{
    using namespace BassLayout;
    if (index == HomeButton)
        return Face::RedButtonPressed;
    if (index == MarkedButtonLow || index == MarkedButtonHigh)
        return Face::picEPressed;
    return Face::Pressed;
}
