#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;

namespace platform {

// What the program remembers between runs, by kind of file ("crs", "hcp", "pdf"): the
// folder its dialogs last opened or saved one in, and the files opened most recently.
// Written through at once, so a second window or a crash loses nothing.
class Settings {
public:
    // The user's own: ~/.config/tarnwick/tarnwick.conf.
    Settings();
    // Kept in the given file (tests).
    explicit Settings(const QString& fileName);
    ~Settings();

    QString folderFor(const QString& kind) const;
    void setFolderFor(const QString& kind, const QString& folder);

    // At most the RecentFileCount newest.
    QStringList recentFiles(const QString& kind) const;
    void setRecentFiles(const QString& kind, const QStringList& files);
    // Changes the list as it stands in the file now, not as this program last read it,
    // with no other program's change in between: two windows that each open a file both
    // find theirs listed afterwards.
    void updateRecentFiles(const QString& kind,
                           const std::function<QStringList(const QStringList&)>& change);

    // My Courses: every course file created or opened, in the order first seen; changed
    // as the file stands now, as above.
    QStringList myCourses() const;
    void updateMyCourses(const std::function<QStringList(const QStringList&)>& change);

    QString fileName() const;

private:
    void updateList(const QString& key,
                    const std::function<QStringList(const QStringList&)>& change);

    std::unique_ptr<QSettings> settings_;
};

} // namespace platform
