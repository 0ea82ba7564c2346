#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// A game mode. Its text is what the mode lists show, what a record's
// GAMEMODE entry and the score server's tables carry, and the name of the
// folder its records live in; its index is its place in the mode lists.
class GameMode
{
public:
    enum Id : int { Training, Knockout, ReverseTraining, EarTraining, Focus };
    static constexpr int Count = 5;

    constexpr GameMode(Id id = Training) : m_id(id) {}

    // Every mode, in the order of the lists.
    static constexpr std::array<GameMode, Count> all()
    {
        return {Training, Knockout, ReverseTraining, EarTraining, Focus};
    }
    // Their texts, in the same order.
    static const QStringList& texts();
    // The modes the score server ranks, in list order, and their texts.
    static QList<GameMode> rankedOnline();
    static const QStringList& rankedOnlineTexts();
    // The mode with this exact text, or at this list position.
    static std::optional<GameMode> fromText(QStringView text);
    static std::optional<GameMode> fromIndex(int position);

    constexpr Id id() const { return m_id; }
    constexpr int index() const { return int(m_id); }
    QString text() const;
    // What the player reads in the mode lists: the text in the chosen
    // language. Records, folders and the server keep text().
    QString displayText() const;
    static QStringList displayTexts();
    // dataRoot + "/" + text: where the mode's records are written and read.
    QString folder(const QString& dataRoot) const;
    // Knockout scores a game by the number of names answered, the others by points.
    constexpr bool scoresAnswerCount() const { return m_id == Knockout; }
    // Whether the score server takes and ranks the mode's games. Focus asks
    // every player their own weakest names, so its scores compare with nobody's.
    constexpr bool isRankedOnline() const { return m_id != Focus; }
    // Why the score server refuses a record of a mode it does not rank:
    // "Focus games are not ranked online". Empty for a ranked mode.
    QString notRankedReason() const;

    friend constexpr bool operator==(GameMode a, GameMode b) { return a.m_id == b.m_id; }

private:
    Id m_id;
};
