#include "ui/files/file_change_question.h"

#include "ui/app/qt_text.h"

namespace ui {

bool MayReplaceFile(const AppContext& context, const std::string& path,
                    const core::FileStamp& stamp) {
    if (core::FileUnchangedSince(path, stamp))
        return true;
    context.platform.messages.beep();
    return context.platform.messages.show(
               PathFromCore(path) + " has been changed by another program since Tarnwick read it." +
                   LineBreak + LineBreak +
                   "Click Yes to replace it with what Tarnwick holds: the changes made by the "
                   "other program are lost." +
                   LineBreak + LineBreak +
                   "Click No to keep the file as it is on disk: nothing is saved.",
               "File Changed", platform::MessageIcon::Exclamation,
               platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

} // namespace ui
