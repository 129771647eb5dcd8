/*
 * Holds a chart as numbered settings applied one at a time, and works out its axis and pie
 * geometry. set() converts each value to the kind its setting needs and clamps counts and indexes
 * into range. Values go through put(), which stores them at the current set and point and may move
 * those on. Reads are 1-based and treat anything outside the stored vectors as zero or empty, so
 * readers never index past them. ScaleChartAxis, PieSlices and PieShareTexts work on plain values,
 * such as those values() returns.
 */
#include "core/stats/chart_model.h"

#include "core/base/number_text.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// Far beyond any golf figure, and small enough that the axis arithmetic stays finite.
constexpr double LargestValue = 1e12;

// Text is parsed with ReadNumber. NaN and infinity become 0, and other values are clamped to
// ±1e12, so the axis arithmetic stays finite.
double NumberOf(const ChartSetting& value) {
    double number = 0;
    if (const double* given = std::get_if<double>(&value))
        number = *given;
    else
        number = ReadNumber(std::get<std::string>(value));
    return std::isfinite(number) ? std::clamp(number, -LargestValue, LargestValue) : 0.0;
}

// A number given where text is wanted becomes its PlainText form.
std::string TextOf(const ChartSetting& value) {
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return PlainText(std::get<double>(value));
}

// Counts and indexes: clamped before rounding, so that a wild value cannot overflow.
int WholeSetting(const ChartSetting& value, int lowest, int highest) {
    // For example, 1e9 given as CurrentPoint becomes MaxPoints (1000) before rounding.
    double number = std::clamp(NumberOf(value), double(lowest), double(highest));
    return RoundToWhole(number);
}

// The point is 1-based. The texts grow with empty strings up to it, so a label for point 5 given
// first leaves points 1–4 empty.
void PutAt(std::vector<std::string>& texts, int point, std::string text) {
    if (int(texts.size()) < point)
        texts.resize(point);
    texts[point - 1] = std::move(text);
}

// A point outside 1 to texts.size() reads as empty.
std::string TextAt(const std::vector<std::string>& texts, int point) {
    return point >= 1 && point <= int(texts.size()) ? texts[point - 1] : std::string();
}

// 1, 2 or 5 times a power of ten, the first at or above raw.
double NiceStep(double raw) {
    // Zero, negative, NaN and infinite input all give a step of 1.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // For example, raw 37 has magnitude 10 and fraction 3.7, giving 50. Raw 0.3 has magnitude 0.1
    // and fraction 3, giving 0.5.
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double fraction = raw / magnitude;
    double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * magnitude;
}

} // namespace

ChartAction ChartModel::set(ChartProperty property, const ChartSetting& value) {
    switch (property) {
    case ChartProperty::AutoAdvance:
        // Any nonzero value turns advancing on, including text that reads as nonzero.
        autoAdvance_ = NumberOf(value) != 0;
        break;
    case ChartProperty::BottomTitle:
        bottomTitle_ = TextOf(value);
        break;
    case ChartProperty::ClearArrays:
        // Codes that are not a ChartClear value change nothing.
        clear(WholeSetting(value, 0, 100));
        break;
    case ChartProperty::DrawAction: {
        // Only the Draw and Copy codes are returned; any other code falls through to None. An
        // action leaves the model unchanged.
        int code = WholeSetting(value, 0, 100);
        if (code == int(ChartAction::Draw))
            return ChartAction::Draw;
        if (code == int(ChartAction::Copy))
            return ChartAction::Copy;
        break;
    }
    case ChartProperty::DataValue:
        put(NumberOf(value));
        break;
    case ChartProperty::NoValue:
        put(std::nullopt);
        break;
    case ChartProperty::ChartTitle:
        title_ = TextOf(value);
        break;
    case ChartProperty::ChartType: {
        int code = WholeSetting(value, 0, 100);
        // An unknown type code, for example 5, keeps the previous type.
        for (ChartType known :
             {ChartType::Pie, ChartType::Pie3D, ChartType::Bar, ChartType::Bar3D, ChartType::Line})
            if (code == int(known))
                type_ = known;
        break;
    }
    case ChartProperty::PointLabel:
        PutAt(labels_, currentPoint_, TextOf(value));
        break;
    case ChartProperty::LegendText:
        PutAt(legends_, currentPoint_, TextOf(value));
        break;
    case ChartProperty::PointCount:
        // The point count may be 0, but the set count and the current indexes stay at 1 or more.
        // PutAt and put rely on that.
        pointCount_ = WholeSetting(value, 0, MaxPoints);
        break;
    case ChartProperty::SetCount:
        setCount_ = WholeSetting(value, 1, MaxSets);
        break;
    case ChartProperty::CurrentPoint:
        currentPoint_ = WholeSetting(value, 1, MaxPoints);
        break;
    case ChartProperty::CurrentSet:
        currentSet_ = WholeSetting(value, 1, MaxSets);
        break;
    case ChartProperty::AxisMinimum:
        // Once given, the minimum stays; no setting clears it back to none.
        axisMinimum_ = NumberOf(value);
        break;
    }
    return ChartAction::None;
}

void ChartModel::put(std::optional<double> value) {
    // New point slots are filled with 0.0, not none. A skipped point therefore reads as a given
    // zero, and hasValue is true for it.
    if (int(values_.size()) < currentSet_)
        values_.resize(currentSet_);
    std::vector<std::optional<double>>& set = values_[currentSet_ - 1];
    if (int(set.size()) < currentPoint_)
        set.resize(currentPoint_, 0.0);
    set[currentPoint_ - 1] = value;
    // For example, with 3 points and 2 sets, the value after point 3 of set 1 goes to point 1 of
    // set 2, and after set 2 it returns to set 1. With no point count, the point rises to
    // MaxPoints and then stays there, so later values overwrite that point.
    if (autoAdvance_) {
        // Past the last point the next value starts the next set.
        if (pointCount_ > 0 && currentPoint_ >= pointCount_) {
            currentPoint_ = 1;
            currentSet_ = currentSet_ >= setCount_ ? 1 : currentSet_ + 1;
        } else if (currentPoint_ < MaxPoints) {
            ++currentPoint_;
        }
    }
}

void ChartModel::clear(int code) {
    // Values, Labels, Legends and Everything are the only codes that act.
    bool everything = code == int(ChartClear::Everything);
    if (everything || code == int(ChartClear::Values)) {
        // No points until the count is given again: values given before it are kept
        // in order rather than wrapped round an old count.
        values_.clear();
        pointCount_ = 0;
        currentPoint_ = 1;
        currentSet_ = 1;
    }
    if (everything || code == int(ChartClear::Labels))
        labels_.clear();
    if (everything || code == int(ChartClear::Legends))
        legends_.clear();
}

double ChartModel::value(int set, int point) const {
    if (set < 1 || set > int(values_.size()))
        return 0;
    const std::vector<std::optional<double>>& values = values_[set - 1];
    return point >= 1 && point <= int(values.size()) ? values[point - 1].value_or(0) : 0;
}

// Out-of-range points count as having a value. Only a slot explicitly given NoValue returns false.
bool ChartModel::hasValue(int set, int point) const {
    if (set < 1 || set > int(values_.size()))
        return true;
    const std::vector<std::optional<double>>& values = values_[set - 1];
    return point < 1 || point > int(values.size()) || values[point - 1].has_value();
}

// The result always has pointCount_ entries, however many values are actually stored.
std::vector<double> ChartModel::values(int set) const {
    std::vector<double> result;
    result.reserve(pointCount_);
    for (int point = 1; point <= pointCount_; ++point)
        result.push_back(value(set, point));
    return result;
}

std::string ChartModel::label(int point) const {
    return TextAt(labels_, point);
}

std::string ChartModel::legend(int point) const {
    return TextAt(legends_, point);
}

std::vector<std::string> ChartModel::labels() const {
    std::vector<std::string> result;
    for (int point = 1; point <= pointCount_; ++point)
        result.push_back(label(point));
    return result;
}

std::vector<std::string> ChartModel::legends() const {
    std::vector<std::string> result;
    for (int point = 1; point <= pointCount_; ++point)
        result.push_back(legend(point));
    return result;
}

ChartAxis ScaleChartAxis(double lowest, double highest, std::optional<double> minimum,
                         std::optional<double> maximum) {
    // Non-finite or reversed input collapses to a single value at the minimum, or at 0 without
    // one.
    if (!std::isfinite(lowest) || !std::isfinite(highest) || lowest > highest)
        lowest = highest = minimum.value_or(0);
    ChartAxis axis;
    axis.low = minimum.value_or(0);
    // Values under the minimum would vanish under the axis: start it at zero instead
    // (or below a negative value).
    if (lowest < axis.low)
        axis.low = std::min(0.0, lowest);
    double top = highest;
    if (maximum && *maximum > top)
        top = *maximum;
    // A flat range gets a span of 10 above the low end.
    if (!(top > axis.low))
        top = axis.low + 10;
    // For example, with lowest 72, highest 95, minimum 50 and no maximum, the raw step is 45/8 =
    // 5.625, which gives a step of 10. The ticks are ceil(45/10) = 5, so high is 100.
    axis.step = NiceStep((top - axis.low) / 8);
    // With a negative low, the low end drops to a step multiple. For example, lowest −7 and
    // highest 20 with minimum 0 give low −7 and step 5, then floor(−7/5)·5 = −10.
    if (axis.low < 0 && lowest < 0)
        axis.low = std::floor(lowest / axis.step) * axis.step;
    // The maximum is used exactly only when it covers the highest value and lies above low.
    // Otherwise the top rounds up to a whole tick.
    if (maximum && highest <= *maximum && *maximum > axis.low) {
        axis.high = *maximum;
    } else {
        double ticks = std::ceil((top - axis.low) / axis.step);
        axis.high = axis.low + std::max(1.0, ticks) * axis.step;
    }
    return axis;
}

// For example, the values {3, 0, 1} give a total of 4. Point 1 starts at 0 with span 0.75; point 3
// starts at 0.75 with span 0.25.
std::vector<PieSlice> PieSlices(const std::vector<double>& values) {
    double total = 0;
    for (double v : values)
        if (v > 0)
            total += v;
    std::vector<PieSlice> slices;
    if (!(total > 0))
        return slices;
    double start = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0))
            continue;
        double span = values[i] / total;
        slices.push_back({int(i) + 1, start, span});
        start += span;
    }
    return slices;
}

std::vector<std::string> PieShareTexts(const std::vector<double>& values) {
    double total = 0;
    for (double v : values)
        if (v > 0)
            total += v;
    // There is one text per value. A non-positive value shows as "0.0%" once the total is
    // positive.
    std::vector<std::string> texts(values.size());
    if (!(total > 0))
        return texts;
    for (size_t i = 0; i < values.size(); ++i)
        texts[i] = FormatNumber(std::max(0.0, values[i]) / total * 100, "#0.0\\%");
    return texts;
}

std::string PointCaption(const ChartModel& chart, int point) {
    if (std::string label = chart.label(point); !label.empty())
        return label;
    if (std::string legend = chart.legend(point); !legend.empty())
        return legend;
    return std::to_string(point);
}

bool ChartHasData(const ChartModel& chart) {
    return chart.pointCount() > 0;
}

} // namespace core
