/*
 * Declares the round-correction dialog: it is built from the texts of one round and hands the
 * edited texts back through texts(), with one control per field.
 */
#pragma once

#include "core/handicap/whs_entry.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace ui {

// The boxes of one journaled round, to correct it.
class RoundEditDialog : public QDialog {
    Q_OBJECT
public:
    RoundEditDialog(const core::RoundEditTexts& texts, QWidget* parent = nullptr);
    core::RoundEditTexts texts() const;

private:
    QLineEdit* date_;
    QLineEdit* adjusted_;
    QLineEdit* rating_;
    QLineEdit* slope_;
    QCheckBox* tournament_;
    QLineEdit* gross_;
    QLineEdit* whsAdjusted_;
    QLineEdit* par_;
    QCheckBox* nine_;
    QLineEdit* pcc_;
};

} // namespace ui
