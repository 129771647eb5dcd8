/*
 * Lets a test fail or stop any file step through one process-wide hook; without a hook, every step
 * goes on.
 */
#include "core/base/file_steps.h"

namespace core {
namespace {

FileStepHook& Hook() {
    static FileStepHook hook;
    return hook;
}

} // namespace

void SetFileStepHook(FileStepHook hook) {
    Hook() = std::move(hook);
}

int FileStepFault(FileStep step, const std::string& path) {
    const FileStepHook& hook = Hook();
    return hook ? hook(step, path) : 0;
}

} // namespace core
