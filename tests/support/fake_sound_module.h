#pragma once

#include "platform/sound_output.h"

#include <vector>

namespace testing_support {

// What the scripted sound module reports and what it was given; the test reaches it
// through the module's own entry.
class FakeSoundOutput : public platform::SoundOutput {
public:
    int deviceCount() override {
        ++deviceChecks;
        return devices;
    }
    bool play(const platform::SoundSamples& sound, bool wait) override {
        played.push_back({sound, wait});
        return true;
    }
    struct Played {
        platform::SoundSamples sound;
        bool wait;
    };
    int devices = 1;
    int deviceChecks = 0;
    std::vector<Played> played;
};

} // namespace testing_support
