/*
 * Runs the Patterns drill. begin resets the session state and starts the beat schedule
 * StartDelayMs ahead. After that, tick, woken by a single-shot timer, closes beats whose window
 * has passed, hands upcoming clicks to the sound output and rearms the timer for whichever is due
 * first. answer marks beats in m_marks, and closeBeats fills unanswered ones with Missed and calls
 * finishBar at each bar's end. finishBar tallies the bar, handles silence, tempo and level, and
 * settles roots ahead; end finishes the bars begun so stop can log them.
 */
#include "practice/pattern_drill.h"

#include "sound/sound_output.h"
#include "keyboard/note_naming.h"

#include <algorithm>
#include <cmath>

using namespace Practice;

PatternDrill::PatternDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent)
    : PracticeDrill(clock, wallClock, parent)
{
    // Single-shot because armTimer restarts it on every tick with the exact wait, never on a fixed
    // period.
    m_beatTimer.setSingleShot(true);
    m_beatTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_beatTimer, &QTimer::timeout, this, &PatternDrill::tick);
    // Fills tempo, points and level before any session so the window has texts to show.
    showStatus();
    setLogText(tr("Start: one bar of clicks, then play in time."));
}

PatternDrill::~PatternDrill()
{
    // Runs while the object is still a PatternDrill, so stop's call to end() reaches this class's
    // end(); stop does nothing when no session runs.
    stop();
}

void PatternDrill::setLateArrivalMs(int milliseconds)
{
    // Clamped to 0..1000 ms; closeBeats and armTimer add it to HalfMarksMs.
    m_lateArrivalMs = qBound(0, milliseconds, 1000);
}

void PatternDrill::choosePattern(Pattern pattern)
{
    // Ignored during a session, since beatsPerBar and the asked buttons both depend on the
    // pattern.
    if (running() || pattern == m_pattern)
        return;
    m_pattern = pattern;
    Q_EMIT changed();
}

void PatternDrill::setTempo(int bpm)
{
    // Out-of-range values are clamped, so 250 becomes 200; an unchanged tempo returns without
    // emitting.
    bpm = qBound(MinTempo, bpm, MaxTempo);
    if (bpm == m_tempo)
        return;
    m_tempo = bpm;
    if (running())
        applyTempo();
    showStatus();
    Q_EMIT changed();
}

void PatternDrill::applyTempo()
{
    // On the first bar whose downbeat is still to be clicked: the tempo
    // changes with a bar, never inside one.
    const int bpb = beatsPerBar();
    // Rounds m_nextClick up to a multiple of bpb. With bpb 3, m_nextClick 7 gives (7+2)/3*3 = 9; 6
    // stays 6 because beat 6's click is not handed over yet.
    const int downbeat = (m_nextClick + bpb - 1) / bpb * bpb;
    m_schedule.changeTempo(downbeat, m_tempo);
}

qint64 PatternDrill::countsOf(double milliseconds) const
{
    // Rounds to the nearest count, whereas BeatSchedule::counts truncates.
    return std::llround(milliseconds * double(clock().frequency()) / 1000.0);
}

int PatternDrill::barOf(int beat) const
{
    // Integer division: with bpb 3, beats 0..2 give bar -1, beat 3 gives bar 0 and beat 7 gives
    // bar 1.
    return beat / beatsPerBar() - 1; // the count-in is bar -1
}

int PatternDrill::shownBar() const
{
    // Before any click, and during the count-in, bar 0 is shown.
    return std::max(0, barOf(m_lastClicked < 0 ? 0 : m_lastClicked));
}

int PatternDrill::rootOfBar(int bar) const
{
    // Negative bars, such as the count-in, and bars not yet settled give -1.
    return bar >= 0 && bar < m_barRoots.size() ? m_barRoots[bar] : -1;
}

int PatternDrill::rootColumn() const
{
    const int root = rootOfBar(shownBar());
    return root >= 0 ? root : HomeKeyColumn;
}

void PatternDrill::begin()
{
    m_level = 1;
    m_points = 0;
    m_cleanInRow = 0;
    m_cleanAtLevel = 0;
    m_silentBars.clear();
    m_answeredSinceBar = false;
    m_marks.clear();
    // Bars 0 and 1 are settled on the home column up front so the next root is known a bar ahead;
    // m_runOnRoot counts these two.
    m_barRoots = {HomeKeyColumn, HomeKeyColumn};
    m_runOnRoot = 2;
    m_nextBarToFinish = 0;
    // The first click, beat 0 of the count-in, comes StartDelayMs from now.
    m_schedule.start(clock().reading() + countsOf(StartDelayMs), clock().frequency(), m_tempo);
    m_nextClick = 0;
    m_firstOpen = beatsPerBar(); // the count-in's beats are not judged
    m_lastClicked = -1;
    PracticeLog::Session& session = sessionToFill();
    session.drill = QString::fromLatin1(PracticeLog::PatternsDrill);
    session.tempoFrom = m_tempo;
    session.tempoTo = m_tempo;
    session.level = m_level;
    setLogText(m_output && m_output->available()
                   ? tr("Listen to one bar of clicks, then play.")
                   : tr("No sound here: the gold box shows the beat."));
    // Ticking at once hands over the first clicks and arms the timer.
    tick();
}

void PatternDrill::end()
{
    // No tick runs after the session ends.
    m_beatTimer.stop();
    // The bars begun count with the beats judged so far.
    const int lastMarked = m_marks.isEmpty() ? -1 : m_marks.lastKey();
    // When the silence rule ended the session, finishBar has already emptied this list, so those
    // bars stay out.
    for (const BarTally& tally : std::as_const(m_silentBars))
        addToSession(tally);
    m_silentBars.clear();
    // Finishes the bars through the last marked beat with whole=false, which skips the silence,
    // tempo and level rules. With no marks, barOf(-1) is -1 and the loop does nothing.
    for (int bar = m_nextBarToFinish; bar <= barOf(lastMarked); ++bar)
        finishBar(bar, false);
    PracticeLog::Session& session = sessionToFill();
    session.tempoTo = m_tempo;
    session.level = m_level;
    showStatus();
}

void PatternDrill::tick()
{
    if (!running())
        return;
    const qint64 now = clock().reading();
    closeBeats(now);
    // closeBeats can reach stopWith through finishBar, and stop clears running().
    if (!running())
        return; // a silent stretch ended the session
    handOverClicks(now);
    armTimer(now);
    showStatus();
    Q_EMIT changed();
}

void PatternDrill::closeBeats(qint64 now)
{
    // A beat closes HalfMarksMs plus the late-arrival allowance after its time: 120 + 100 = 220 ms
    // by default.
    const qint64 wait = countsOf(HalfMarksMs + m_lateArrivalMs);
    // running() is checked on each pass because finishBar may stop the session mid-loop.
    while (running() && m_schedule.timeOf(m_firstOpen) + wait < now) {
        const int beat = m_firstOpen++;
        // An answered beat keeps its mark; an unanswered one becomes Missed with offset 0.
        if (!m_marks.contains(beat))
            m_marks.insert(beat, Mark{StepState::Missed, 0});
        // Closing a bar's last beat finishes it: with bpb 3, beat 5 ends bar 0.
        if ((beat + 1) % beatsPerBar() == 0)
            finishBar(barOf(beat), true);
    }
}

void PatternDrill::handOverClicks(qint64 now)
{
    const double latency = m_output ? m_output->latencyMs() : 0.0;
    // Clicks go out LeadMs plus the output latency before their beat; a late tick hands over
    // several in one pass.
    const qint64 lead = countsOf(LeadMs + latency);
    while (m_schedule.timeOf(m_nextClick) - lead <= now) {
        const int beat = m_nextClick++;
        m_lastClicked = beat;
        // Milliseconds until the beat, negative once it has passed.
        const double left = m_schedule.milliseconds(m_schedule.timeOf(beat) - now);
        // A beat long gone (the machine stalled) gets no click rather than a late one.
        if (m_output && left > -LeadMs / 2.0)
            m_output->click(beat % beatsPerBar() == 0, std::max(0.0, left - latency));
    }
}

void PatternDrill::armTimer(qint64 now)
{
    const double latency = m_output ? m_output->latencyMs() : 0.0;
    const qint64 nextClick = m_schedule.timeOf(m_nextClick) - countsOf(LeadMs + latency);
    // One count past the close time, so closeBeats' strict comparison holds when the timer wakes.
    const qint64 nextClose = m_schedule.timeOf(m_firstOpen) + countsOf(HalfMarksMs + m_lateArrivalMs) + 1;
    const qint64 due = std::min(nextClick, nextClose);
    // Rounded up so the timer never fires early; a past due time gives 0.
    const int ms = std::max(0, int(std::ceil(m_schedule.milliseconds(due - now))));
    m_timerDueAt = now + countsOf(ms);
    m_beatTimer.start(ms);
}

void PatternDrill::answer(PitchClassSet sound, qint64 at)
{
    // Set even for answers rejected below, so any answer keeps the bar from counting as silent.
    m_answeredSinceBar = true;
    const int beat = m_schedule.nearestBeat(at);
    const double offset = m_schedule.milliseconds(at - m_schedule.timeOf(beat));
    const int bpb = beatsPerBar();
    // Answers nearest a count-in beat are not judged.
    if (beat < bpb) {
        setLogText(tr("Wait for the count-in: the pattern starts with the next bar."));
        return;
    }
    // Outside HalfMarksMs of the nearest beat nothing is marked, so the beat can still take a
    // later answer.
    if (std::abs(offset) > HalfMarksMs) {
        setLogText(offset < 0 ? tr("%1 ms early: no marks").arg(std::lround(-offset))
                              : tr("%1 ms late: no marks").arg(std::lround(offset)));
        return;
    }
    if (beat < m_firstOpen || m_marks.contains(beat))
        return; // one answer a beat
    // -1 for a bar whose root is not settled, which leaves the beat unmarked.
    const int root = rootOfBar(barOf(beat));
    if (root < 0)
        return;
    // The position in the bar: with bpb 3, beat 7 gives (7-3)%3 = 1, the second beat.
    const PatternBeat asked = patternBeats(m_pattern, root)[(beat - bpb) % bpb];
    // Any of the asked buttons counts when its pitch-class set equals what sounded, so each
    // alternative is accepted.
    const bool right = std::any_of(asked.buttons.begin(), asked.buttons.end(),
                                   [&](int b) { return ButtonSounds::soundOf(b) == sound; });
    Mark mark{StepState::Missed, int(std::lround(offset))};
    if (!right) {
        QStringList names;
        for (int b : asked.buttons)
            names.append(NoteNaming::shown(ButtonNames[b]));
        setLogText(tr("Beat %1 is %2").arg((beat - bpb) % bpb + 1).arg(names.join(tr(" or "))));
    } else if (std::abs(offset) <= FullMarksMs) {
        mark.state = StepState::Full;
        setLogText(tr("On the beat (%1 ms)").arg(mark.offsetMs > 0 ? QStringLiteral("+%1").arg(mark.offsetMs)
                                                                     : QString::number(mark.offsetMs)));
    } else {
        mark.state = StepState::Half;
        setLogText(offset < 0 ? tr("%1 ms early: half marks").arg(-mark.offsetMs)
                              : tr("%1 ms late: half marks").arg(mark.offsetMs));
    }
    // A wrong button is stored as Missed too, which uses up the beat.
    m_marks.insert(beat, mark);
    showStatus();
}

void PatternDrill::finishBar(int bar, bool whole)
{
    // Bars already finished by closeBeats or end are skipped.
    if (bar < m_nextBarToFinish)
        return;
    m_nextBarToFinish = bar + 1;
    const int bpb = beatsPerBar();
    BarTally tally;
    tally.root = rootOfBar(bar);
    for (int pos = 0; pos < bpb; ++pos) {
        // Bar `bar` starts at beat bpb*(bar+1), past the count-in. An unmarked beat can appear
        // only when end finishes a bar early, and it is not counted as a step.
        const auto mark = m_marks.constFind(bpb * (bar + 1) + pos);
        if (mark == m_marks.cend())
            continue;
        ++tally.steps;
        if (mark->state == StepState::Full || mark->state == StepState::Half) {
            (mark->state == StepState::Full ? tally.full : tally.half) += 1;
            tally.timesMs.append(mark->offsetMs);
        }
    }
    // The bar before this one is off the panel now.
    m_marks.removeIf([&](const auto& it) { return barOf(it.key()) < bar; });
    if (!whole) {
        addToSession(tally);
        return;
    }

    // Silent means no Full or Half marks and no answer of any kind since the last bar finished.
    if (tally.full + tally.half == 0 && !m_answeredSinceBar) {
        m_silentBars.append(tally);
        if (m_silentBars.size() >= SilentBarsToStop) {
            // Cleared before stopWith so that end, run by stop, leaves these bars out of the
            // session.
            m_silentBars.clear();
            stopWith(tr("Stopped: nothing played for %1 bars.").arg(SilentBarsToStop));
            return;
        }
    } else {
        // A played bar adds the held silent bars to the session before itself.
        for (const BarTally& silent : std::as_const(m_silentBars))
            addToSession(silent);
        m_silentBars.clear();
        addToSession(tally);
    }
    m_answeredSinceBar = false;
    // Clean means every beat got full marks.
    if (tally.full == bpb) {
        ++m_cleanAtLevel;
        // Every CleanBarsPerTempoStep clean bars in a row add TempoStep (80 becomes 84), applied
        // from the next bar whose downbeat is not yet clicked; 198 is capped at 200.
        if (++m_cleanInRow >= CleanBarsPerTempoStep) {
            m_cleanInRow = 0;
            if (m_tempo < MaxTempo) {
                m_tempo = std::min(MaxTempo, m_tempo + TempoStep);
                applyTempo();
                setLogText(tr("Two clean bars: tempo %1").arg(m_tempo));
            }
        }
    } else {
        m_cleanInRow = 0;
    }
    // m_cleanAtLevel is not reset by an unclean bar, so the clean bars needed for a level need not
    // be in a row.
    if (m_cleanAtLevel >= CleanBarsPerLevel && m_level < LevelCount) {
        ++m_level;
        m_cleanAtLevel = 0;
        m_runOnRoot = 1; // the next bar, settled already, is the first of four
        sessionToFill().level = m_level;
        setLogText(m_level == 2 ? tr("Level 2: the root moves every four bars, toward the flats")
                                : tr("Level 3: the root moves every four bars, toward the sharps"));
    }
    // Runs after any level change, so newly settled bars follow the new level's rule.
    settleRootAfter(bar);
}

void PatternDrill::addToSession(const BarTally& tally)
{
    // A tally with no steps adds nothing.
    if (tally.steps == 0)
        return;
    PracticeLog::Result& result = sessionToFill().result(patternId(m_pattern), keyName(tally.root));
    result.steps += tally.steps;
    result.right += tally.full + tally.half;
    result.full += tally.full;
    result.timesMs += tally.timesMs;
    // For example, 3 Full and 1 Half give 3*10 + 5 = 35 points.
    m_points += tally.full * FullPoints + tally.half * HalfPoints;
}

void PatternDrill::settleRootAfter(int bar)
{
    // Settled a bar ahead: the player sees the next root coming.
    while (m_barRoots.size() <= bar + 2) {
        const int last = m_barRoots.last();
        // At level 1 the root never changes; from level 2 a new root comes after BarsPerRoot bars
        // on the last one.
        if (m_level >= 2 && m_runOnRoot >= BarsPerRoot) {
            m_barRoots.append(nextKeyColumn(last, m_level == 2 ? Direction::TowardFlats : Direction::TowardSharps));
            m_runOnRoot = 1;
        } else {
            m_barRoots.append(last);
            ++m_runOnRoot;
        }
    }
}

void PatternDrill::showStatus()
{
    setTimeText(QString::number(m_tempo));
    setPointsText(tr("Points: %1").arg(m_points));
    if (!running()) {
        setStatusText(tr("Level %1").arg(m_level));
        return;
    }
    // m_lastClicked stays below bpb until the first pattern beat is clicked.
    if (m_lastClicked < beatsPerBar()) {
        setStatusText(tr("Count-in"));
        return;
    }
    const int bar = shownBar();
    QString status = tr("Level %1 \u00b7 bar %2").arg(m_level).arg(bar + 1);
    const int next = rootOfBar(bar + 1);
    // The next root is named only when it differs from the shown bar's root.
    if (next >= 0 && next != rootOfBar(bar))
        status += tr(" \u00b7 next: %1").arg(NoteNaming::shown(keyName(next)));
    setStatusText(status);
}

QString PatternDrill::title() const
{
    // Follows the root of the shown bar, so the title changes with the bar.
    return tr("%1: %2").arg(NoteNaming::shown(keyName(rootColumn())), patternTitle(m_pattern));
}

QString PatternDrill::hintText() const
{
    const int root = rootColumn();
    switch (m_pattern) {
    case Pattern::OomPah:
        return tr("Bass on 1, chord on 2");
    case Pattern::Waltz:
        return tr("Bass on 1, chord on 2 and 3");
    case Pattern::AlternatingBass:
        return tr("Beat 3: counterbass %1 or the fifth %2")
            .arg(NoteNaming::shown(ButtonNames[buttonAt(BassLayout::Counterbass, root)]),
                 NoteNaming::shown(ButtonNames[buttonAt(BassLayout::Bass, root + 1)]));
    }
    // Reached only for a Pattern value outside the cases above.
    return {};
}

QList<Column> PatternDrill::columns() const
{
    const int bar = shownBar();
    const int bpb = beatsPerBar();
    const QList<PatternBeat> beats = patternBeats(m_pattern, rootColumn());
    QList<Column> columns;
    for (int pos = 0; pos < bpb; ++pos) {
        // The columns show the beats of the shown bar.
        const int beat = bpb * (bar + 1) + pos;
        QStringList names;
        for (int b : beats[pos].buttons)
            names.append(NoteNaming::shown(ButtonNames[b]));
        Step step{names.join(QStringLiteral(" / ")), beats[pos].finger, StepState::Waiting};
        // A mark takes precedence; while running, the last clicked beat without a mark shows Now.
        if (const auto mark = m_marks.constFind(beat); mark != m_marks.cend())
            step.state = mark->state;
        else if (running() && beat == m_lastClicked)
            step.state = StepState::Now;
        columns.append(Column{QString::number(pos + 1), {step}});
    }
    return columns;
}
