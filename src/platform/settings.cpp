#include "platform/settings.h"

#include "core/app/recent_files.h"

#include <QLockFile>
#include <QSettings>

namespace platform {

namespace {
// A program that died holding the lock leaves it stale; QLockFile takes such a lock over.
constexpr int UpdateLockTimeoutMs = 3000;
} // namespace

Settings::Settings()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            "tarnwick", "tarnwick")) {}

Settings::Settings(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

Settings::~Settings() = default;

QString Settings::folderFor(const QString& kind) const {
    return settings_->value("folders/" + kind).toString();
}

void Settings::setFolderFor(const QString& kind, const QString& folder) {
    settings_->setValue("folders/" + kind, folder);
    settings_->sync();
}

QStringList Settings::recentFiles(const QString& kind) const {
    // Only the files the menus show: a list grown huge by another program costs nothing.
    QStringList files = settings_->value("recent/" + kind).toStringList();
    if (files.size() > static_cast<qsizetype>(core::RecentFileCount))
        files.resize(static_cast<qsizetype>(core::RecentFileCount));
    return files;
}

void Settings::setRecentFiles(const QString& kind, const QStringList& files) {
    settings_->setValue("recent/" + kind, files);
    settings_->sync();
}

void Settings::updateRecentFiles(const QString& kind,
                                 const std::function<QStringList(const QStringList&)>& change) {
    updateList("recent/" + kind, change);
}

QStringList Settings::myCourses() const {
    settings_->sync(); // what another window of the program added meanwhile
    return settings_->value("courses/mine").toStringList();
}

void Settings::updateMyCourses(const std::function<QStringList(const QStringList&)>& change) {
    updateList("courses/mine", change);
}

void Settings::updateList(const QString& key,
                          const std::function<QStringList(const QStringList&)>& change) {
    // Not the settings' own lock, which sync() takes itself and which is not re-entrant.
    QLockFile lock(settings_->fileName() + ".update");
    lock.tryLock(UpdateLockTimeoutMs);
    settings_->sync(); // reads what others wrote since
    const QStringList files = change(settings_->value(key).toStringList());
    if (files.isEmpty())
        settings_->remove(key);
    else
        settings_->setValue(key, files);
    settings_->sync();
}

QString Settings::fileName() const {
    return settings_->fileName();
}

} // namespace platform
