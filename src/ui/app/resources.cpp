/*
 * Loads the program's pictures and icons from the resources compiled into it, which InitResources
 * registers under ":/"; Picture and ProgramIcon find nothing there before it has run.
 */
#include "ui/app/resources.h"

#include <QImageReader>
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is called from this global function.
static void InitAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace ui {
void InitResources() {
    InitAssets();
}

QPixmap Picture(const QString& name) {
    QImageReader reader(":/pictures/" + name + ".png", "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/tarnwick-%1.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace ui
