#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// Which bass buttons besides the home button C carry a mark the fingers can
// feel. Instruments differ: many mark Ab and E, four columns either side of
// C; Quintara marks Eb and E by default, so that every marked button is in
// play at every difficulty; some instruments mark C alone. The player picks
// the set that matches their own instrument.
class ButtonMarks
{
    Q_DECLARE_TR_FUNCTIONS(ButtonMarks)

public:
    // In the order of the player's list.
    enum Choice { EbAndE, AbAndE, COnly };
    static constexpr int ChoiceCount = 3;

    ButtonMarks() = default;
    explicit ButtonMarks(Choice choice) : m_choice(choice) {}
    // The choice at a list position; the default for one off the list.
    static ButtonMarks fromIndex(int position);

    Choice choice() const { return m_choice; }
    int index() const { return static_cast<int>(m_choice); }
    // The marked bass buttons, left to right; none for "C only".
    QList<int> buttons() const;
    bool isMarked(int index) const;
    // The home button or a marked one: the buttons with faces of their own.
    bool isSpecial(int index) const;

    // What the player's list shows ("Eb and E").
    static QString text(Choice choice);
    QString text() const { return text(m_choice); }
    // How the choice is remembered between runs: English words that never
    // change with the language shown.
    QString settingsValue() const;
    static std::optional<ButtonMarks> fromSettingsValue(const QString& value);

    friend bool operator==(ButtonMarks a, ButtonMarks b) { return a.m_choice == b.m_choice; }

private:
    Choice m_choice = EbAndE;
};
