#pragma once

#include "practice/practice_log.h"

#include <QList>
#include <QString>

// The practice log summed up for Progress: per drill, per item (pattern or
// progression) and per key, how often and how well it was played.
namespace PracticeFigures {

struct Timing {
    int count = 0;
    double meanMs = 0;
    double spreadMs = 0;  // standard deviation; 0 below two times
};

// The figures of one item in one key, over every session.
struct Row {
    QString drill;  // PracticeLog::PatternsDrill or ProgressionsDrill
    QString item;   // as stored: "oom-pah", "I-IV-V7-I"
    QString key;    // "C", "Gm"
    int sessions = 0;
    int steps = 0;
    int right = 0;
    int full = 0;
    Timing timing;

    // Share of the steps played right: for Patterns the right button within
    // 120 ms of the beat, for Progressions right the first time.
    double accuracy() const { return steps > 0 ? double(right) / steps : 0.0; }
    // Patterns: share of the beats within 50 ms.
    double onTheBeat() const { return steps > 0 ? double(full) / steps : 0.0; }
};

Timing timingOf(const QList<int>& timesMs);

// The rows of every item and key played, the Patterns drill first, items in
// table order, keys around the circle from C toward the flats, the major
// keys before the minor ones.
QList<Row> summarise(const QList<PracticeLog::Session>& sessions);

} // namespace PracticeFigures
