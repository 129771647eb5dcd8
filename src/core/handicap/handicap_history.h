#pragma once

#include "core/handicap/handicap_journal.h"
#include "core/stats/chart_model.h"

#include <optional>
#include <string>
#include <vector>

// The journaled rounds as the history lists them, and the chart of both indexes.
namespace core {

struct HandicapHistoryRow {
    size_t savedPosition = 0; // the round's place in the journal
    std::string date;
    std::string adjustedScore;
    std::string courseRating;
    std::string slopeRating;
    std::string tournament; // "T" or nothing
    std::string whsAdjustedScore;
    std::string slopeDifferential;
    std::string handicapIndex;    // the slope system's, after the round; "NH" before one
    std::string whsDifferential;  // 18 holes; empty for a nine that brings none (yet)
    std::string whsIndex;         // after the round
    std::string holes;            // "9" for a nine-hole round
    std::string pcc;              // the PCC of the day; empty for none
    std::string nineDifferential; // a nine's own differential
    // How a nine came to its 18-hole differential: "estimated", "paired", "waiting",
    // "dropped"; empty for 18 holes.
    std::string whsMark;

    // The figures behind the differential and index texts, for putting rows in order.
    float slopeDifferentialValue = 0;
    std::optional<float> handicapIndexValue;
    int whsDifferentialTenths = 0;
    std::optional<int> whsIndexTenths;
    double nineDifferentialValue = 0; // a nine's, unrounded
};

// The mark of a nine-hole round's 18-hole differential, as history and report show it.
std::string WhsSourceMark(WhsDifferentialSource source);
// A nine's own differential to a tenth.
std::string NineDifferentialText(const WhsRoundResult& result);

// The slope system's differential of each journaled round (by saved position) and the
// index after it, the journal's rounds added to its base in date order, same-day rounds
// in the order saved; no index with fewer than five rounds, nor when the base cannot be
// read.
struct SlopeStep {
    float slopeDifferential = 0;
    std::optional<float> handicapIndex;
};
std::vector<SlopeStep> SlopeStepsInDateOrder(const HandicapJournal& journal);

// Every journaled round, newest first.
std::vector<HandicapHistoryRow> HandicapHistoryRows(const HandicapJournal& journal);

// One point per journaled round, oldest first: the slope-system index (set 1) and the
// WHS index (set 2), each without a point before there is an index. Plus indexes are
// drawn below zero.
ChartScript IndexChartScript(const HandicapJournal& journal);

} // namespace core
