/*
 * Exercises ChartModel, which takes one set() call per property and keeps values by set and point.
 * It also covers the helpers that scale an axis, cut pie slices, write pie shares and caption
 * points. Values given through DataValue land at the current set and point, and with AutoAdvance
 * each value moves that cursor on. ClearArrays codes empty chosen arrays. The last test replays
 * scripts from chart_scripts into a model step by step before reading captions.
 */
#include "core/stats/chart_model.h"
#include "core/stats/chart_scripts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::ChartModel;
using core::ChartProperty;

// Feeds values one call at a time, as a script would, so the cursor can move between them.
void Values(ChartModel& chart, std::initializer_list<double> values) {
    for (double v : values)
        chart.set(ChartProperty::DataValue, v);
}

TEST(ChartModel, AutoAdvanceRunsOnIntoTheNextSetAfterTheLastPoint) {
    ChartModel chart;
    chart.set(ChartProperty::SetCount, 2);
    chart.set(ChartProperty::AutoAdvance, 1);
    chart.set(ChartProperty::PointCount, 3);
    Values(chart, {1, 2, 3});
    // After the third of three points, the cursor wraps to point 1 and moves on to set 2.
    EXPECT_EQ(chart.currentPoint(), 1);
    EXPECT_EQ(chart.currentSet(), 2);
    Values(chart, {4, 5, 6});
    EXPECT_EQ(chart.values(1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(chart.values(2), (std::vector<double>{4, 5, 6}));
    // Past the last set the values start over at the first.
    EXPECT_EQ(chart.currentSet(), 1);
    EXPECT_EQ(chart.currentPoint(), 1);
}

TEST(ChartModel, WithoutAutoAdvanceEachValueReplacesTheCurrentPoint) {
    ChartModel chart;
    chart.set(ChartProperty::PointCount, 3);
    // Without AutoAdvance the cursor stays on point 2, so 8 overwrites 7, and points 1 and 3 keep
    // their zero.
    chart.set(ChartProperty::CurrentPoint, 2);
    Values(chart, {7, 8});
    EXPECT_EQ(chart.values(1), (std::vector<double>{0, 8, 0}));
}

TEST(ChartModel, APointWithoutAValueMovesOnLikeAValue) {
    ChartModel chart;
    chart.set(ChartProperty::SetCount, 2);
    chart.set(ChartProperty::AutoAdvance, 1);
    chart.set(ChartProperty::PointCount, 3);
    Values(chart, {1});
    // NoValue takes a place like a value and moves the cursor, but records a gap. Set 1 gets 1, a
    // gap and 3, then set 2 gets 4 and a gap.
    chart.set(ChartProperty::NoValue, 0);
    Values(chart, {3, 4});
    chart.set(ChartProperty::NoValue, 0);
    EXPECT_EQ(chart.values(1), (std::vector<double>{1, 0, 3}));
    EXPECT_EQ(chart.values(2), (std::vector<double>{4, 0, 0}));
    // hasValue takes the set, then the point. Only recorded gaps read false, so point 3 of set 2
    // and set 3, beyond the set count of 2, both read true.
    EXPECT_TRUE(chart.hasValue(1, 1));
    EXPECT_FALSE(chart.hasValue(1, 2));
    EXPECT_FALSE(chart.hasValue(2, 2));
    // Points never given are 0 as before, and a value given later fills the gap.
    EXPECT_TRUE(chart.hasValue(2, 3));
    EXPECT_TRUE(chart.hasValue(3, 1));
    chart.set(ChartProperty::CurrentSet, 1);
    chart.set(ChartProperty::CurrentPoint, 2);
    Values(chart, {2});
    EXPECT_TRUE(chart.hasValue(1, 2));
    EXPECT_EQ(chart.value(1, 2), 2);
    // Clearing the values clears the gaps with them.
    chart.set(ChartProperty::ClearArrays, 3);
    // Code 3 clears the gap flags along with the values, so the point count set again starts with
    // no gaps.
    chart.set(ChartProperty::PointCount, 3);
    EXPECT_TRUE(chart.hasValue(2, 2));
}

TEST(ChartModel, ValuesGivenBeforeTheCountAfterAClearAreKeptInOrder) {
    ChartModel chart;
    chart.set(ChartProperty::AutoAdvance, 1);
    chart.set(ChartProperty::PointCount, 4);
    Values(chart, {9, 9, 9, 9});
    // Clearing values also drops the point count to 0. All six values given before the next
    // PointCount are still kept in order.
    chart.set(ChartProperty::ClearArrays, 3);
    EXPECT_EQ(chart.pointCount(), 0);
    Values(chart, {1, 2, 3, 4, 5, 6});
    chart.set(ChartProperty::PointCount, 6);
    EXPECT_EQ(chart.values(1), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(ChartModel, EachClearCodeEmptiesItsOwnArrays) {
    struct Case {
        int code;
        bool values, labels, legends;
    };
    // Codes 3, 4 and 5 each clear one array, 9 clears all three, and 7 clears none. The title and
    // axis minimum survive every code.
    const Case cases[] = {
        {3, true, false, false}, {4, false, true, false},  {5, false, false, true},
        {9, true, true, true},   {7, false, false, false},
    };
    for (const Case& c : cases) {
        ChartModel chart;
        chart.set(ChartProperty::ChartTitle, "Kept");
        chart.set(ChartProperty::AxisMinimum, 20);
        chart.set(ChartProperty::PointCount, 1);
        chart.set(ChartProperty::DataValue, 5);
        chart.set(ChartProperty::PointLabel, " 1");
        chart.set(ChartProperty::LegendText, "Pars");
        chart.set(ChartProperty::ClearArrays, c.code);
        EXPECT_EQ(chart.value(1, 1) == 0, c.values) << c.code;
        EXPECT_EQ(chart.label(1).empty(), c.labels) << c.code;
        EXPECT_EQ(chart.legend(1).empty(), c.legends) << c.code;
        EXPECT_EQ(chart.title(), "Kept") << c.code;
        EXPECT_EQ(chart.axisMinimum(), 20) << c.code;
    }
}

TEST(ChartModel, NumbersAndTextsConvertAndWildValuesAreHeldInRange) {
    ChartModel chart;
    // A string is parsed as a number, and a number given as a label is written as text without
    // decimals.
    chart.set(ChartProperty::PointCount, std::string("12"));
    EXPECT_EQ(chart.pointCount(), 12);
    chart.set(ChartProperty::PointLabel, 5.0);
    EXPECT_EQ(chart.label(1), "5");
    // Out-of-range input is held in range: the count stops at MaxPoints, a negative point becomes
    // 1, a set count of 0 becomes 1, and NaN is stored as 0.
    chart.set(ChartProperty::PointCount, 1e12);
    EXPECT_EQ(chart.pointCount(), ChartModel::MaxPoints);
    chart.set(ChartProperty::CurrentPoint, -4);
    EXPECT_EQ(chart.currentPoint(), 1);
    chart.set(ChartProperty::SetCount, 0);
    EXPECT_EQ(chart.setCount(), 1);
    chart.set(ChartProperty::DataValue, NAN);
    EXPECT_EQ(chart.value(1, 1), 0);
    chart.set(ChartProperty::DataValue, 1e300);
    // Even a value of 1e300 must give a finite axis with fewer than 20 steps.
    core::ChartAxis axis = core::ScaleChartAxis(chart.value(1, 1), chart.value(1, 1), {}, {});
    EXPECT_TRUE(std::isfinite(axis.high) && (axis.high - axis.low) / axis.step < 20);
    chart.set(ChartProperty::ChartType, 5); // no such type: the chart stays as it is
    EXPECT_EQ(chart.type(), core::ChartType::Bar);
    // Type 2 is both a pie and three-dimensional.
    chart.set(ChartProperty::ChartType, 2);
    EXPECT_TRUE(chart.isPie() && chart.isThreeD());
}

TEST(ChartModel, OnlyTheDrawActionsAreReported) {
    ChartModel chart;
    // set reports an action only for DrawAction: 3 draws and 4 copies. Other codes and other
    // properties report None.
    EXPECT_EQ(chart.set(ChartProperty::DrawAction, 3), core::ChartAction::Draw);
    EXPECT_EQ(chart.set(ChartProperty::DrawAction, 4), core::ChartAction::Copy);
    EXPECT_EQ(chart.set(ChartProperty::DrawAction, 0), core::ChartAction::None);
    EXPECT_EQ(chart.set(ChartProperty::ChartTitle, "x"), core::ChartAction::None);
}

TEST(ChartAxis, StartsAtTheMinimumAndEndsAtATickAboveTheValues) {
    struct Case {
        double lowest, highest;
        std::optional<double> minimum, maximum;
        double low, high, step;
    };
    // The axis starts at the minimum, or at zero when the values fall below it. The top reaches a
    // tick at or above the highest value, even past a fixed maximum: 141 against a top of 130
    // widens the step from 10 to 20 and ends at 150. With no values the lowest is infinite and the
    // highest is minus infinity, and the axis falls back to 50..60.
    const Case cases[] = {
        {3.2, 6.3, std::nullopt, std::nullopt, 0, 7, 1},    // hole averages
        {78, 95, 50, std::nullopt, 50, 100, 10},            // 18-hole scores
        {70, 101, 50, 130, 50, 130, 10},                    // the last games' fixed axis
        {82, 141, 50, 130, 50, 150, 20},                    // a score over the fixed top
        {30, 36, 20, std::nullopt, 20, 36, 2},              // putts
        {15, 18, 20, std::nullopt, 0, 20, 5},               // under the minimum: from zero
        {-3, 4, std::nullopt, std::nullopt, -3, 4, 1},      // negative values
        {INFINITY, -INFINITY, 50, std::nullopt, 50, 60, 2}, // no values at all
    };
    for (const Case& c : cases) {
        core::ChartAxis axis = core::ScaleChartAxis(c.lowest, c.highest, c.minimum, c.maximum);
        EXPECT_DOUBLE_EQ(axis.low, c.low) << c.lowest << ".." << c.highest;
        EXPECT_DOUBLE_EQ(axis.high, c.high) << c.lowest << ".." << c.highest;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.lowest << ".." << c.highest;
        // When there are no values, the low check is skipped by comparing the low with itself.
        EXPECT_LE(axis.low, c.lowest == INFINITY ? axis.low : c.lowest);
        EXPECT_GE(axis.high, c.highest);
    }
}

TEST(PieSlices, ShareTheTurnByValueAndSkipEmptyPoints) {
    // Points are numbered from 1, and zero or negative values get no slice. Each span is the value
    // over the positive total of 100, so 50, 30 and 20 give 0.5, 0.3 and 0.2, ending at a full
    // turn.
    std::vector<core::PieSlice> slices = core::PieSlices({50, 0, 30, -5, 20});
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0].point, 1);
    EXPECT_EQ(slices[1].point, 3);
    EXPECT_EQ(slices[2].point, 5);
    EXPECT_DOUBLE_EQ(slices[0].span, 0.5);
    EXPECT_DOUBLE_EQ(slices[1].start, 0.5);
    EXPECT_DOUBLE_EQ(slices[1].span, 0.3);
    EXPECT_DOUBLE_EQ(slices[2].start + slices[2].span, 1.0);
    EXPECT_TRUE(core::PieSlices({0, 0}).empty());
}

} // namespace

TEST(PieShareTexts, EveryShareHasOneDecimal) {
    // Shares are printed with one decimal. A negative value counts as zero, so 1 alone makes
    // 100.0%, and an all-zero list gives empty texts.
    EXPECT_EQ(core::PieShareTexts({28, 70.1, 1.9}),
              (std::vector<std::string>{"28.0%", "70.1%", "1.9%"}));
    EXPECT_EQ(core::PieShareTexts({0, -3, 1}),
              (std::vector<std::string>{"0.0%", "0.0%", "100.0%"}));
    EXPECT_EQ(core::PieShareTexts({0, 0}), (std::vector<std::string>{"", ""}));
}

TEST(PointCaption, APieRedrawnAsBarsKeepsItsCategoryNames) {
    core::CourseState course;
    // Course totals give the hole-score pie something to show. After the 3D bar script replays
    // over it, each point's caption must still equal its legend.
    course.GamesRecorded = 10;
    course.ParsTotal = 90;
    course.BogeysTotal = 60;
    course.BirdiesTotal = 20;
    core::ChartModel chart;
    for (const core::ChartStep& step :
         core::DistributionPieScript(course, core::DistributionPie::HoleScores, true))
        chart.set(step.property, step.value);
    for (const core::ChartStep& step : core::ChartTypeScript(core::ChartType::Bar3D))
        chart.set(step.property, step.value);
    ASSERT_GT(chart.pointCount(), 1);
    for (int k = 1; k <= chart.pointCount(); ++k) {
        ASSERT_FALSE(chart.legend(k).empty()) << k;
        EXPECT_EQ(core::PointCaption(chart, k), chart.legend(k)) << k;
    }

    // On a chart with a point label, the label wins over the legend, and a point with neither
    // falls back to its number.
    core::ChartModel labelled;
    labelled.set(core::ChartProperty::PointCount, 2);
    labelled.set(core::ChartProperty::PointLabel, "Hole 1");
    labelled.set(core::ChartProperty::LegendText, "ignored under a bar");
    EXPECT_EQ(core::PointCaption(labelled, 1), "Hole 1");
    EXPECT_EQ(core::PointCaption(labelled, 2), "2");
}
