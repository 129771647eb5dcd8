/*
 * Runs the change once with replacing not allowed, and asks only when that result says the file on
 * disk no longer matches its journal. The user is warned with a beep and a Yes/No box, and Yes
 * runs the change a second time with replacing allowed. Any other answer returns the first result
 * as it was. ShowChangeNotice shows the notice of a change that succeeded.
 */
#include "ui/files/file_change_question.h"

#include "ui/app/qt_text.h"

#include <QFileInfo>

namespace ui {

core::ChangeResult
ChangeAskingFirst(const AppContext& context, const std::string& dataPath,
                  const std::string& journalPath, const core::FileStamp& stamp,
                  const std::function<core::ChangeResult(const core::KnownFile&)>& change) {
    // The first run passes the stamp with false; only the second run, after a Yes, passes true.
    core::ChangeResult result = change({stamp, false});
    if (!result.askToReplace)
        return result;
    // When no journal exists beside the file, journalFate stays empty and the question says
    // nothing about one.
    QString journalFate;
    if (QFileInfo::exists(PathFromCore(journalPath)))
        journalFate = ", and its journal is kept as " +
                      PathFromCore(core::AsideJournalPath(journalPath, "disagreed")) +
                      " while a new one begins";
    context.platform.messages.beep();
    if (context.platform.messages.show(
            PathFromCore(dataPath) +
                " has been changed by another program since Tarnwick read it, and the journal "
                "beside it no longer matches it." +
                LineBreak + LineBreak +
                "Click Yes to replace it with what Tarnwick holds: the changes made by the "
                "other program are lost" +
                journalFate + "." + LineBreak + LineBreak +
                "Click No to keep the file as it is on disk: nothing is saved.",
            "File Changed", platform::MessageIcon::Exclamation,
            platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return result;
    // Both runs use the stamp the caller read before asking, not a fresh one.
    return change({stamp, true});
}

void ShowChangeNotice(const AppContext& context, const core::ChangeResult& result,
                      const QString& title) {
    // A failed change, or one with an empty notice, shows nothing.
    if (result.ok && !result.notice.empty())
        context.platform.messages.show(ToQString(result.notice), title,
                                       platform::MessageIcon::Information);
}

} // namespace ui
