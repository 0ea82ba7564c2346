#pragma once

// A year of practice by one simulated player, written as real score records:
// games of the three modes spread over 365 days, mostly Training, at
// difficulties that grow with the player's skill; the player gets faster and
// misses less through the year, is slower on far columns and on the
// seventh and diminished rows, and keeps confusing a few names. The rounds
// follow the game's rules (draws of buttons in play, points, Knockout's time
// bank, Reverse Training's choices), so the records read like a game's.

#include "drill/points.h"
#include "keyboard/bass_layout.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <random>

namespace PracticeYear {

struct Summary
{
    int records = 0;
    int entries = 0;
    int unfinished = 0;
    int damaged = 0;  // key-id line replaced: refused by the check
};

class Player
{
public:
    explicit Player(unsigned seed) : m_random(seed)
    {
        // Names this player keeps mixing up.
        m_confused = {QStringLiteral("GbDim"), QStringLiteral("C#7"), QStringLiteral("Abm"),
                      QStringLiteral("D#M"), QStringLiteral("Bb7"), QStringLiteral("F#m"),
                      QStringLiteral("Gb"), QStringLiteral("EbDim")};
    }

    // Writes `games` records spread over the year starting at `first`.
    // Every `damageEvery`-th record (0: none) gets a key-id line no pass
    // phrase gives.
    Summary writeYear(const QString& dataRoot, int games, const QDateTime& first, int damageEvery = 0)
    {
        Summary summary;
        const double gap = 365.0 * 86400.0 / games;
        QSet<QString> used;
        for (int g = 0; g < games; ++g) {
            const double progress = double(g) / std::max(1, games - 1);
            // Practice happens in the day: start times fold into 08:00..22:00.
            const qint64 offset = qint64(g * gap + uniform() * gap * 0.5);
            const qint64 dayStart = offset / 86400 * 86400;
            const qint64 inDay = 8 * 3600 + (offset % 86400) * 14 / 24;
            QDateTime started = first.addSecs(dayStart + inDay);
            const int mode = pickMode();
            const QString modeText = GameMode::all()[mode].text();
            while (used.contains(modeText + RecordFormat::fileName(started)))
                started = started.addSecs(1);
            used.insert(modeText + RecordFormat::fileName(started));

            const int difficulty = pickDifficulty(progress);
            const bool stopped = uniform() < 0.03;
            const int phrase = int(m_random() % 11);
            RecordWriter writer;
            if (!writer.open(dataRoot, {QStringLiteral("Mara"), GameMode::all()[mode],
                                        BassLayout::DifficultyTexts[difficulty]},
                             phrase, started, started))
                return summary;
            Game game{writer, started.addSecs(10), progress, difficulty};
            if (mode == 0)
                playTraining(game, stopped);
            else if (mode == 1)
                playKnockout(game, stopped);
            else
                playReverse(game, stopped);
            writer.close();
            ++summary.records;
            summary.entries += game.entries;
            summary.unfinished += stopped;
            if (damageEvery > 0 && g % damageEvery == damageEvery - 1) {
                damage(writer.filePath());
                ++summary.damaged;
            }
        }
        return summary;
    }


private:
    struct Game
    {
        RecordWriter& writer;
        QDateTime clock;        // wall clock of the game
        double progress;        // 0 at the start of the year, 1 at its end
        int difficulty;
        double fraction = 0;    // sub-second part of the wall clock
        qint64 lastSecond = -1;
        qint64 lastPoints = -1;
        int entries = 0;
    };

    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }
    double normal() { return std::normal_distribution<double>(0.0, 1.0)(m_random); }

    int pickMode()
    {
        const double r = uniform();
        return r < 0.55 ? 0 : r < 0.78 ? 1 : 2;
    }

    // Easy in the first months, then mostly one step above the last.
    int pickDifficulty(double progress)
    {
        const double level = 3.2 - 3.4 * progress + 0.8 * normal();  // 3 Easy .. 0 Hardest
        return std::clamp(int(std::lround(level)), 0, 3);
    }

    // The game's draw: r x 119 rounded half to even, until the button is in play.
    int drawButton(int difficulty)
    {
        for (;;) {
            const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random);
            const int i = int(std::nearbyint(double(r * 119.0f)));
            if (BassLayout::isInPlay(i, difficulty))
                return i;
        }
    }

    // How hard a name is for this player, 1 = easy.
    double hardness(int button) const
    {
        const int column = BassLayout::columnOf(button);
        const int row = BassLayout::rowOf(button);
        static constexpr double rowFactor[6] = {1.25, 1.0, 1.1, 1.2, 1.45, 1.6};
        double h = rowFactor[row] * (1.0 + 0.045 * std::abs(column - 9.5));
        if (m_confused.contains(ButtonNames[button]))
            h *= 1.5;
        return h;
    }

    // Seconds to find the name on the keyboard (Training, Knockout) or to
    // name a flashing button (Reverse Training).
    double answerSeconds(int button, double progress, bool naming)
    {
        const double skill = 1.0 - 0.55 * std::sqrt(progress);  // 1 .. 0.45
        const double median = (naming ? 1.5 : 1.9) * hardness(button) * skill;
        return median * std::exp(0.35 * normal());
    }

    double missChance(int button, double progress)
    {
        const double base = 0.02 + 0.05 * (hardness(button) - 1.0);
        const double confused = m_confused.contains(ButtonNames[button]) ? 0.12 : 0.0;
        return std::clamp((base + confused) * (1.3 - 1.0 * progress), 0.0, 0.9);
    }

    // The button clicked for a name: mostly the one nearest home.
    int clickedButton(int drawn, int difficulty)
    {
        const QList<int> named = BassLayout::buttonsNamed(ButtonNames[drawn]);
        QList<int> inPlay;
        for (int b : named) {
            if (BassLayout::isInPlay(b, difficulty))
                inPlay.append(b);
        }
        if (inPlay.size() <= 1 || uniform() < 0.3)
            return drawn;
        return inPlay[int(m_random() % inPlay.size())];
    }

    void pass(Game& game, double seconds)
    {
        game.fraction += seconds;
        const double whole = std::floor(game.fraction);
        game.clock = game.clock.addSecs(qint64(whole));
        game.fraction -= whole;
    }

    void write(Game& game, const QString& name, int index, qint64 points)
    {
        // The game writes one line per event; two equal positive points in one
        // second would read as a doubled line, which a real game cannot make
        // either (it takes longer than that to score twice the same).
        const qint64 second = game.clock.toSecsSinceEpoch();
        if (points > 0 && second == game.lastSecond && points == game.lastPoints)
            pass(game, 1.0);
        game.lastSecond = game.clock.toSecsSinceEpoch();
        game.lastPoints = points;
        game.writer.writeLine(RecordFormat::addScoreLine(game.clock, name, index, points));
        ++game.entries;
    }

    void playTraining(Game& game, bool stopped)
    {
        const int rounds = stopped ? 1 + int(m_random() % 24) : 25;
        qint64 total = 0;
        for (int round = 0; round < rounds; ++round) {
            const int drawn = drawButton(game.difficulty);
            const QString name = ButtonNames[drawn];
            const double seconds = answerSeconds(drawn, game.progress, false);
            if (uniform() < missChance(drawn, game.progress) || seconds >= 10.0) {
                pass(game, 10.0);
                write(game, name, 0, 0);
                continue;
            }
            pass(game, seconds);
            const int clicked = clickedButton(drawn, game.difficulty);
            const qint64 points = qint64(Points::CalculatePoints(clicked, seconds));
            write(game, name, clicked, points);
            total += points;
            pass(game, 0.1);
        }
        if (!stopped)
            game.writer.writeLine(RecordFormat::totalScoreLine(total));
    }

    void playKnockout(Game& game, bool stopped)
    {
        double bank = 10.0;
        int played = 0;
        const int stopAt = stopped ? 1 + int(m_random() % 20) : -1;
        for (;;) {
            const int drawn = drawButton(game.difficulty);
            double seconds = answerSeconds(drawn, game.progress, false);
            if (uniform() < missChance(drawn, game.progress))
                seconds += 2.0 + 3.0 * uniform();  // searched, clicked wrong, found it late
            if (seconds >= bank || played == stopAt) {
                pass(game, std::min(seconds, bank));
                break;  // the name on screen when the time ran out gets no entry
            }
            pass(game, seconds);
            const int clicked = clickedButton(drawn, game.difficulty);
            write(game, ButtonNames[drawn], clicked, 0);
            bank += Points::knockoutBonus(clicked, seconds, played) - seconds;
            ++played;
        }
        if (!stopped)
            game.writer.writeLine(RecordFormat::totalScoreLine(played));
    }

    void playReverse(Game& game, bool stopped)
    {
        const int rounds = stopped ? 1 + int(m_random() % 24) : 25;
        qint64 total = 0;
        for (int round = 0; round < rounds; ++round) {
            const int drawn = drawButton(game.difficulty);
            const QString name = ButtonNames[drawn];
            const double seconds = answerSeconds(drawn, game.progress, true);
            if (uniform() < missChance(drawn, game.progress) || seconds >= 10.0) {
                pass(game, std::min(seconds, 10.0));
                write(game, name, 0, 0);
                continue;
            }
            pass(game, seconds);
            const qint64 points = qint64(Points::CalculatePoints(BassLayout::HomeButton, seconds));
            write(game, name, int(m_random() % 16), points);
            total += points;
            pass(game, 0.1);
        }
        if (!stopped)
            game.writer.writeLine(RecordFormat::totalScoreLine(total));
    }

    static void damage(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return;
        QByteArray key = "ffff";  // a key-id no pass phrase gives
        while (KeyIds().contains(QString::fromLatin1(key)))
            key[0] = char(key[0] - 1);
        file.seek(0);
        file.write(key);
    }

    std::mt19937 m_random;
    QSet<QString> m_confused;
};

} // namespace PracticeYear
