// The program's own message boxes, as the user sees them.
#include "core/handicap/handicap_entry.h"
#include "platform/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

struct Seen {
    QString title;
    QStringList cutLines; // lines of the text that the box broke
};

// Shows a box and records it before answering No (or OK).
Seen Show(const QString& text, const QString& title, platform::MessageButtons buttons) {
    Seen seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QFontMetrics metrics = label->fontMetrics();
        // A line wider than most of the screen has to wrap.
        int screen = box->screen()->availableGeometry().width();
        int room = screen <= 1024 ? screen : std::min(screen - 480, 1000);
        for (const QString& line : text.split(QRegularExpression("\r\n"))) {
            int width = metrics.horizontalAdvance(line);
            if (width > label->contentsRect().width() && width < room - 120)
                seen.cutLines << line;
        }
        box->done(QMessageBox::No);
    });
    platform::QtMessageBoxes().show(text, title, platform::MessageIcon::Question, buttons);
    return seen;
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setFont(QFont()); }

    void anEmptyTitleStaysEmpty() {
        QCoreApplication::setApplicationName("tarnwick");
        Seen seen = Show("Only one question per day!", "", platform::MessageButtons::Ok);
        // A title of blanks only: the window system is not given an empty one, which it
        // would replace with the program's name.
        QVERIFY(!seen.title.isEmpty());
        QVERIFY2(seen.title.trimmed().isEmpty(), qPrintable(seen.title));
        QCOMPARE(Show("x", "Score Query", platform::MessageButtons::Ok).title,
                 QString("Score Query"));
    }

    void longQuestionsKeepEachLineWhole_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("one and a half") << 1.5;
    }

    void longQuestionsKeepEachLineWhole() {
        QFETCH(double, scale);
        QFont font;
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        Seen seen = Show(QString::fromStdString(core::MissingRatingQuestion()),
                         core::MissingRatingTitle, platform::MessageButtons::YesNo);
        QVERIFY2(seen.cutLines.isEmpty(), qPrintable(seen.cutLines.join("\n")));
    }

    // Enter answers a question with its default button: Yes for a question that goes on,
    // No for one whose safe answer is No.
    void enterGivesTheDefaultAnswer() {
        using platform::MessageAnswer;
        using platform::MessageButtons;
        const std::pair<MessageButtons, MessageAnswer> cases[] = {
            {MessageButtons::YesNo, MessageAnswer::Yes},
            {MessageButtons::YesNoDefaultNo, MessageAnswer::No}};
        for (const auto& [buttons, expected] : cases) {
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    QTest::keyClick(box, Qt::Key_Return);
            });
            QCOMPARE(platform::QtMessageBoxes().show("Remove this round?", "Remove Round",
                                                     platform::MessageIcon::Question, buttons),
                     expected);
        }
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
