#pragma once

#include "platform/sound_output.h"

#include <QDateTime>
#include <QString>

#include <map>

namespace platform {

// Wave output: how many devices there are, and playing a file to its end.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual int outputDeviceCount() = 0;
    // Plays the file with the given flags; returns false when it could not be played.
    // Synchronous flags return only when the sound has ended.
    virtual bool playSound(const QString& fileName, int flags) = 0;
};

// The sound module's file name, found beside the window program.
QString SoundModuleBesideProgram();

// Plays wave files through the sound module, loaded at the first device check; a module
// that cannot be loaded or answers to another interface means no sound device, and so do
// sound-server settings that leave no server to reach (the module is then not loaded). A
// synchronous sound holds the program until the sound server has played it to its end,
// and never more than a second past the sound's own length.
class QtSoundDevice : public SoundDevice {
public:
    explicit QtSoundDevice(const QString& modulePath = SoundModuleBesideProgram());

    int outputDeviceCount() override;
    bool playSound(const QString& fileName, int flags) override;

private:
    struct Sound {
        SoundSamples samples;
        QDateTime modified; // read again when the file changes
        qint64 fileSize = 0;
    };
    SoundOutput* output();
    const Sound* load(const QString& path);

    QString modulePath_;
    bool asked_ = false;
    SoundOutput* output_ = nullptr;
    std::map<QString, Sound> sounds_; // read once, by full path
};

} // namespace platform
