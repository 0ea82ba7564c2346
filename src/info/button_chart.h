#pragma once

// The reference chart of the whole bass keyboard, as data for its picture.
// Everything on it is worked out from ButtonNames and the button geometry of
// the main window, so the chart always shows the keyboard the game is played
// on: the six rows with their names, the home and marked buttons, coloured
// arrows for the musical steps between buttons (each a named interval up,
// its semitones reckoned from the names by the sound module's note reading)
// and the table of the twelve notes. Positions are in chart pixels; colours
// are roles that the view turns into colours.

#include "keyboard/faces.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>

class ButtonChart
{
    Q_DECLARE_TR_FUNCTIONS(ButtonChart)

public:
    static constexpr int Width = 1024;
    static constexpr int Height = 600;
    static constexpr int NoteCount = 12;
    static constexpr QSizeF FaceSize{33.0, 35.0};

    // What a coloured part of the chart stands for.
    enum class Colour {
        Chord,      // the chord column
        Fifth,      // one step along the bass row
        WholeTone,  // two steps along the bass row
        Semitone,   // from the top row down and to the left
        Third,      // from the bass row up and to the left
        Text,       // plain text on the chart
    };

    // One of the 120 buttons as drawn.
    struct Key {
        int index = 0;
        QRectF rect;   // where its face is drawn
        QString label; // the note name (top two rows) or the chord kind
        Face face = Face::UnPressed;
    };

    // A coloured arrow from one button to another, explained by a note.
    struct Step {
        int from = 0;
        int to = 0;
        Colour colour = Colour::Text;
        int bend = 0;      // -1 bows the arrow upward, +1 the other way
        int semitones = 0; // the interval up, 1..11, from the names of the two buttons
        QString badge;     // the short mark beside the arrow ("+7")
        QString note;      // the sentence below the keyboard
    };

    // The chord column: the bass button and the chord buttons beneath it.
    struct ChordColumn {
        QList<int> buttons;
        Colour colour = Colour::Chord;
        QString note;
    };

    // A line of the notes below the keyboard.
    struct NoteLine {
        Colour colour = Colour::Text;
        QString text;
    };

    // The home button and the player's marked buttons carry their faces.
    explicit ButtonChart(ButtonMarks marks = ButtonMarks());

    const QList<Key>& keys() const { return m_keys; }
    const QList<Step>& steps() const { return m_steps; }
    const ChordColumn& chordColumn() const { return m_chords; }
    // Row captions, top to bottom; chord rows carry their suffix ("Major (M)").
    const QStringList& rowNames() const { return m_rowNames; }
    // The middle of button `index`'s face.
    QPointF centreOf(int index) const;

    QString title() const;
    QString subtitle() const;
    QString homeLegend() const;
    // Empty when C alone is marked.
    QString markedLegend() const;
    // The chord column's note, each step's note once, then a closing line.
    QList<NoteLine> noteLines() const;
    QString noteTableHeading() const;

    // The twelve notes numbered 1..12 from C; sharps and flats share a number.
    static const std::array<QStringList, NoteCount>& twelveNotes();
    // The root note of a button name ("Bbm" -> "Bb"); empty when it has none.
    static QString rootOf(const QString& buttonName);
    // 1..12 for the root of a button name, 0 when the name is not one the
    // keyboard uses.
    static int noteNumber(const QString& buttonName);
    // Semitones from one button's root up to another's, 0..11.
    static int semitonesUp(int fromIndex, int toIndex);

private:
    void buildKeys();
    void buildSteps();

    ButtonMarks m_marks;
    QList<Key> m_keys;
    QList<Step> m_steps;
    ChordColumn m_chords;
    QStringList m_rowNames;
};
