/*
 * Builds a dialog that starts from the shared handicap state. It keeps the player name and home
 * slope in handicap_ as they are typed, and on Save writes that state, with its rounds cleared, to
 * a new file the user chooses. Only a successful write replaces the shared handicap state and its
 * stamp, shows a confirmation and accepts the window. Cancel rejects and OK accepts, and neither
 * writes anything.
 */
#include "ui/files/new_handicap_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "platform/picture_box.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

} // namespace

NewHandicapWindow::NewHandicapWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), handicap_(context.state.handicap) {
    setObjectName("Form13");
    setWindowTitle("Create a NEW Handicap file");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* frame = new platform::PictureBox(this);
    frame->setObjectName("Picture1");
    name_ = MakeBox(frame, "Text1");
    name_->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    QLabel* slopeCaption = MakeLabel(
        frame, "Label2", "Slope rating of Tee most frequently played by membership of your club.");
    slopeCaption->setWordWrap(true);
    // Two lines at any font.
    slopeCaption->setMinimumWidth(
        slopeCaption->fontMetrics().horizontalAdvance(slopeCaption->text()) / 2 +
        slopeCaption->fontMetrics().averageCharWidth() * 8);
    slope_ = MakeBox(frame, "Text2", 5);
    auto* fields = new QVBoxLayout(frame);
    QLabel* nameCaption = MakeLabel(frame, "Label1", "Your Name:");
    nameCaption->setBuddy(name_);
    slopeCaption->setBuddy(slope_);
    fields->addWidget(nameCaption);
    fields->addWidget(name_, 0, Qt::AlignLeft);
    fields->addWidget(slopeCaption);
    fields->addWidget(slope_, 0, Qt::AlignLeft);

    QPushButton* save = MakeButton(this, "Command1", "Save");
    QPushButton* cancel = MakeButton(this, "Command2", "Cancel");
    QPushButton* ok = MakeButton(this, "Command3", "OK");
    // Enter saves: both boxes are read when the file is written.
    save->setDefault(true);
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {save, cancel, ok})
        commands->addWidget(button);
    commands->addStretch();

    auto* window = new QVBoxLayout(this);
    window->addWidget(frame);
    window->addLayout(commands);
    window->setSizeConstraint(QLayout::SetFixedSize);
    connect(save, &QPushButton::clicked, this, &NewHandicapWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Tab runs name, slope, Save, Cancel, OK.
    setTabOrder(name_, slope_);
    setTabOrder(slope_, save);
    setTabOrder(save, cancel);
    setTabOrder(cancel, ok);

    FilterStorableText(*name_);
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { handicap_.HandicapPlayerName = ToCore(text); });
    connect(slope_, &QLineEdit::textChanged, this,
            [this](const QString& text) { handicap_.HomeSlope = WholeNumberIn(text); });

    CenterForm(*this, context_);
}

void NewHandicapWindow::save() {
    platform::MessageBoxes& messages = context_.platform.messages;
    // Only an empty slope box raises the question. Yes goes on without a slope, and any other
    // answer leaves the window open.
    if (slope_->text().isEmpty()) {
        messages.beep();
        MessageAnswer answer = messages.show(
            "You have not indicated a home slope rating." + LineBreak + LineBreak +
                " You will have to manually use the slope" + LineBreak +
                " index converter found in the HANDICAP MENU" + LineBreak +
                " or the one on the handicapping dialog box" + LineBreak +
                " to obtain a handicap for your home course.",
            "Home course slope rating missing!", MessageIcon::Critical, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
    }

    platform::FileDialogRequest request;
    request.parent = this;
    request.title = "Create a NEW HANDICAP File";
    request.flags = platform::DialogFlag::ForSaving;
    request.defaultExtension = "hcp";
    request.filter = "Handicap files (*.hcp)|*.hcp|";
    std::optional<QString> path = context_.platform.fileDialogs.saveFile(request);
    // A cancelled dialog or an empty path writes nothing.
    if (!path || path->isEmpty())
        return;

    core::HandicapState created = handicap_;
    created.HandicapFileName = PathForCore(*path);
    // When NumberIn reads the slope box as zero, the file gets HomeSlope 0, whatever the keystroke
    // handler stored in handicap_.
    if (NumberIn(slope_->text()) == 0)
        created.HomeSlope = 0;
    // The new file starts with no rounds, whatever rounds the state it was built from held.
    core::ClearHandicapRounds(created);
    // The journal of a file replaced here is another history: it is kept aside.
    core::ChangeResult result = core::WriteNewHandicapFile(created);
    if (!result) {
        messages.beep();
        messages.show("Unable to create the handicap file." + LineBreak + LineBreak +
                          ToQString(result.error),
                      "Handicap File Error", MessageIcon::Critical);
        return;
    }
    // The shared state and its stamp change only here, after the write has succeeded; a failed
    // write leaves them as they were.
    handicap_ = created;
    context_.state.handicap = created;
    context_.state.handicapFileStamp = result.stamp;
    // Set only after a successful write, so it tells whether this window produced a file.
    createdAFile_ = true;
    Confirm(context_, nullptr,
            "Handicap file " + PathFromCore(core::FileNameOf(created.HandicapFileName)) +
                " created.");
    // The handicap window shows the new file at once; it takes input once this modal
    // window has gone.
    accept();
}

} // namespace ui
