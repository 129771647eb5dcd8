// Scripted stand-ins for the sound module, built three ways: one that answers, one built
// for another interface, and a library without the entry at all.
#include "support/fake_sound_module.h"

#include <QtGlobal>

#if FAKE_SOUND_MODULE_ANSWERS
extern "C" Q_DECL_EXPORT platform::SoundOutput* TarnwickSoundOutput(int interfaceVersion) {
    static testing_support::FakeSoundOutput output;
    return interfaceVersion == platform::SoundOutputInterface ? &output : nullptr;
}
#elif FAKE_SOUND_MODULE_OTHER_INTERFACE
extern "C" Q_DECL_EXPORT platform::SoundOutput* TarnwickSoundOutput(int) {
    return nullptr;
}
#else
extern "C" Q_DECL_EXPORT int NotASoundModule() {
    return 0;
}
#endif
