/*
 * Maps core's classification of the typed text to Qt validator states, ignoring the cursor
 * position: complete is accepted, incomplete stays intermediate and refused text is rejected.
 */
#include "ui/handicap/pcc_validator.h"

#include "core/handicap/pcc_entry.h"
#include "ui/app/qt_text.h"

namespace ui {

QValidator::State PccValidator::validate(QString& input, int&) const {
    switch (core::ClassifyPccTyping(ToCore(input))) {
    case core::PccTyping::Complete:
        return Acceptable;
    case core::PccTyping::Incomplete:
        return Intermediate;
    case core::PccTyping::Refused:
        break;
    }
    return Invalid;
}

} // namespace ui
