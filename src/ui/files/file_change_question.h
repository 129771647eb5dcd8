#pragma once

#include "core/base/journal_pair.h"
#include "ui/app/app_context.h"

#include <functional>
#include <string>

namespace ui {

// Runs a change to a data file. When the file was changed behind the program's back and
// its journal no longer describes it, the change writes nothing and this asks whether to
// replace the file with what the program holds; on Yes the change runs again, the old
// journal being kept aside. On No the result still says nothing was saved, and
// `askToReplace` tells that the user chose so: no error is to be shown then.
core::ChangeResult
ChangeAskingFirst(const AppContext& context, const std::string& dataPath,
                  const std::string& journalPath, const core::FileStamp& stamp,
                  const std::function<core::ChangeResult(const core::KnownFile&)>& change);

// Shows what a saved change has more to say (a journal kept aside, a change finished later).
void ShowChangeNotice(const AppContext& context, const core::ChangeResult& result,
                      const QString& title);

} // namespace ui
