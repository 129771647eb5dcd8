#pragma once

#include "core/app/wave_sound.h"

#include <QByteArray>

// What passes between the window program and its sound module. The module holds the audio
// output (the sound server's client library), which the program loads only when a sound
// is first asked for, so that starting does not wait for it.
namespace platform {

// The samples of a wave file, ready for the audio output.
struct SoundSamples {
    QByteArray samples;
    int sampleRate = 0;
    int channels = 0;
    core::WaveSampleKind kind = core::WaveSampleKind::Signed16;
    int milliseconds = 0;
};

class SoundOutput {
public:
    virtual int deviceCount() = 0;
    // With wait, returns when the sound has ended; otherwise at once, the sound playing on.
    virtual bool play(const SoundSamples& sound, bool wait) = 0;

protected:
    ~SoundOutput() = default;
};

// The module's one entry, named SoundOutputEntryName: the output, or null when the module
// was built for another version of this interface.
using SoundOutputEntry = SoundOutput* (*)(int interfaceVersion);
inline constexpr char SoundOutputEntryName[] = "TarnwickSoundOutput";
// Raised with every change above, so that a module left from another build goes unused.
inline constexpr int SoundOutputInterface = 1;

} // namespace platform
