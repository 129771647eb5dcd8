#pragma once

#include <functional>
#include <string>

// The steps the file layer takes to replace a file, and a seam through which a test can
// make any of them fail (a full disk, a refused write) or stop the process there (a
// power cut). The program itself never sets a hook.
namespace core {

enum class FileStep {
    CreateTemporary, // a new file beside the one to replace
    Write,           // its content
    Sync,            // flushed to disk
    Rename,          // moved over the file it replaces, or a journal moved aside
    SyncFolder,      // the folder flushed after a rename
};

// Returns 0 to let the step go on, or the errno value the step is to fail with.
using FileStepHook = std::function<int(FileStep step, const std::string& path)>;

// Tests only; an empty hook removes it.
void SetFileStepHook(FileStepHook hook);

// What the hook says about a step; 0 without a hook.
int FileStepFault(FileStep step, const std::string& path);

} // namespace core
