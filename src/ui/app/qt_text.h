#pragma once

#include "core/base/number_text.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

// Texts between the core, which holds std::string, and the windows, which hold QString.
namespace ui {

// The line break of every message text.
inline const QString LineBreak = QStringLiteral("\r\n");

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToCore(const QString& text) {
    return text.toStdString();
}

// A path as the core opens it: in the file system's own encoding, so that any name the
// file dialog offers can be opened again.
inline std::string PathForCore(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString PathFromCore(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// What a box's text is as a number, read as every typed number is read.
inline double NumberIn(const QString& text) {
    return core::ReadNumber(ToCore(text));
}

// The same, to the nearest whole number.
inline int WholeNumberIn(const QString& text) {
    return core::RoundToWhole(NumberIn(text));
}

} // namespace ui
