/*
 * Holds the built-in trivia questions, the stored trivia record, and the play of one question.
 * Questions come from tab-separated text whose numbers must run 1, 2, 3… in order. The record of
 * last day, last question, points and switch is written and read back field by field in the same
 * order. StartTrivia and SwitchTrivia fill the shared TriviaState from the stored record, or from
 * defaults when there is none. A TriviaSession is built from that state, takes answers until it is
 * done, and finish then advances the state and hands back the record to save.
 */
#include "core/extras/trivia.h"

#include "core/base/atomic_file.h"
#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/base/record_encoding.h"
#include "core/extras/embedded_data.h"

#include <charconv>
#include <variant>

namespace core {
namespace {

const DelimitedTable& TriviaTableFormat() {
    static const DelimitedTable table(
        "number\tquestion\tanswer_a\tanswer_b\tanswer_c\tanswer_d\tcorrect", '\t');
    return table;
}

bool ReadWhole(std::string_view text, int& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// One row; a refusal names the column.
std::variant<TriviaQuestion, FieldError> QuestionFromFields(const std::vector<std::string_view>& f,
                                                            int expectedNumber) {
    // The count is checked first, so that f[6] and the other fields indexed below exist.
    if (std::optional<FieldError> wrongCount = TriviaTableFormat().checkFieldCount(f))
        return *wrongCount;
    TriviaQuestion q;
    // The expected number is one more than the questions already read, so a gap or a repeat stops
    // the table.
    if (!ReadWhole(f[0], q.number) || q.number != expectedNumber)
        return FieldError{1, "question " + std::to_string(expectedNumber) + " expected"};
    if (!ReadWhole(f[6], q.correct) || q.correct < 1 || q.correct > 4)
        return FieldError{7, "the right answer must be 1 to 4"};
    q.question = std::string(f[1]);
    if (q.question.empty())
        return FieldError{2, "the question is empty"};
    for (int k = 0; k < 4; ++k) {
        q.answers[k] = std::string(f[2 + k]);
        if (q.answers[k].empty())
            return FieldError{3 + k, "an answer is empty"};
    }
    return q;
}

} // namespace

TriviaTable ParseTriviaTable(std::string_view text) {
    TriviaTable table;
    const DelimitedTable& format = TriviaTableFormat();
    auto read = format.read(text);
    if (const TableError* error = std::get_if<TableError>(&read)) {
        table.error = format.errorText("", *error);
        return table;
    }
    // The first bad row stops reading, but the questions before it are kept, and the problem is
    // left in table.error.
    for (const TableRow& row : std::get<std::vector<TableRow>>(read)) {
        auto question =
            QuestionFromFields(row.fields, static_cast<int>(table.questions.size()) + 1);
        if (const FieldError* error = std::get_if<FieldError>(&question)) {
            table.error = format.errorText("", {row.line, *error});
            return table;
        }
        table.questions.push_back(std::move(std::get<TriviaQuestion>(question)));
    }
    return table;
}

const std::vector<TriviaQuestion>& TriviaQuestions() {
    // Only the questions are kept here; any reading error is dropped.
    static const std::vector<TriviaQuestion> questions =
        ParseTriviaTable(data::TriviaTsv()).questions;
    return questions;
}

std::string TriviaRecordText(const TriviaRecord& record) {
    RecordWriter w;
    // ReadTriviaRecord reads these four fields back in this same order.
    w.date(record.lastDay)
        .number(record.lastQuestion)
        .number(record.points)
        .number(record.enabled)
        .endLine();
    return w.content();
}

FileResult ReadTriviaRecord(std::string_view content, const std::string& fileName,
                            TriviaRecord& record) {
    RecordReader r(content, fileName);
    // The fields are read into a copy, and the caller's record changes only when all four were
    // read without failure.
    TriviaRecord read;
    read.lastDay = r.date("day of the last question");
    read.lastQuestion = r.number("last question");
    read.points = r.number("points");
    read.enabled = r.integer("trivia switch");
    if (r.failed())
        return FileResult::failure(r.error());
    record = read;
    return FileResult::success();
}

FileResult LoadTriviaFile(const std::string& path, TriviaRecord& record) {
    std::string content;
    if (FileResult read = ReadWholeFile(path, content); !read)
        return read;
    return ReadTriviaRecord(content, path, record);
}

FileResult SaveTriviaFile(const std::string& path, const TriviaRecord& record) {
    return WriteFileAtomically(path, TriviaRecordText(record));
}

TriviaStartUp StartTrivia(const std::optional<TriviaRecord>& stored, double today,
                          TriviaState& state) {
    TriviaStartUp result;
    // With no record, the last day is taken as yesterday, so a first start always asks today.
    double lastDay = today - 1;
    if (stored) {
        lastDay = stored->lastDay.dayNumber;
        state.LastTriviaQuestion = stored->lastQuestion;
        state.TriviaPoints = stored->points;
        state.TriviaEnabled = stored->enabled;
    } else {
        // A first start asks question 1 today.
        result.create = TriviaRecord{{lastDay, false}, 0, 0, 1};
        state.LastTriviaQuestion = 0;
        state.TriviaPoints = 0;
        state.TriviaEnabled = 1;
    }
    result.checked = state.TriviaEnabled == 1;
    // A stored last day of 100 with today as 101 asks; a question already asked today does not ask
    // again.
    result.askToday = state.TriviaEnabled == 1 && lastDay < today;
    return result;
}

TriviaRecord SwitchTrivia(const std::optional<TriviaRecord>& stored, bool nowChecked, double today,
                          TriviaState& state) {
    const int enabled = nowChecked ? 1 : 0;
    // With a record, the state is reloaded from it and only the switch changes in the record
    // returned. Without one, a switched-off record starts from zero, while a switched-on one keeps
    // the current state.
    if (stored) {
        state.LastTriviaQuestion = stored->lastQuestion;
        state.TriviaPoints = stored->points;
        state.TriviaEnabled = stored->enabled;
        return {stored->lastDay, stored->lastQuestion, stored->points, enabled};
    }
    if (!nowChecked)
        return {{today, true}, 0, 0, 0};
    return {{today, true}, state.LastTriviaQuestion, state.TriviaPoints, 1};
}

std::string TriviaSwitchCaption(bool checked) {
    return checked ? "Trivia Enabled" : "Trivia Disabled";
}

std::string TriviaPercentText(double points, double maximum) {
    // The percentage goes through its one-decimal text and is read back, so 12 points of 20 shows
    // as 60.0.
    return SignedText(ReadNumber(FormatNumber(points / maximum * 100, "##0.0")));
}

TriviaSession::TriviaSession(const std::vector<TriviaQuestion>& table, const TriviaState& state) {
    const double last = state.LastTriviaQuestion;
    const double next = last + 1;
    // A number below the series starts it again; one far beyond it only has to stay beyond.
    if (next < 1)
        questionNumber_ = 1;
    else if (next > TriviaQuestionCount)
        questionNumber_ = next > 1e6 ? 1000000 : RoundToWhole(next);
    else
        questionNumber_ = RoundToWhole(next);

    // Before this question is answered the percentage is over the questions already asked, at 5
    // points each; with none asked, 5 stands in for the maximum, so the division is never by zero.
    // With the last question at 3, it is over 15 now and over 20 once question 4 is done.
    const double runningMaximum = last == 0 ? 5 : 5 * last;
    maxPointsSoFar_ = 5.0 * questionNumber_;
    prompt_ = "For 5 Points";
    pointsText_ = SignedText(state.TriviaPoints);
    percentText_ = TriviaPercentText(state.TriviaPoints, runningMaximum);

    // Past the end of the series or of the table the session is complete, and it returns before a
    // question is chosen, so the text accessors give empty strings.
    if (questionNumber_ > TriviaQuestionCount || questionNumber_ > static_cast<int>(table.size())) {
        complete_ = true;
        done_ = true;
        return;
    }
    question_ = &table[questionNumber_ - 1];
}

std::string TriviaSession::questionText() const {
    return question_ ? question_->question : std::string();
}

std::string TriviaSession::answerText(int k) const {
    // A wrong answer's text is blanked, while the button of any answer picked is hidden.
    if (!question_ || k < 1 || k > 4 || blanked_[k - 1])
        return {};
    return question_->answers[k - 1];
}

bool TriviaSession::answerButtonVisible(int k) const {
    return k >= 1 && k <= 4 && !hidden_[k - 1];
}

std::string TriviaSession::questionNumberText() const {
    return SignedText(questionNumber_);
}

TriviaSession::Answer TriviaSession::answer(int k, TriviaState& state) {
    if (done_ || !question_ || k < 1 || k > 4)
        return Answer::Refused;
    Answer result = Answer::Incorrect;
    const bool right = k == question_->correct;
    // After three wrong picks, the fourth click ends the question with no points, whichever answer
    // it is.
    if (attempt_ == 4) {
        result = Answer::Gimmie;
        done_ = true;
        blanked_[k - 1] = true;
    } else if (right) {
        // Indexed by attempt: 5 points on the first try, 3 on the second, 1 on the third.
        static constexpr int Points[] = {0, 5, 3, 1};
        prompt_ = "Correct!";
        state.TriviaPoints += Points[attempt_];
        done_ = true;
        result = Answer::Correct;
    } else {
        static constexpr const char* Feedback[] = {"", "Incorrect!  Try again for 3 points.",
                                                   "Incorrect!  Try again for 1 point.",
                                                   "Incorrect!  Better luck next time."};
        prompt_ = Feedback[attempt_];
        ++attempt_;
        blanked_[k - 1] = true;
    }
    hidden_[k - 1] = true;
    // The points and percentage texts change only once the question is over.
    if (done_) {
        pointsText_ = SignedText(state.TriviaPoints);
        percentText_ = TriviaPercentText(state.TriviaPoints, maxPointsSoFar_);
    }
    return result;
}

TriviaSession::Finish TriviaSession::finish(TriviaState& state, double today) {
    Finish result;
    // The question counts as passed whether or not it was answered, but a record is returned only
    // when it was done.
    state.LastTriviaQuestion += 1;
    attempt_ = 1;
    // With the count reached, for example the last question of the series, LastTriviaQuestion goes
    // back to 0, so the next session asks question 1.
    if (state.LastTriviaQuestion >= TriviaQuestionCount) {
        // The next question is number 1 again; the points stay.
        result.seriesEnded = true;
        state.LastTriviaQuestion = 0;
    }
    if (done_)
        result.record = TriviaRecord{
            {today, false}, state.LastTriviaQuestion, state.TriviaPoints, state.TriviaEnabled};
    return result;
}

// Clears the points, switches trivia on, and returns the zeroed record for the caller to save.
TriviaRecord TriviaSession::startOver(TriviaState& state, double today) {
    state.LastTriviaQuestion = 0;
    state.TriviaEnabled = 1;
    state.TriviaPoints = 0;
    attempt_ = 1;
    return {{today, false}, 0, 0, 1};
}

} // namespace core
