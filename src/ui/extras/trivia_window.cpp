/*
 * Shows one trivia question with four answer buttons, the score lines and a status line, all read
 * from a core::TriviaSession built from the question list and the shared trivia state. The
 * constructor places every label and button, then showSession copies each text from the session
 * into its label. Each answer click asks the session to judge the answer against the shared state
 * and then redraws. OK and Start Over both go through the session, write any record it returns to
 * trivia.dat at the path ResolveTriviaFile gives, and close the dialog.
 */
#include "ui/extras/trivia_window.h"

#include "core/app/twips.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/extras/trivia_file.h"

#include <QLabel>
#include <QPushButton>

namespace ui {

// today_ is read once here, so OK and Start Over use the day the window was opened, not the day
// they are clicked.
TriviaWindow::TriviaWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), session_(core::TriviaQuestions(), context.state.trivia),
      today_(context.platform.clock.today()) {
    setObjectName("Form7");
    setWindowTitle("Golf Trivia Question of the Day");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    UseLightGrey(*this);
    // The size is in twips, the same unit as every position passed to addLabel and addButton
    // below.
    setFixedSize(core::TwipsToPixels(7200), core::TwipsToPixels(5400));

    QLabel* question = addLabel("Label1", "", 240, 180, 6720, 900);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);

    const char* letters[] = {"A", "B", "C", "D"};
    // k runs 1..4 so that answers_[k] matches Command1..Command4 and answers_[0] stays null;
    // buttons sit 600 twips apart, so k = 3 gives top 1200 + 2 * 600 = 2400.
    for (int k = 1; k <= 4; ++k) {
        const int top = 1200 + (k - 1) * 600;
        answers_[k] = addButton(QString("Command%1").arg(k), letters[k - 1], 240, top, 555, 435);
        answers_[k]->setAccessibleName(QString("Answer ") + letters[k - 1]);
        // Answer k's text goes in Label(k+1): A is Label2 and D is Label5, which is where
        // showSession writes answerText(k).
        QLabel* answer = addLabel(QString("Label%1").arg(k + 1), "", 960, top, 6000, 435);
        answer->setWordWrap(true);
        // k is captured by value, so each button reports its own letter rather than the loop's
        // last value.
        connect(answers_[k], &QPushButton::clicked, this, [this, k] { answerClicked(k); });
    }

    QLabel* prompt = addLabel("Label6", "", 240, 3660, 6720, 315);
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setFont(bold);

    // Label11, Label12 and Label13 keep fixed captions; the empty Label7, Label8 and Label9 beside
    // them get their values from showSession.
    addLabel("Label11", "Question #", 240, 4080, 1095, 255);
    addLabel("Label7", "", 1335, 4080, 735, 255);
    addLabel("Label12", "Total Points", 2280, 4080, 1095, 255);
    addLabel("Label8", "", 3375, 4080, 735, 255);
    addLabel("Label13", "% of Maximum", 4320, 4080, 1335, 255);
    addLabel("Label9", "", 5655, 4080, 1095, 255);
    addLabel("Label10", "", 240, 4620, 3000, 315)->setFont(bold);

    connect(addButton("Command5", "Start Over", 3840, 4560, 1455, 435), &QPushButton::clicked, this,
            &TriviaWindow::startOverClicked);
    QPushButton* ok = addButton("Command6", "OK", 5505, 4560, 1455, 435);
    connect(ok, &QPushButton::clicked, this, &TriviaWindow::okClicked);

    // The texts go in before ScaleToFitTexts runs, so it works on the session's real question and
    // answers rather than on empty labels.
    showSession();
    ScaleToFitTexts(*this);
    CenterForm(*this, context_);
    // A series already finished when the window opens is reported at once; the window still opens
    // so Start Over can be used.
    if (session_.seriesComplete()) {
        context_.platform.messages.beep();
        context_.platform.messages.show("You have successfully completed all Trivia Questions."
                                        " Click START OVER if you wish to begin again. ",
                                        "End of Trivia File", platform::MessageIcon::Information);
    }
}

QLabel* TriviaWindow::addLabel(const QString& name, const QString& text, int left, int top,
                               int width, int height) {
    QLabel* label = AddLabel(this, name, text, TwipsRect(left, top, width, height));
    // mid(5) drops "Label", so "Label13" is kept at slot 13; the 14 slots hold Label1..Label13 and
    // slot 0 is unused.
    labels_[name.mid(5).toInt()] = label;
    return label;
}

QPushButton* TriviaWindow::addButton(const QString& name, const QString& caption, int left, int top,
                                     int width, int height) {
    return AddButton(this, name, caption, TwipsRect(left, top, width, height));
}

void TriviaWindow::showSession() {
    labels_[1]->setText(ToQString(session_.questionText()));
    for (int k = 1; k <= 4; ++k) {
        labels_[k + 1]->setText(ToQString(session_.answerText(k)));
        // Buttons the session marks as not visible are hidden, and shown again on a later redraw
        // when the session allows.
        answers_[k]->setVisible(session_.answerButtonVisible(k));
    }
    labels_[6]->setText(ToQString(session_.prompt()));
    labels_[7]->setText(ToQString(session_.questionNumberText()));
    labels_[8]->setText(ToQString(session_.pointsText()));
    labels_[9]->setText(ToQString(session_.percentText()));
    labels_[10]->setText(ToQString(session_.statusText()));
}

void TriviaWindow::answerClicked(int k) {
    platform::MessageBoxes& messages = context_.platform.messages;
    // Refused returns before showSession, so the window is left as it was; Gimmie shows its notice
    // and then redraws like Correct and Incorrect.
    switch (session_.answer(k, context_.state.trivia)) {
    case core::TriviaSession::Answer::Refused:
        messages.beep();
        messages.show("Only one question per day!", "", platform::MessageIcon::None);
        return;
    case core::TriviaSession::Answer::Gimmie:
        messages.show("That's a Gimmie!. No Points", "", platform::MessageIcon::None);
        break;
    case core::TriviaSession::Answer::Correct:
    case core::TriviaSession::Answer::Incorrect:
        break;
    }
    showSession();
}

void TriviaWindow::okClicked() {
    core::TriviaSession::Finish finish = session_.finish(context_.state.trivia, today_);
    // The end-of-series notice comes before the file is written.
    if (finish.seriesEnded) {
        context_.platform.messages.beep();
        context_.platform.messages.show("This was the last question in the series", "",
                                        platform::MessageIcon::None);
    }
    // The file is written only when the session returns a record; a failed write is reported
    // inside WriteTriviaFile, and the window closes either way.
    if (finish.record)
        WriteTriviaFile(context_, ResolveTriviaFile(context_), *finish.record);
    accept();
}

void TriviaWindow::startOverClicked() {
    // startOver always returns a record, so Start Over always writes the file.
    core::TriviaRecord record = session_.startOver(context_.state.trivia, today_);
    WriteTriviaFile(context_, ResolveTriviaFile(context_), record);
    accept();
}

void OpenTriviaWindowModal(AppContext& context, QWidget* owner) {
    // The window lives on the stack: exec blocks until accept or reject and the window is
    // destroyed on return.
    TriviaWindow window(context, owner);
    window.exec();
}

} // namespace ui
