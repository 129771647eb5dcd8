/*
 * Plays wave files through a sound module that is loaded when first needed. output() resolves the
 * module once and keeps the result, null included. playSound checks the file and the device count.
 * load() then parses the file into samples, cached by absolute path, and hands them to the
 * module's output.
 */
#include "platform/sound.h"

#include "core/app/wave_sound.h"
#include "platform/sound_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cmath>
#include <string_view>

namespace platform {
namespace {

// SND_ASYNC: return at once and let the sound play on.
constexpr int Asynchronous = 0x1;

} // namespace

QString SoundModuleBesideProgram() {
    // TARNWICK_SOUND_MODULE must be a string literal, joined to "/" when compiled.
    return QCoreApplication::applicationDirPath() + "/" TARNWICK_SOUND_MODULE;
}

QtSoundDevice::QtSoundDevice(const QString& modulePath) : modulePath_(modulePath) {}

SoundOutput* QtSoundDevice::output() {
    // asked_ is set before any check, so after an unreachable server or a failed lookup every
    // later call returns null without trying again.
    if (!asked_) {
        asked_ = true;
        // Loading the module costs the start-up more than anything else it does.
        if (NoSoundServerCanBeReached())
            return nullptr;
        QLibrary module(modulePath_);
        // Playing sounds may outlive every object that asked for them.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto entry = reinterpret_cast<SoundOutputEntry>(module.resolve(SoundOutputEntryName)))
            output_ = entry(SoundOutputInterface);
    }
    return output_;
}

int QtSoundDevice::outputDeviceCount() {
    SoundOutput* sound = output();
    return sound ? sound->deviceCount() : 0;
}

const QtSoundDevice::Sound* QtSoundDevice::load(const QString& path) {
    const QFileInfo info(path);
    auto known = sounds_.find(path);
    // A cached entry is used only while both the file's modification time and its size still
    // match. Otherwise it is erased and the file is read again.
    if (known != sounds_.end() && known->second.modified == info.lastModified() &&
        known->second.fileSize == info.size())
        return &known->second;
    if (known != sounds_.end())
        sounds_.erase(known);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    const std::optional<core::WaveSound> wave =
        core::ReadWaveSound(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // A file the wave reader rejects, or one with no samples, plays nothing, and a stale entry
    // already erased stays gone.
    if (!wave || wave->samplesSize == 0)
        return nullptr;
    Sound sound;
    sound.samples.samples = bytes.mid(static_cast<qsizetype>(wave->samplesOffset),
                                      static_cast<qsizetype>(wave->samplesSize));
    sound.samples.sampleRate = wave->sampleRate;
    sound.samples.channels = wave->channels;
    sound.samples.kind = wave->kind;
    // Rounded up, so 0.0101 seconds becomes ceil(10.1) = 11 ms, not 10.
    sound.samples.milliseconds = static_cast<int>(std::ceil(wave->seconds() * 1000));
    sound.modified = info.lastModified();
    sound.fileSize = info.size();
    return &sounds_.insert_or_assign(path, std::move(sound)).first->second;
}

bool QtSoundDevice::playSound(const QString& fileName, int flags) {
    QFileInfo file(fileName);
    // No default sound in place of a missing file, and nothing to play on without a device.
    if (!file.isFile() || outputDeviceCount() == 0)
        return false;
    const Sound* sound = load(file.absoluteFilePath());
    // Flags without the Asynchronous bit make play wait for the sound's end.
    return sound && output()->play(sound->samples, !(flags & Asynchronous));
}

} // namespace platform
