#pragma once

#include <QHash>
#include <QString>

#include <cmath>
#include <random>

// A simulated student of the button names: how likely each name is recalled
// at a given moment, how fast, and how each round changes the memory.
//
// The model, per name:
// - Recall probability p = 2^(-lag / h): exponential forgetting since the
//   last practice (Ebbinghaus's forgetting curve, 1885), written with a
//   half-life h in days as in the half-life regression of Settles & Meeder,
//   "A Trainable Spaced Repetition Model for Language Learning", ACL 2016
//   (Duolingo).
// - A first meeting gives h = firstHalfLifeDays.
// - A successful recall multiplies h by 1 + boost + spacing * (1 - p): the
//   more the name had faded when it was recalled, the more the memory gains
//   (the spacing effect; the stability increase that grows as retrievability
//   falls is the two-component model of Wozniak, Gorzelanczyk & Murakowski,
//   "Two components of long-term memory", 1995, which SuperMemo and FSRS
//   use). Recalling a name asked a minute ago adds only the boost.
// - A failed recall (the name is then worked out, or seen flashing) keeps a
//   part of the half-life, lapseKeep, but never less than a first meeting.
// - A name never met is not recalled at all: the student works it out by
//   counting from C, as the practice tips teach.
// - The time of a recalled answer is log-normal around 1.2 s for a strong
//   memory, slower as p falls (retrieval latency rising as a memory weakens,
//   as in ACT-R's latency law, Anderson 1993). Working a name out takes 3.5
//   to 12 s: beyond the 10 s of a round it is a miss. Before working it out
//   the student often guesses and clicks a wrong button nearby.
//
// The figures are plausible, not fitted to Quintara players (see the limits
// in the README); a second, quicker learner shows how much they matter.
class Student
{
public:
    struct Learner
    {
        double firstHalfLifeDays;
        double boost;
        double spacing;
        double lapseKeep;
    };
    static constexpr Learner Typical{0.5, 0.1, 4.0, 0.4};
    static constexpr Learner Quick{1.0, 0.2, 6.0, 0.6};

    static constexpr double FastSeconds = 1.2;
    static constexpr double WeakExtraSeconds = 3.0;
    static constexpr double TimeSpread = 0.35;  // sigma of ln(seconds)
    static constexpr double WorkOutMinSeconds = 3.5;
    static constexpr double WorkOutMaxSeconds = 12.0;
    static constexpr double GuessChance = 0.6;

    // What the student does in one round.
    struct Answer
    {
        bool recalled = false;
        double seconds = 0;           // when the right button is clicked; > 10 is a miss
        double guessSeconds = -1;     // when a wrong button is clicked first, or -1
    };

    Student(const Learner& learner, quint32 seed) : m_learner(learner), m_random(seed) {}

    // The chance that `name` is recalled at `day` (days since some epoch).
    double recallChance(const QString& name, double day) const
    {
        const auto found = m_memory.constFind(name);
        if (found == m_memory.cend())
            return 0;
        const double lag = std::max(0.0, day - found->lastDay);
        return std::exp2(-lag / found->halfLife);
    }

    // The chance of a right answer within `bar` seconds, the student's
    // own randomness averaged out: what a test of the name would show.
    double quickChance(const QString& name, double day, double bar) const
    {
        const double p = recallChance(name, day);
        if (p <= 0 || bar < 0)
            return 0;
        const double z = (std::log(bar) - std::log(medianSeconds(p))) / TimeSpread;
        return p * 0.5 * std::erfc(-z / std::sqrt(2.0));
    }

    // The student is asked `name` at `day`: answers, and learns from it.
    Answer answer(const QString& name, double day)
    {
        Answer a;
        const double p = recallChance(name, day);
        a.recalled = uniform() < p;
        if (a.recalled) {
            std::lognormal_distribution<double> time(std::log(medianSeconds(p)), TimeSpread);
            a.seconds = time(m_random);
        } else {
            a.seconds = WorkOutMinSeconds + uniform() * (WorkOutMaxSeconds - WorkOutMinSeconds);
            if (uniform() < GuessChance)
                a.guessSeconds = 0.8 + uniform() * (WorkOutMinSeconds - 1.0);
        }
        learn(name, day, p, a.recalled);
        return a;
    }

    double uniform() { return std::uniform_real_distribution<double>(0, 1)(m_random); }

private:
    struct Memory
    {
        double halfLife = 0;
        double lastDay = 0;
    };

    static double medianSeconds(double p) { return FastSeconds + WeakExtraSeconds * (1 - p); }

    void learn(const QString& name, double day, double p, bool recalled)
    {
        auto found = m_memory.find(name);
        if (found == m_memory.end()) {
            m_memory.insert(name, Memory{m_learner.firstHalfLifeDays, day});
            return;
        }
        Memory& m = *found;
        if (recalled)
            m.halfLife *= 1 + m_learner.boost + m_learner.spacing * (1 - p);
        else
            m.halfLife = std::max(m_learner.firstHalfLifeDays, m.halfLife * m_learner.lapseKeep);
        m.lastDay = day;
    }

    Learner m_learner;
    std::mt19937 m_random;
    QHash<QString, Memory> m_memory;
};
