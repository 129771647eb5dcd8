/*
 * Prints core PrintDocuments and images through the toolkit's paged devices. RenderDocument and
 * RenderImage paint onto any device. RenderToPdf wraps either one in a PDF writer sized for the
 * locale's paper. QtPrinter::print and printImage hand a render callback to printWith, which uses
 * the default printer; without one it shows a print dialog when printers exist, and otherwise a
 * Save dialog for a PDF. Each failure beeps and shows a message.
 */
#include "platform/printer.h"

#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <clocale>
#include <cstdint>
#include <functional>
#include <langinfo.h>
#include <string_view>

namespace platform {
namespace {

// Every page keeps this much paper round its print, or the printer's own least margins.
const QMarginsF PageMargins{15, 15, 15, 15}; // millimetres

// Every span uses the system's fixed-pitch font, so all columns of one size are equally wide. A
// size of zero or less means the document's OwnSize.
QFont FontFor(const core::PrintSpan& span) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(span.fontSize > 0 ? span.fontSize : core::PrintDocument::OwnSize);
    font.setBold(span.bold);
    return font;
}

// Set before the painter begins, so that the viewport read afterwards is the area inside these
// margins.
void KeepPageMargins(QPagedPaintDevice& device) {
    device.setPageMargins(PageMargins, QPageLayout::Millimeter);
}

} // namespace

bool RenderDocument(const core::PrintDocument& document, QPagedPaintDevice& device) {
    KeepPageMargins(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Page height in device units. Every line height below is measured on the same device, so the
    // units agree.
    const double pageHeight = painter.viewport().height();
    core::PrintSpan plain;
    // A default span gives the plain font, whose line spacing is the least height any line takes,
    // even an empty one.
    QFontMetricsF plainMetrics(FontFor(plain), &device);
    std::vector<double> heights;
    for (const core::PrintLine& line : document.lines()) {
        double lineHeight = plainMetrics.lineSpacing();
        // A line is as tall as the largest line spacing among its spans.
        for (const core::PrintSpan& span : line.spans)
            lineHeight = std::max(lineHeight, QFontMetricsF(FontFor(span), &device).lineSpacing());
        heights.push_back(lineHeight);
    }
    // The core splits the lines into pages. The first entry is the device's first page, so only
    // the later entries call newPage.
    const std::vector<std::size_t> pageStarts = core::PageStarts(document, heights, pageHeight);
    std::size_t nextPage = 1;
    double y = 0;
    for (std::size_t i = 0; i < document.lines().size(); ++i) {
        const core::PrintLine& line = document.lines()[i];
        if (nextPage < pageStarts.size() && pageStarts[nextPage] == i) {
            device.newPage();
            ++nextPage;
            y = 0;
        }
        for (const core::PrintSpan& span : line.spans) {
            QFont font = FontFor(span);
            painter.setFont(font);
            QFontMetricsF metrics(font, &device);
            // A column is a character of the span's own font, as on the old printers.
            const double columnWidth = metrics.horizontalAdvance(QLatin1Char('0'));
            // Columns are 1-based: column 1 is at x 0, and column 11 is ten widths of '0' further
            // right. Drawing is from the baseline, hence the ascent.
            painter.drawText(QPointF((span.column - 1) * columnWidth, y + metrics.ascent()),
                             QString::fromStdString(span.text));
        }
        // Advances by the same heights that PageStarts used, so the breaks fall where the core put
        // them.
        y += heights[i];
    }
    return painter.end();
}

namespace {

// Creates a PDF-writing printer and runs the render callback on it. When no paper is given, the
// locale chooses between Letter and A4.
bool RenderToPdf(const std::function<bool(QPagedPaintDevice&)>& render, const QString& path,
                 const QString& documentName, std::optional<core::PaperSize> paper = std::nullopt) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const bool letter = paper.value_or(LocalePaperSize()) == core::PaperSize::Letter;
    printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    printer.setOutputFileName(path);
    printer.setDocName(documentName);
    printer.setCreator("Tarnwick");
    // A render that reports success but leaves an empty or missing file still counts as a failure.
    return render(printer) && QFileInfo(path).size() > 0;
}

QString NameOf(const core::PrintDocument& document) {
    // An unnamed document takes the program's fixed name.
    return document.name().empty() ? QString("Tarnwick") : QString::fromStdString(document.name());
}

// A file name made of the document's name: no folder separators in it.
QString PdfFileName(const QString& documentName) {
    QString name = documentName;
    // Only '/' is replaced, so "Quiz 1/2" becomes "Quiz 1-2.pdf".
    name.replace('/', '-');
    return name + ".pdf";
}

} // namespace

// Returns Letter or A4. A real locale is answered by the C library's paper setting; otherwise the
// core maps the locale variables.
core::PaperSize LocalePaperSize() {
    // The C library knows the paper of every locale installed; a locale named but not
    // installed falls back on its territory.
    if (const char* locale = std::setlocale(LC_PAPER, ""); locale && *locale) {
        const std::string_view name(locale);
        // The C and POSIX locales have no paper of their own, so they go to the fallback that
        // reads the variables.
        if (name != "C" && name != "POSIX" && !name.starts_with("C.")) {
            // glibc returns this numeric item in place of a pointer, hence the cast. Paper 216 mm
            // wide is Letter, and any other width is taken as A4.
            const auto widthMm = reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH));
            return widthMm == 216 ? core::PaperSize::Letter : core::PaperSize::A4;
        }
    }
    // LC_ALL, LC_PAPER and LANG are passed in that order, and the core picks the name that
    // applies.
    return core::PaperSizeOfLocale(
        core::PaperLocaleName(qEnvironmentVariable("LC_ALL").toStdString(),
                              qEnvironmentVariable("LC_PAPER").toStdString(),
                              qEnvironmentVariable("LANG").toStdString()));
}

bool RenderDocumentToPdf(const core::PrintDocument& document, const QString& path,
                         std::optional<core::PaperSize> paper) {
    return RenderToPdf([&](QPagedPaintDevice& device) { return RenderDocument(document, device); },
                       path, NameOf(document), paper);
}

bool RenderImage(const QImage& image, QPagedPaintDevice& device) {
    // A null image reports failure before any page is begun.
    if (image.isNull())
        return false;
    KeepPageMargins(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QRect page = painter.viewport();
    // Example: a 400x300 image on a 2000x2800 viewport scales to 2000x1500, keeping its shape.
    QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centred across the page and placed against its top.
    painter.drawImage(QRect(QPoint((page.width() - size.width()) / 2, 0), size), image);
    return painter.end();
}

bool RenderImageToPdf(const QImage& image, const QString& path, const QString& documentName) {
    return RenderToPdf([&](QPagedPaintDevice& device) { return RenderImage(image, device); }, path,
                       documentName);
}

bool QtPrinter::printWith(const std::function<bool(QPagedPaintDevice&)>& render,
                          const QString& what, const QString& documentName) {
    // Uses the default printer when there is one; failing that, a printer the user chooses;
    // failing that, a PDF file.
    QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        // Printers exist but none of them is the default, so the user picks one.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            return printToChosenPrinter(render, what, documentName);
        return printToPdf(render, what, documentName);
    }
    // The default printer is used directly, without showing a dialog.
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (render(printer))
        return true;
    messages_.beep();
    messages_.show("The " + what + " could not be sent to the printer " +
                       defaultPrinter.printerName() + ".",
                   "Printing failed", MessageIcon::Critical);
    return false;
}

bool QtPrinter::printToChosenPrinter(const std::function<bool(QPagedPaintDevice&)>& render,
                                     const QString& what, const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle("Print - " + documentName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (render(printer))
        return true;
    // The print dialog can send the output to a file; the message then names that file instead of
    // the printer.
    const QString where = printer.outputFileName().isEmpty()
                              ? "sent to the printer " + printer.printerName()
                              : "written to " + printer.outputFileName();
    messages_.beep();
    messages_.show("The " + what + " could not be " + where + ".", "Printing failed",
                   MessageIcon::Critical);
    return false;
}

bool QtPrinter::printToPdf(const std::function<bool(QPagedPaintDevice&)>& render,
                           const QString& what, const QString& documentName) {
    FileDialogRequest request;
    request.title = "No printer installed - save the " + what + " as PDF";
    request.filter = "PDF Files (*.pdf)|*.pdf|";
    request.defaultExtension = "pdf";
    // ForSaving includes OverwritePrompt, so replacing an existing PDF asks first.
    request.flags = DialogFlag::ForSaving;
    request.fileName = PdfFileName(documentName);
    // A cancelled Save dialog returns false without any message.
    std::optional<QString> path = dialogs_.saveFile(request);
    if (!path)
        return false;
    // No paper size is passed here, so the locale decides it.
    if (RenderToPdf(render, *path, documentName))
        return true;
    messages_.beep();
    messages_.show("The " + what + " could not be written to " + *path + ".", "Printing failed",
                   MessageIcon::Critical);
    return false;
}

// The document's own name titles the print job and the dialogs.
bool QtPrinter::print(const core::PrintDocument& document) {
    return printWith([&](QPagedPaintDevice& device) { return RenderDocument(document, device); },
                     "document", NameOf(document));
}

bool QtPrinter::printImage(const QImage& image, const QString& documentName) {
    // An empty name falls back on the program's fixed name, as it does for documents.
    return printWith([&](QPagedPaintDevice& device) { return RenderImage(image, device); }, "chart",
                     documentName.isEmpty() ? QString("Tarnwick") : documentName);
}

} // namespace platform
