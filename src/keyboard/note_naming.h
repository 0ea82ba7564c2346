#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How note and button names are shown. Names are stored, compared, written
// into records and sent to the score server in English ("C", "Bb", "F#M",
// "EbDim"); a naming only changes what the player reads. shown() is a pure
// function of the English name; a text that is not a note name ("-", "OK")
// comes back unchanged, and so does anything after a name it does not know
// (the octave of "C4").
namespace NoteNaming {

enum class System {
    English,          // C C# Db D … B; chords CM Cm C7 CDim
    German,           // H for B, B for Bb (German and Polish teaching)
    Solfege,          // fixed do: Do Do# Reb Re … Si; chords DoM Dom Do7 Do°
    CyrillicSolfege,  // До Ре Ми Фа Соль Ля Си; chords ДоБ ДоМ До7 До°
};
inline constexpr int SystemCount = 4;

QString shown(const QString& englishName, System system);
// In the naming the player chose (English until setCurrent()).
QString shown(const QString& englishName);
QStringList shown(const QStringList& englishNames);

// The naming of the whole program; the windows follow it when they are told
// the language changed.
System current();
void setCurrent(System system);

// What the Note names list shows for a naming: its first names, the same
// in every language ("C D E … H", "Do Re Mi").
QString title(System system);
// The naming a language's teachers use: "de" and "pl" German; "it", "fr",
// "es" and "pt_BR" solfège; "ru" Cyrillic solfège; any other English.
System defaultFor(const QString& languageCode);

// The naming as the settings keep it ("english", "german", "solfege",
// "cyrillic"), and back; nothing for a value no naming has.
QString settingsValue(System system);
std::optional<System> fromSettingsValue(const QString& value);

} // namespace NoteNaming
