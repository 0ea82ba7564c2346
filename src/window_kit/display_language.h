#pragma once

#include "keyboard/note_naming.h"

#include <QList>
#include <QString>

// The language of the windows and the naming of the notes. The language
// follows the system's until the player picks one; the naming follows the
// language until the player picks one. Both picks are remembered. A change
// installs the translators at once and tells every window (QEvent::
// LanguageChange), which retranslates itself.
namespace DisplayLanguage {

struct Language {
    QString code;        // "en", "de", "pt_BR" …: the .ts file and help folder suffix
    QString nativeName;  // as its speakers write it, never translated
};

// English first, then the translations the program ships.
const QList<Language>& languages();
// The shipped language the system's locale asks for; "en" when none fits.
QString systemLanguage();

// What the program shows now.
QString current();
NoteNaming::System currentNaming();
// True when the naming was picked by the player rather than by the language.
bool namingPicked();

// At start-up, before any window: the remembered choices, else the system's.
void applyRemembered();
// The player's picks: applied at once and remembered. An empty code goes
// back to the system's language.
void chooseLanguage(const QString& code);
void chooseNaming(NoteNaming::System system);

// Installs the language (program texts and Qt's own) without remembering it;
// tests use it to walk every language.
void apply(const QString& code);

} // namespace DisplayLanguage
