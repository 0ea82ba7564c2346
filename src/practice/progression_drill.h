#pragma once

#include "practice/practice_drill.h"
#include "practice/practice_tables.h"

// "Progressions": a chord progression in one key after another.
//
// Each change is its bass and then its chord, so a progression of four
// changes asks eight buttons, in order. The player goes at their own pace:
// each button's time is counted from the previous button played right (not
// from the home button C), and a button counts as right when it is right the
// first time; a wrong one is told and the same button is asked again. A key
// done, the next comes, one column toward the flats around the circle of
// fifths (C, F, Bb ... F#, B ... G): the same shape in every key. After all
// twelve keys the next progression follows.
class ProgressionDrill final : public PracticeDrill
{
    Q_OBJECT

public:
    static constexpr Practice::Direction KeyDirection = Practice::Direction::TowardFlats;

    ProgressionDrill(AnswerClock& clock, WallClock& wallClock, QObject* parent = nullptr);
    // A session still running when the program ends is kept in the log.
    ~ProgressionDrill() override;

    // The progression a session starts with, chosen while none runs.
    void chooseProgression(Practice::Progression progression);
    Practice::Progression progression() const { return m_progression; }
    int keyColumn() const { return m_keyColumn; }
    // Keys finished in the progression played now.
    int keysDone() const { return m_keysDone; }
    // The button asked now, 0..7, in stepButtons().
    int step() const { return m_step; }
    // The buttons of the progression in the key now, in the order asked:
    // bass, chord, bass, chord...
    QList<int> stepButtons() const;

    QString title() const override;
    QString hintText() const override;
    QList<Practice::Column> columns() const override;

protected:
    void begin() override;
    void end() override;
    void answer(PitchClassSet sound, qint64 at) override;

private:
    void finishKey();
    void showCounts();

    Practice::Progression m_chosen = Practice::Progression::OneFourFiveOne;
    Practice::Progression m_progression = Practice::Progression::OneFourFiveOne;
    int m_keyColumn = Practice::HomeKeyColumn;
    int m_keysDone = 0;
    int m_step = 0;
    QList<Practice::StepState> m_states;
    bool m_fumbled = false;
    bool m_hasPrevious = false;
    qint64 m_previousAt = 0;
    int m_stepsPlayed = 0;
    int m_rightFirst = 0;
};
