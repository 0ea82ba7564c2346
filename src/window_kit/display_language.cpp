#include "window_kit/display_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace DisplayLanguage {

namespace {

const QString LanguageKey = QStringLiteral("display/language");
const QString NamingKey = QStringLiteral("display/note_naming");

QString g_current = QStringLiteral("en");
bool g_namingPicked = false;

QTranslator& programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

bool shipped(const QString& code)
{
    for (const Language& language : languages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

void tellWindows()
{
    // The same event installing a translator sends: every widget's changeEvent.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &event);
    }
}

} // namespace

const QList<Language>& languages()
{
    static const QList<Language> list = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return list;
}

QString systemLanguage()
{
    // "pt-BR" asks for pt_BR, "de-AT" for de, "zh-Hans-CN" for zh_CN.
    for (QString wanted : QLocale::system().uiLanguages()) {
        wanted.replace(u'-', u'_');
        const QLocale locale(wanted);
        const QString language = QLocale::languageToCode(locale.language());
        const QString withTerritory = language + u'_' + QLocale::territoryToCode(locale.territory());
        if (shipped(withTerritory))
            return withTerritory;
        if (shipped(language))
            return language;
        for (const Language& l : languages()) {
            if (l.code.section(u'_', 0, 0) == language)
                return l.code; // "pt_PT" reads Brazilian, "zh_TW" Simplified
        }
    }
    return QStringLiteral("en");
}

QString current()
{
    return g_current;
}

NoteNaming::System currentNaming()
{
    return NoteNaming::current();
}

bool namingPicked()
{
    return g_namingPicked;
}

void apply(const QString& code)
{
    const QString language = shipped(code) ? code : QStringLiteral("en");
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    if (language != QLatin1String("en")) {
        if (programTranslator().load(QStringLiteral(":/i18n/quintara_") + language))
            QCoreApplication::installTranslator(&programTranslator());
        if (qtTranslator().load(QStringLiteral("qtbase_") + language,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator());
    }
    g_current = language;
    if (!g_namingPicked)
        NoteNaming::setCurrent(NoteNaming::defaultFor(language));
    tellWindows();
}

void applyRemembered()
{
    const QSettings settings;
    if (const auto naming = NoteNaming::fromSettingsValue(settings.value(NamingKey).toString())) {
        g_namingPicked = true;
        NoteNaming::setCurrent(*naming);
    }
    const QString remembered = settings.value(LanguageKey).toString();
    apply(shipped(remembered) ? remembered : systemLanguage());
}

void chooseLanguage(const QString& code)
{
    QSettings settings;
    if (code.isEmpty() || !shipped(code))
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, code);
    apply(code.isEmpty() ? systemLanguage() : code);
}

void chooseNaming(NoteNaming::System system)
{
    QSettings().setValue(NamingKey, NoteNaming::settingsValue(system));
    g_namingPicked = true;
    NoteNaming::setCurrent(system);
    tellWindows();
}

} // namespace DisplayLanguage
