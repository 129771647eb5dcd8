#pragma once

#include <QValidator>

namespace ui {

// Holds a box to a playing conditions calculation, -1.0 to +3.0 in tenths.
class PccValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace ui
