#include "ui/app/resources.h"

#include <QImageReader>
#include <QtCore/qglobal.h>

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
} // namespace ui
