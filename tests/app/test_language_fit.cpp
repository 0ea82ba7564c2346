#include "app/main_window.h"
#include "drill/game_engine.h"
#include "info/about_window.h"
#include "info/button_chart_window.h"
#include "keyboard/bass_layout.h"
#include "keyboard/note_naming.h"
#include "midi/instrument_input.h"
#include "midi/instrument_window.h"
#include "progress/progress_window.h"
#include "scores_local/topscores_window.h"
#include "scores_online/message_boxes.h"
#include "scores_online/online_scores_window.h"
#include "support/scripted_midi_input.h"
#include "support/scripted_seams.h"
#include "window_kit/display_language.h"
#include "window_kit/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

// Every window in every language: no caption cut off, no %1 lost in a
// translation, no text left untranslated.
//
// The test runs twice (CTest): at 100 % and with QT_SCALE_FACTOR=2. Qt scales
// a window's geometry and its fonts alike, so a caption that fits at 100 %
// is meant to fit at 200 %; what changes is the font's rendering at twice the
// pixels (hinting, rounded advances), which the metrics of each widget (its
// own device pixel ratio) measure here.
namespace {

const QString TranslationsDir = QStringLiteral(QUINTARA_SOURCE_ROOT "/translations");

class AnswerEveryBox final : public MessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget*, const QString&, const QString&, QMessageBox::Icon,
                                    QMessageBox::StandardButtons) override
    {
        return QMessageBox::Cancel;
    }
};

QString plainText(QString text)
{
    // "&Close" shows "Close"; "&&" shows "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QString describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3x%4)").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                           : w->objectName(),
                                                 text)
        .arg(w->width())
        .arg(w->height());
}

// The visible sibling to the right of `w` that the first `width` pixels of
// it would run into (a check box placed over the end of another), if any.
QWidget* siblingInTheWay(QWidget* w, qreal width)
{
    if (!w->parentWidget())
        return nullptr;
    const QRect needed(w->x(), w->y(), int(std::ceil(width)), w->height());
    for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != w && other->isVisible() && other->x() > w->x() && other->geometry().intersects(needed))
            return other;
    }
    return nullptr;
}

// What of `w` does not fit; empty when all does.
QStringList cutTexts(QWidget* w)
{
    QStringList cuts;
    const QFontMetricsF fm(w->font(), w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return cuts; // rich text is laid out by its document, pictures have no text
        const QRectF room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        if (label->wordWrap()) {
            const QRectF needed = fm.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
            if (needed.height() > room.height() + 1)
                cuts << describe(w, text) + QStringLiteral(": needs %1 px high").arg(needed.height());
        } else {
            const QRectF needed = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text);
            if (needed.width() > room.width() + 0.5)
                cuts << describe(w, text) + QStringLiteral(": needs %1 px wide").arg(needed.width());
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        const QString text = plainText(box->text());
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                              + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        if (!text.isEmpty() && indicator + fm.horizontalAdvance(text) > box->width() + 0.5)
            cuts << describe(w, text) + QStringLiteral(": needs %1 px wide").arg(indicator + fm.horizontalAdvance(text));
        else if (QWidget* other = text.isEmpty() ? nullptr : siblingInTheWay(w, indicator + fm.horizontalAdvance(text)))
            cuts << describe(w, text) + QStringLiteral(": runs into %1").arg(other->objectName());
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        const QString text = plainText(button->text());
        const int frame = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 4;
        const qreal icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (!text.isEmpty() && fm.horizontalAdvance(text) + icon + frame > button->width() + 0.5)
            cuts << describe(w, text)
                        + QStringLiteral(": needs %1 px wide").arg(fm.horizontalAdvance(text) + icon + frame);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // The closed list shows any item, beside its arrow.
        const int arrow = 22;
        for (int k = 0; k < list->count(); ++k) {
            const QString text = list->itemText(k);
            if (fm.horizontalAdvance(text) + arrow > list->width() + 0.5)
                cuts << describe(w, text) + QStringLiteral(": needs %1 px wide").arg(fm.horizontalAdvance(text) + arrow);
        }
    }
    return cuts;
}

QStringList cutTextsOfWindow(QWidget* window, const QString& where)
{
    // Shown, so that layouts have sized what they manage. A hidden widget of
    // fixed geometry (the Repeat button, the practice panel) is measured too;
    // a hidden one never sized (in a layout, or on a page not shown) is passed over.
    // Sources and translations are compared as XML text; a "\r" is a <byte> element.
    window->show();
    QCoreApplication::processEvents();
    QStringList cuts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window) && !w->testAttribute(Qt::WA_Resized))
            continue;
        for (const QString& cut : cutTexts(w))
            cuts << where + QStringLiteral(": ") + cut;
    }
    return cuts;
}

struct TsFile {
    QString language;
    int messages = 0;
    int unfinished = 0;
    QStringList lostPlaceholders;
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    ts.language = QFileInfo(path).completeBaseName().section(u'_', 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    static const QRegularExpression Placeholder(QStringLiteral("%(\\d+|n)"));
    const auto placeholders = [](const QString& text) {
        QSet<QString> found;
        for (auto it = Placeholder.globalMatch(text); it.hasNext();)
            found.insert(it.next().captured(0));
        return found;
    };
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements); // <byte value="xd"/>
        } else if (xml.name() == QLatin1String("translation")) {
            ++ts.messages;
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            QString translation;
            if (xml.attributes().value(QLatin1String("type")) != QLatin1String("vanished")
                && xml.attributes().value(QLatin1String("type")) != QLatin1String("obsolete")) {
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (unfinished || translation.isEmpty())
                    ++ts.unfinished;
                else if (placeholders(source) != placeholders(translation))
                    ts.lostPlaceholders << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(ts.language, source, translation);
            }
        }
    }
    return ts;
}

QStringList tsFiles()
{
    QStringList paths;
    for (const DisplayLanguage::Language& language : DisplayLanguage::languages()) {
        if (language.code != QLatin1String("en"))
            paths << TranslationsDir + QStringLiteral("/quintara_") + language.code + QStringLiteral(".ts");
    }
    return paths;
}

} // namespace

class TestLanguageFit : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    QTemporaryDir m_dataRoot;

    // Opens every window the menu opens, and the main window, and hands each
    // to `check` with its name.
    void forEveryWindow(const std::function<void(QWidget*, const QString&)>& check)
    {
        GameEngine engine(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot.path();
        MainWindow main(engine, options);
        check(&main, QStringLiteral("main window"));

        const auto walk = [&](QWidget* window, const QString& name) {
            check(window, name);
            delete window;
        };
        walk(new TopscoresWindow(nullptr, m_dataRoot.path()), QStringLiteral("Local High Scores"));
        AnswerEveryBox boxes;
        walk(new OnlineScoresWindow(nullptr, QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("Ada"),
                                    m_dataRoot.path(), boxes),
             QStringLiteral("Online High Scores"));
        walk(new ButtonChartWindow(nullptr), QStringLiteral("Button Chart"));
        walk(new AboutWindow(nullptr, QUrl(QStringLiteral("http://127.0.0.1:9"))), QStringLiteral("About"));
        walk(new ProgressWindow(nullptr, m_dataRoot.path(), QStringLiteral("Ada")), QStringLiteral("Progress"));
        ScriptedMidiInput midi;
        InstrumentInput instrument(midi, m_clock);
        walk(new InstrumentWindow(nullptr, instrument), QStringLiteral("Instrument"));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { DisplayLanguage::apply(QStringLiteral("en")); }

    void everyLanguageLoads()
    {
        // Each shipped language has its .ts file and its compiled translation.
        for (const QString& path : tsFiles()) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QString code = QFileInfo(path).completeBaseName().section(u'_', 1);
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral(":/i18n/quintara_") + code), qPrintable(code));
        }
    }

    void captionsFitInEveryLanguage()
    {
        QStringList cuts;
        for (const DisplayLanguage::Language& language : DisplayLanguage::languages()) {
            DisplayLanguage::apply(language.code);
            forEveryWindow([&](QWidget* window, const QString& name) {
                cuts << cutTextsOfWindow(window, language.code + QStringLiteral(", ") + name);
            });
        }
        DisplayLanguage::apply(QStringLiteral("en"));
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("\n") + cuts.join(u'\n')));
    }

    void namesFitTheirCaptions()
    {
        // The asked name's hint caption, a Reverse Training choice and the
        // pointer's tooltip box take any of the 120 names in every naming.
        GameEngine engine(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot.path();
        MainWindow main(engine, options);
        QList<QWidget*> holders = {main.findChild<QLabel*>(QStringLiteral("TXTHint_0")),
                                   main.findChild<QPushButton*>(QStringLiteral("MChoice_0")),
                                   main.findChild<QLabel*>(QStringLiteral("Tooltip"))};
        QStringList cuts;
        for (int n = 0; n < NoteNaming::SystemCount; ++n) {
            const auto naming = static_cast<NoteNaming::System>(n);
            // As the Note names list does it: the window fits its captions to the naming.
            NoteNaming::setCurrent(naming);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&main, &change);
            for (QWidget* holder : std::as_const(holders)) {
                QVERIFY(holder);
                const QString previous = holder->property("text").toString();
                for (const QString& name : ButtonNames) {
                    holder->setProperty("text", NoteNaming::shown(name, naming));
                    for (const QString& cut : cutTexts(holder))
                        cuts << NoteNaming::settingsValue(naming) + QStringLiteral(": ") + cut;
                }
                holder->setProperty("text", previous);
            }
        }
        NoteNaming::setCurrent(NoteNaming::System::English);
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("\n") + cuts.join(u'\n')));
    }

    void placeholdersKept()
    {
        QStringList lost;
        for (const QString& path : tsFiles())
            lost << readTs(path).lostPlaceholders;
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("\n") + lost.join(u'\n')));
    }

    void noTranslationUnfinished()
    {
        QStringList unfinished;
        for (const QString& path : tsFiles()) {
            const TsFile ts = readTs(path);
            QVERIFY2(ts.messages > 0, qPrintable(path));
            if (ts.unfinished > 0)
                unfinished << QStringLiteral("%1: %2 of %3 unfinished").arg(ts.language).arg(ts.unfinished).arg(ts.messages);
        }
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLanguageFit)
#include "test_language_fit.moc"
