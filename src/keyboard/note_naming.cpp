#include "keyboard/note_naming.h"

#include <QCoreApplication>

#include <array>

namespace NoteNaming {

namespace {

System g_current = System::English;

struct Naming {
    const char* settings;
    const char* title;
    // The seven letters C D E F G A B, the flat sign, the four chord suffixes
    // (major, minor, seventh, diminished).
    std::array<const char16_t*, 7> letters;
    const char16_t* flat;
    std::array<const char16_t*, 4> suffixes;
};

// Diminished is "°" in the solfège namings: "Sol#Dim" would not fit a hint
// caption. Russian bass method books mark major Б and minor М.
const std::array<Naming, SystemCount> Namings = {{
    {"english", "C D E … B",
     {u"C", u"D", u"E", u"F", u"G", u"A", u"B"}, u"b", {u"M", u"m", u"7", u"Dim"}},
    {"german", "C D E … H",
     {u"C", u"D", u"E", u"F", u"G", u"A", u"H"}, u"b", {u"M", u"m", u"7", u"Dim"}},
    {"solfege", "Do Re Mi",
     {u"Do", u"Re", u"Mi", u"Fa", u"Sol", u"La", u"Si"}, u"b", {u"M", u"m", u"7", u"\u00b0"}},
    {"cyrillic", "До Ре Ми",
     {u"\u0414\u043e", u"\u0420\u0435", u"\u041c\u0438", u"\u0424\u0430",
      u"\u0421\u043e\u043b\u044c", u"\u041b\u044f", u"\u0421\u0438"},
     u"b", {u"\u0411", u"\u041c", u"7", u"\u00b0"}},
}};

const Naming& naming(System system)
{
    return Namings[static_cast<int>(system)];
}

int letterIndex(QChar letter)
{
    static const QString Letters = QStringLiteral("CDEFGAB");
    return Letters.indexOf(letter);
}

QString suffixShown(QStringView suffix, const Naming& n)
{
    static const std::array<QStringView, 4> English = {u"M", u"m", u"7", u"Dim"};
    for (int k = 0; k < 4; ++k) {
        if (suffix == English[k])
            return QString::fromUtf16(n.suffixes[k]);
    }
    return suffix.toString(); // an octave number, or anything else: as it is
}

} // namespace

QString shown(const QString& englishName, System system)
{
    if (system == System::English || englishName.isEmpty())
        return englishName;
    const int letter = letterIndex(englishName.front());
    if (letter < 0)
        return englishName;
    const Naming& n = naming(system);
    QStringView rest = QStringView(englishName).mid(1);
    const bool flat = rest.startsWith(u'b');
    const bool sharp = rest.startsWith(u'#');
    if (flat || sharp)
        rest = rest.mid(1);

    QString root;
    if (system == System::German && letter == 6) {
        root = flat ? QStringLiteral("B") : QStringLiteral("H"); // Bb is B, B is H
    } else {
        root = QString::fromUtf16(n.letters[letter]);
        if (flat)
            root += QString::fromUtf16(n.flat);
        else if (sharp)
            root += u'#';
    }
    return root + suffixShown(rest, n);
}

QString shown(const QString& englishName)
{
    return shown(englishName, g_current);
}

QStringList shown(const QStringList& englishNames)
{
    QStringList result;
    result.reserve(englishNames.size());
    for (const QString& name : englishNames)
        result << shown(name);
    return result;
}

System current()
{
    return g_current;
}

void setCurrent(System system)
{
    g_current = system;
}

QString title(System system)
{
    return QString::fromUtf8(naming(system).title);
}

System defaultFor(const QString& languageCode)
{
    const QString language = languageCode.section(u'_', 0, 0);
    if (language == QLatin1String("de") || language == QLatin1String("pl"))
        return System::German;
    if (language == QLatin1String("it") || language == QLatin1String("fr") || language == QLatin1String("es")
        || language == QLatin1String("pt"))
        return System::Solfege;
    if (language == QLatin1String("ru"))
        return System::CyrillicSolfege;
    return System::English;
}

QString settingsValue(System system)
{
    return QString::fromLatin1(naming(system).settings);
}

std::optional<System> fromSettingsValue(const QString& value)
{
    for (int k = 0; k < SystemCount; ++k) {
        if (value == QLatin1String(Namings[k].settings))
            return static_cast<System>(k);
    }
    return std::nullopt;
}

} // namespace NoteNaming
