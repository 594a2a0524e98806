#pragma once

// Porun's face in the close-up: EyeFace and MouthFace of the game state, and
// the eye frame shown of the eye face.
namespace face {

enum Eyes : int {
    PlainEyes = 1,
    TroubledEyes = 2,
    CrossEyes = 3,
    SleepyPlainEyes = 4, // the sleepy forms of 1 to 3
    SleepyTroubledEyes = 5,
    SleepyCrossEyes = 6,
};

enum Mouth : int {
    Smile = 1,
    FlatMouth = 3,
};

enum EyeFrame : int {
    Open = 0,
    HalfShut = 1,
    Shut = 2,
    Cheerful = 3,
    SqueezedShut = 4,
};

constexpr bool IsSleepy(int eyes) { return eyes >= SleepyPlainEyes; }

} // namespace face
