/*
 * Builds a fixed-size window whose controls are placed in twips converted to pixels, and keeps it
 * in step with the GameEngine or with whichever practice drill is chosen. The engine's changed
 * signal, and each drill's, leads to refresh(), which reads getters and sets every widget;
 * refresh() hands over to refreshPractice() while m_practice is set. Clicks, Start, Stop and
 * instrument sounds go to the drill when one is chosen and to the engine otherwise. The sound,
 * marked-button and tempo choices are stored through QSettings. setPracticeDrills() must run once
 * with both drills before the practice controls, the two extra game-mode entries and
 * choosePractice() can be used.
 */
#include "app/main_window.h"

#include "app/menu_strip.h"
#include "app/menu_dispatcher.h"
#include "app/practice_panel.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "keyboard/note_naming.h"
#include "keyboard/pointer.h"
#include "midi/instrument_input.h"
#include "practice/pattern_drill.h"
#include "practice/progression_drill.h"
#include "sound/button_sounder.h"
#include "sound/sound_output.h"
#include "window_kit/display_language.h"
#include "window_kit/twips.h"
#include "window_kit/window_look.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>

using namespace BassLayout;
using WindowLook::designFont;
using WindowLook::TextColour;

namespace {

// Passed to setFixedSize in the constructor, so the window cannot be resized; the backdrop below
// is drawn at 1024 by 700 pixels.
constexpr QSize ClientSize(Twips::toPixels(15270), Twips::toPixels(10485));
// Chord text colour while the engine reports ChordColour::Answered; any other state uses
// TextColour.
const QColor AnsweredColour(0x5c, 0xe6, 0x5c);
// Read with a default of true in setSoundOutput, so Sound starts ticked until the player unticks
// it.
const QString SoundSettingKey = QStringLiteral("sound/enabled");
// Holds ButtonMarks::settingsValue(); an unreadable value falls back to a default ButtonMarks in
// the constructor.
const QString MarksSettingKey = QStringLiteral("keyboard/marked_buttons");
// Read with PatternDrill::DefaultTempo as the default, and written only while the pattern drill is
// not running.
const QString TempoSettingKey = QStringLiteral("practice/tempo");

} // namespace

// The picture behind everything. Drawn as it is, also while a secondary
// window keeps the main window disabled (a label would grey it out).
class Backdrop : public QWidget
{
public:
    using QWidget::QWidget;
    // Keeps the pixmap and schedules a repaint; the pixmap is drawn as given, unscaled.
    void setPicture(const QPixmap& picture)
    {
        m_picture = picture;
        update();
    }

protected:
    // Paints the pixmap at the top-left corner itself, so a disabled parent does not change how it
    // looks.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

namespace {

} // namespace

// The build steps run before connectEngine(), retranslate() and refresh() because those use the
// widgets they create. The engine gets its data root, player name and marks before initialise().
// m_faces takes the screen's device pixel ratio, or 1.0 when there is no screen yet.
MainWindow::MainWindow(GameEngine& engine, const AppOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_engine(engine), m_options(options), m_faces(screen() ? screen()->devicePixelRatio() : 1.0),
      m_sounder(std::make_unique<ButtonSounder>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quintara"));
    setFixedSize(ClientSize);

    // The backdrop is created first, so the widgets created after it lie above it.
    m_background = new Backdrop(this);
    m_background->setObjectName(QStringLiteral("IMGBG"));
    m_background->setGeometry(0, 0, 1024, 700);
    m_background->setPicture(renderSvg(QStringLiteral(":/assets/main_background.svg"),
                                      QSize(1024, 700), devicePixelRatioF()));
    // With mouse tracking, moves without a pressed button reach mouseMoveEvent, which hides the
    // tooltip box and clears the menu hover.
    m_background->setMouseTracking(true);
    setMouseTracking(true);

    buildControls();
    buildGuessPanel();
    buildHelp();
    buildLanguageChoice();
    buildKeyboard();
    m_menu = new MenuStrip(this,
                           renderSvg(QStringLiteral(":/assets/menu_entry.svg"), {30, 32}, devicePixelRatioF()),
                           renderSvg(QStringLiteral(":/assets/menu_entry_hover.svg"), {30, 32}, devicePixelRatioF()));
    // Clicks are dropped while Start is disabled or a practice session runs, so no menu window
    // opens during play.
    connect(m_menu, &MenuStrip::clicked, this, [this](MenuEntry entry) {
        if (!m_engine.startEnabled() || (m_practice && m_practice->running()))
            return; // no windows during a game or a practice session
        Q_EMIT menuEntryClicked(entry);
        openMenuWindow(entry, this, m_options);
    });
    // The menu strip is created after the tooltip box, so the box is raised again to stay on top
    // of it.
    m_tooltipBox->raise();

    connectEngine();
    retranslate();
    InitHelp();
    m_engine.setDataRoot(m_options.dataRoot);
    m_engine.setPlayerName(m_options.playerName);
    m_engine.setButtonMarks(
        ButtonMarks::fromSettingsValue(QSettings().value(MarksSettingKey).toString()).value_or(ButtonMarks()));
    m_engine.initialise();
    // No output is set yet, so the engine first hears "no sound output"; setSoundOutput() calls
    // this again.
    tellSoundAudible();
    refresh();

    // Centres the window on the screen's available area; without a screen it stays where it is.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    const QString labelStyle = WindowLook::labelStyle(TextColour);

    m_modeCaption = place(new QLabel(this), QStringLiteral("LblGameMode"), Twips::toPixels(720, 3720, 2715, 270));
    m_difficultyCaption = place(new QLabel(this), QStringLiteral("LblDifficulty"),
                                Twips::toPixels(720, 4395, 2715, 270));
    m_playerCaption = place(new QLabel(this), QStringLiteral("LblPlayer"), Twips::toPixels(720, 3045, 2715, 270));
    // The marks of the player's own instrument head the panel of choices.
    m_marksCaption = place(new QLabel(this), QStringLiteral("LblMarkedButtons"),
                           Twips::toPixels(720, 2370, 2715, 270));
    // All four captions share the bold 8.25 pt Arial face and the text colour.
    for (QLabel* caption : {m_modeCaption, m_difficultyCaption, m_playerCaption, m_marksCaption}) {
        caption->setStyleSheet(labelStyle);
        caption->setFont(designFont("Arial", 8.25, true));
    }

    m_player = place(new QLineEdit(this),
                     QStringLiteral("TXTUserName"), Twips::toPixels(720, 3315, 2715, 315));
    // Caps the name at 40 characters, so the engine, the drills and the remembered setting never
    // get a longer name.
    m_player->setMaxLength(40);
    m_player->setText(m_options.playerName);
    // Runs on every keystroke: the engine, any drills and the remembered setting all follow the
    // text at once.
    connect(m_player, &QLineEdit::textChanged, this, [this](const QString& name) {
        m_engine.setPlayerName(name);
        // Both drill pointers stay null until setPracticeDrills(), so each one is checked.
        for (PracticeDrill* drill : {static_cast<PracticeDrill*>(m_patterns), static_cast<PracticeDrill*>(m_progressions)}) {
            if (drill)
                drill->setPlayerName(name);
        }
        rememberPlayerName(name);
    });

    m_gameMode = place(new QComboBox(this),
                       QStringLiteral("GameMode"), Twips::toPixels(720, 4005, 2715, 315));
    m_difficulty = place(new QComboBox(this),
                         QStringLiteral("CmbDifficulty"), Twips::toPixels(720, 4680, 2715, 315));
    m_marks = place(new QComboBox(this),
                    QStringLiteral("CmbMarkedButtons"), Twips::toPixels(720, 2640, 2715, 315));
    // m_patterns is still null here, so only the game modes are listed; setPracticeDrills() fills
    // the lists again with the two practice entries.
    fillChoiceLists();
    m_tooltips = place(new QCheckBox(this), QStringLiteral("Check_Tooltips"), Twips::toPixels(720, 5085, 2715, 285));
    // "Sound" shares the row, right of the "Display Tooltips" caption.
    m_sound = place(new QCheckBox(this),
                    QStringLiteral("Check_Sound"), Twips::toPixels(2520, 5085, 1185, 285));
    for (QCheckBox* box : {m_tooltips, m_sound}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, TextColour);
        box->setPalette(palette);
    }
    // setSoundOutput() enables it once an output is given.
    m_sound->setEnabled(false); // until there is something to sound with

    m_start = place(new QPushButton(this),
                    QStringLiteral("Command1"), Twips::toPixels(5715, 4500, 1050, 645));
    m_stop = place(new QPushButton(this),
                   QStringLiteral("Command2"), Twips::toPixels(8145, 4500, 1050, 645));
    for (QPushButton* b : {m_start, m_stop})
        b->setFont(designFont("Arial", 12, true));

    m_time = place(new QLabel(this), QStringLiteral("LBLTime"), Twips::toPixels(6795, 4500, 1320, 645));
    m_time->setFont(designFont("Arial", 27.75, true));
    m_chord = place(new QLabel(this), QStringLiteral("LblChord"), Twips::toPixels(5715, 2655, 3480, 645));
    m_chord->setFont(designFont("Verdana", 26.25, true));
    m_rounds = place(new QLabel(this),
                     QStringLiteral("LBLRemainingRounds"), Twips::toPixels(5715, 3870, 3480, 240));
    m_points = place(new QLabel(this), QStringLiteral("LblPoints"), Twips::toPixels(5715, 4140, 3480, 240));
    m_log = place(new QLabel(this), QStringLiteral("LBLLog"), Twips::toPixels(4410, 5490, 6180, 330));
    m_log->setFont(designFont("Arial", 12, true));
    for (QLabel* label : {m_time, m_chord, m_log})
        label->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {m_time, m_chord, m_rounds, m_points, m_log})
        label->setStyleSheet(labelStyle);
    m_rounds->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_points->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_hint = place(new QPushButton(this),
                   QStringLiteral("CMDHint"), Twips::toPixels(450, 5490, 3255, 330));
    // Ear Training's question again, under the name label it keeps hidden.
    m_repeat = place(new QPushButton(this),
                     QStringLiteral("CMDRepeat"), Twips::toPixels(6705, 3390, 1500, 360));
    m_repeat->setFont(designFont("Arial", 9.75, true));
    m_repeat->hide();

    // activated fires only on a user's choice, so the indexes that refresh() sets do not come back
    // as choices.
    connect(m_gameMode, &QComboBox::activated, this, &MainWindow::GameMode_Click);
    connect(m_difficulty, &QComboBox::activated, &m_engine, &GameEngine::chooseDifficulty);
    connect(m_marks, &QComboBox::activated, this, &MainWindow::CmbMarkedButtons_Click);
    connect(m_tooltips, &QCheckBox::clicked, &m_engine, &GameEngine::setTooltipsChecked);
    connect(m_sound, &QCheckBox::clicked, this, &MainWindow::Check_Sound_Click);
    // The same button starts either the chosen drill or a game, depending on whether m_practice is
    // set.
    connect(m_start, &QPushButton::clicked, this, [this] { m_practice ? m_practice->start() : m_engine.start(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_practice ? m_practice->stop() : m_engine.stop(); });
    connect(m_hint, &QPushButton::clicked, &m_engine, &GameEngine::showHint);
    connect(m_repeat, &QPushButton::clicked, &m_engine, &GameEngine::repeatSound);

    // The tooltip box is a child widget, not a QToolTip; Button_MouseMove moves and shows it, and
    // IMGBG_MouseMove hides it.
    m_tooltipBox = place(new QWidget(this),
                         QStringLiteral("TooltipBox"), Twips::toPixels(540, 9810, 1545, 420));
    m_tooltipBox->setAutoFillBackground(true);
    m_tooltipBox->setStyleSheet(QStringLiteral("background: #f3ecdc; border: 1px solid #6b1f24;"));
    m_tooltip = new QLabel(m_tooltipBox);
    m_tooltip->setObjectName(QStringLiteral("Tooltip"));
    m_tooltip->setGeometry(m_tooltipBox->rect());
    m_tooltip->setAlignment(Qt::AlignCenter);
    m_tooltip->setFont(designFont("Arial", 13.5, true));
    m_tooltip->setStyleSheet(QStringLiteral("color: #2a0d0f; border: none; background: transparent;"));
    m_tooltipBox->hide();
}

// Lays out the ChoiceCount answer buttons in columns of four over a picture sized to the panel.
void MainWindow::buildGuessPanel()
{
    m_guessPanel = place(new QWidget(this),
                         QStringLiteral("PicGuess"), Twips::toPixels(5715, 2160, 3480, 1590));
    auto* image = new QLabel(m_guessPanel);
    image->setObjectName(QStringLiteral("IMGGuess"));
    image->setGeometry(m_guessPanel->rect());
    image->setPixmap(renderSvg(QStringLiteral(":/assets/guess_panel.svg"), m_guessPanel->size(),
                               devicePixelRatioF()));
    // Choice 6 sits in the bottom row and choice 7 above it.
    constexpr std::array<int, 4> Lefts = {90, 945, 1800, 2655};
    // Row tops per column; column 1 swaps its last two, so k = 6 gets top 1170 (bottom row) and k
    // = 7 gets 810.
    constexpr std::array<std::array<int, 4>, 4> Tops = {{
        {90, 450, 810, 1170}, {90, 450, 1170, 810}, {90, 450, 810, 1170}, {90, 450, 810, 1170}}};
    // Column is k / 4 and row is k % 4: k = 5 gives left 945 − 45 = 900 twips and top 450 twips.
    for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
        auto* choice = new QPushButton(QStringLiteral("-"), m_guessPanel);
        choice->setObjectName(QStringLiteral("MChoice_%1").arg(k));
        // 780 twips, not 690: a solfège chord name ("Соль#М") needs the room.
        choice->setGeometry(Twips::toPixels(Lefts[k / 4] - 45, Tops[k / 4][k % 4], 780, 285));
        choice->setFont(designFont("Arial", 8.25, true));
        // k is captured by value, so each button reports its own index to chooseAnswer.
        connect(choice, &QPushButton::clicked, &m_engine, [this, k] { m_engine.chooseAnswer(k); });
        m_choices[k] = choice;
    }
}

// The help list uses currentIndexChanged rather than activated, so setCurrentIndex calls from
// InitHelp and CMBHelp_Click also update the text.
void MainWindow::buildHelp()
{
    m_helpList = place(new QComboBox(this),
                       QStringLiteral("CMBHelp"), Twips::toPixels(11295, 2790, 3480, 330));
    m_helpText = place(new QPlainTextEdit(this),
                       QStringLiteral("TXTHelp"), Twips::toPixels(11295, 3195, 3480, 2670));
    m_helpText->setReadOnly(true);
    m_helpText->setFont(designFont("Arial", 9, false));
    connect(m_helpList, &QComboBox::currentIndexChanged, this, &MainWindow::CMBHelp_Click);
}

void MainWindow::InitHelp()
{
    // Help is read from helpDir, or from the program's own folder when that is empty, in the
    // current display language.
    m_help = HelpIndex::loadForProgram(m_options.helpDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                   : m_options.helpDir,
                                       DisplayLanguage::current());
    // Each line the index skipped is printed as a warning and loading goes on.
    for (const QString& line : m_help.skippedLines())
        qWarning("%s", qPrintable(line));
    {
        // Blocked while the list is refilled, so clear() and addItems() do not show topics halfway
        // through.
        const QSignalBlocker block(m_helpList);
        m_helpList->clear();
        m_helpList->addItems(m_help.titles());
    }
    // With no topics, the pane shows the error text, or topicText(0) when there is no error text.
    if (m_help.count() == 0) {
        m_helpText->setPlainText(m_help.errorText().isEmpty() ? m_help.topicText(0)
                                                              : m_help.errorText());
        return;
    }
    m_helpList->setCurrentIndex(m_help.startPosition());
    // Called directly because setCurrentIndex emits nothing when the index does not change.
    CMBHelp_Click(m_helpList->currentIndex());
}

// Shows the topic at the given position; when shownPosition maps it elsewhere, jumps there
// instead.
void MainWindow::CMBHelp_Click(int position)
{
    const int shown = m_help.shownPosition(position);
    if (shown >= 0 && shown != position) {
        // The index change fires currentIndexChanged, which calls this again with the topic's
        // position and shows its text.
        m_helpList->setCurrentIndex(shown); // a heading: its first topic answers
        return;
    }
    // A negative shown position, or one equal to the position, shows that position's own text.
    m_helpText->setPlainText(m_help.topicText(position));
}

void MainWindow::buildKeyboard()
{
    // The hint offset comes from button 0; each hint then sits at its button's position minus this
    // offset.
    const QRect first = Twips::toPixels(buttonRectTwips(0));
    const QPoint hintOffset(first.left() - Twips::toPixels(585), first.top() - Twips::toPixels(6750));
    const QFont hintFont = designFont("Arial", 8.25, true);
    // Each button reports its own index to Button_Click and Button_MouseMove.
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new KeyboardButton(i, m_faces, this);
        connect(button, &KeyboardButton::clicked, this, &MainWindow::Button_Click);
        connect(button, &KeyboardButton::pointerMoved, this, &MainWindow::Button_MouseMove);
        m_buttons[i] = button;
    }
    // Hint captions go over their buttons, 45 twips left and 90 twips higher.
    for (int i = 0; i < ButtonCount; ++i) {
        auto* hint = new QLabel(this);
        hint->setObjectName(QStringLiteral("TXTHint_%1").arg(i));
        const QRect r = Twips::toPixels(buttonRectTwips(i));
        // For button 0 this gives left 585 twips and top 6750 twips; every other hint keeps its
        // button's distance from button 0.
        hint->setGeometry(r.left() - hintOffset.x(), r.top() - hintOffset.y(), Twips::toPixels(555),
                          Twips::toPixels(285));
        hint->setAlignment(Qt::AlignCenter);
        hint->setFont(hintFont);
        hint->setStyleSheet(QStringLiteral(
            "background: #fffbea; color: #2a0d0f; border: 1px solid #8a6d3b;"));
        // Clicks pass through the caption to the button under it.
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        hint->hide();
        m_hints[i] = hint;
    }
    // Widens all captions to the longest name in the current naming.
    fitHintCaptions();
}

// The sounder turns the engine's button sounds into audio and reports back as a notice when it
// could not sound.
void MainWindow::connectEngine()
{
    connect(&m_engine, &GameEngine::changed, this, &MainWindow::refresh);
    connect(&m_engine, &GameEngine::pointerHomeRequested, this, &MainWindow::movePointerHome);
    connect(&m_engine, &GameEngine::buttonSounded, m_sounder.get(), &ButtonSounder::soundButton);
    connect(m_sounder.get(), &ButtonSounder::silent, &m_engine, &GameEngine::addNotice);
}

// A null output leaves the Sound box greyed and unticked; otherwise the box is ticked from the
// remembered setting, which defaults to true.
void MainWindow::setSoundOutput(SoundOutput* output)
{
    m_sounder->setOutput(output);
    if (m_patterns)
        m_patterns->setOutput(output);
    const bool on = output && QSettings().value(SoundSettingKey, true).toBool();
    m_sound->setEnabled(output != nullptr);
    m_sound->setChecked(on);
    m_sounder->setEnabled(on);
    tellSoundAudible();
}

// Checks in order and reports the first reason sound is not heard: no output, Sound unticked, or
// no audio device.
void MainWindow::tellSoundAudible()
{
    const SoundOutput* output = m_sounder->output();
    if (!output)
        m_engine.setSoundAudible(false, tr("no sound output"));
    else if (!m_sound->isChecked())
        m_engine.setSoundAudible(false, tr("tick Sound"));
    else if (!output->available())
        m_engine.setSoundAudible(false, tr("no audio device"));
    else
        m_engine.setSoundAudible(true);
}

// The position is turned into marks, applied to the engine and remembered for the next run.
void MainWindow::CmbMarkedButtons_Click(int position)
{
    // The list was filled in ButtonMarks choice order, so its position matches the index.
    const ButtonMarks marks = ButtonMarks::fromIndex(position);
    m_engine.setButtonMarks(marks);
    QSettings().setValue(MarksSettingKey, marks.settingsValue());
}

// Only the old instrument's connections to this window are removed before the new one is wired up;
// null just disconnects.
void MainWindow::setInstrument(InstrumentInput* instrument)
{
    if (m_instrument)
        disconnect(m_instrument, nullptr, this, nullptr);
    m_instrument = instrument;
    if (!instrument)
        return;
    connect(instrument, &InstrumentInput::soundPlayed, this, [this](const SoundAnswer& answer) {
        // A played sound answers the drill when one is chosen, otherwise the game.
        m_practice ? m_practice->answerBySound(answer) : m_engine.answerBySound(answer);
    });
    connect(instrument, &InstrumentInput::instrumentLost, this,
            [this] { m_engine.addNotice(tr("instrument unplugged, use the mouse")); });
    // Each setup change is saved and then reaches the pattern drill's late-arrival window.
    connect(instrument, &InstrumentInput::setupChanged, this, [this, instrument] {
        rememberInstrumentSetup(instrument->setup());
        followInstrumentSetup();
    });
    followInstrumentSetup();
}

void MainWindow::Check_Sound_Click(bool checked)
{
    m_sounder->setEnabled(checked);
    QSettings().setValue(SoundSettingKey, checked);
    tellSoundAudible();
}

// Aims at 225 twips right of and below the home button's top-left corner; returns whether the
// pointer could be moved.
bool MainWindow::movePointerHome()
{
    const QRect home = buttonRectTwips(HomeButton);
    return MoveCursorTo(this, home.left() + 225, home.top() + 225);
}

// The tooltip is cleared when the whole text fits, so it appears only for cut messages.
void MainWindow::setLogText(const QString& text)
{
    // A long message (a file error) is cut to the line; the whole text is the tooltip.
    const QFontMetrics metrics(m_log->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, m_log->width());
    m_log->setText(shown);
    m_log->setToolTip(shown == text ? QString() : text);
}

// Copies every engine getter onto the widgets; refresh is the only place the game view is updated
// from the engine.
void MainWindow::refresh()
{
    if (m_practice) {
        refreshPractice();
        return;
    }
    const GameEngine& e = m_engine;
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i]->setFace(e.face(i));
        m_buttons[i]->setEnabled(e.buttonEnabled(i));
        // Button names go through NoteNaming, so hints follow the chosen naming system.
        m_hints[i]->setText(NoteNaming::shown(ButtonNames[i]));
        m_hints[i]->setVisible(e.hintCaptionVisible(i));
        // A visible hint is raised above the keyboard buttons it covers.
        if (e.hintCaptionVisible(i))
            m_hints[i]->raise();
    }
    {
        // Setting the indexes while blocked keeps the lists from sending choices back to the
        // engine.
        const QSignalBlocker blockMode(m_gameMode);
        const QSignalBlocker blockDifficulty(m_difficulty);
        const QSignalBlocker blockMarks(m_marks);
        m_gameMode->setCurrentIndex(e.gameMode().index());
        m_difficulty->setCurrentIndex(e.difficulty());
        m_marks->setCurrentIndex(e.buttonMarks().index());
    }
    m_gameMode->setEnabled(e.choiceListsEnabled());
    m_difficulty->setEnabled(e.choiceListsEnabled());
    m_marks->setEnabled(e.choiceListsEnabled());
    m_tooltips->setChecked(e.tooltipsChecked());
    m_tooltips->setEnabled(e.tooltipsEnabled());
    m_player->setEnabled(!e.gameRunning());
    m_start->setEnabled(e.startEnabled());
    m_stop->setEnabled(e.stopEnabled());
    m_hint->setEnabled(e.hintEnabled());
    m_hint->setText(e.hintCaption());
    m_time->setText(e.timeText());
    m_chord->setText(e.chordText());
    const QColor chordColour = e.chordColour() == GameEngine::ChordColour::Answered ? AnsweredColour
                                                                                   : TextColour;
    m_chord->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(chordColour.name()));
    m_rounds->setText(e.roundsText());
    m_points->setText(e.pointsText());
    setLogText(e.logText());
    m_guessPanel->setVisible(e.guessPanelVisible());
    // Ear Training asks by sound: Sound stays on while its game runs.
    m_sound->setEnabled(m_sounder->output() && !(e.gameRunning() && e.repeatVisible()));
    m_repeat->setVisible(e.repeatVisible());
    m_repeat->setEnabled(e.repeatEnabled());
    for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
        m_choices[k]->setText(e.choiceCaption(k));
        m_choices[k]->setEnabled(e.choiceEnabled(k));
    }
    // The tooltip box is hidden only when tooltips are both unticked and unavailable; otherwise it
    // stays until the pointer leaves.
    if (e.tooltipsChecked() == false && !e.tooltipsEnabled())
        m_tooltipBox->hide();
}

// Shows the button's name in the tooltip box 300 twips right of the pointer, whose position is
// given in twips within the button.
void MainWindow::Button_MouseMove(int index, QPoint twips)
{
    if (!m_engine.tooltipsChecked())
        return;
    const QRect button = buttonRectTwips(index);
    // The button's top-left plus the pointer's position in twips gives the pointer's place in the
    // window.
    m_tooltipBox->move(Twips::toPixels(button.left() + twips.x() + 300),
                       Twips::toPixels(button.top() + twips.y()));
    m_tooltip->setText(NoteNaming::shown(ButtonNames[index]));
    m_tooltipBox->show();
    m_tooltipBox->raise();
}

// Runs whenever the pointer is over the backdrop: drops the tooltip and the menu's hover look.
void MainWindow::IMGBG_MouseMove()
{
    m_tooltipBox->hide();
    m_menu->clearHover();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over the backdrop and over grey (disabled) buttons arrive here.
    IMGBG_MouseMove();
    // Accepted so the move goes no further up the parent chain.
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys do nothing on the main window: the game is played with the mouse.
    event->accept();
}

// ---------------------------------------------------------------- practice

void MainWindow::setPracticeDrills(PatternDrill* patterns, ProgressionDrill* progressions)
{
    // Only the first call with both drills non-null has any effect; later calls and nulls are
    // ignored.
    if (m_patterns || !patterns || !progressions)
        return; // once, and both
    m_patterns = patterns;
    m_progressions = progressions;
    // Both drills get the data root, the current name from the field, and the same refresh and
    // sounder connections.
    for (PracticeDrill* drill : {static_cast<PracticeDrill*>(patterns), static_cast<PracticeDrill*>(progressions)}) {
        drill->setDataRoot(m_options.dataRoot);
        drill->setPlayerName(m_player->text());
        connect(drill, &PracticeDrill::changed, this, &MainWindow::refresh);
        connect(drill, &PracticeDrill::buttonSounded, m_sounder.get(), &ButtonSounder::soundButton);
    }
    // Only the pattern drill gets the sound output and a tempo.
    patterns->setOutput(m_sounder->output());
    patterns->setTempo(QSettings().value(TempoSettingKey, PatternDrill::DefaultTempo).toInt());
    // The practice controls must exist before fillChoiceLists(), which fills m_practiceItem.
    followInstrumentSetup();
    buildPracticeControls();
    fillChoiceLists();
}

void MainWindow::buildPracticeControls()
{
    // The practice panel takes the guess panel's rectangle, and choosePractice() shows one or the
    // other.
    m_practicePanel = place(new PracticePanel(this), QStringLiteral("PracticePanel"),
                            Twips::toPixels(5715, 2160, 3480, 1590));
    m_practicePanel->hide();
    // The pattern or progression list sits where the difficulty list is and is shown in its place.
    m_practiceItem = place(new QComboBox(this), QStringLiteral("CmbPracticeItem"), m_difficulty->geometry());
    m_practiceItem->hide();
    // The position picks a pattern or a progression, depending on which drill is chosen.
    connect(m_practiceItem, &QComboBox::activated, this, [this](int position) {
        if (m_practice == m_patterns)
            m_patterns->choosePattern(Practice::patternFromIndex(position));
        else if (m_practice == m_progressions)
            m_progressions->chooseProgression(Practice::progressionFromIndex(position));
    });
    // The tempo where a game shows its time, between Start and Stop.
    m_tempo = place(new QSpinBox(this), QStringLiteral("SpinTempo"), m_time->geometry().adjusted(4, 6, -4, -6));
    m_tempo->setRange(PatternDrill::MinTempo, PatternDrill::MaxTempo);
    m_tempo->setFont(designFont("Arial", 15, true));
    m_tempo->setAlignment(Qt::AlignCenter);
    // With keyboard tracking off, typed digits count only when committed, not after each key.
    m_tempo->setKeyboardTracking(false);
    m_tempo->hide();
    // The drill gets every new tempo, but it is saved only between runs.
    connect(m_tempo, &QSpinBox::valueChanged, this, [this](int bpm) {
        m_patterns->setTempo(bpm);
        if (!m_patterns->running())
            QSettings().setValue(TempoSettingKey, m_patterns->tempo());
    });
}

// For example, a gatherMs of 40 gives a late-arrival time of 100 ms. Nothing happens until both
// the pattern drill and the instrument are set.
void MainWindow::followInstrumentSetup()
{
    // A played button is known only once its notes are gathered: a beat
    // waits that long, and a little more, for it.
    if (m_patterns && m_instrument)
        m_patterns->setLateArrivalMs(m_instrument->setup().gatherMs + 60);
}

// Positions below GameMode::Count are games; Count is Patterns and Count + 1 is Progressions,
// which are listed only after setPracticeDrills().
void MainWindow::GameMode_Click(int position)
{
    if (position < GameMode::Count) {
        choosePractice(nullptr);
        m_engine.chooseGameMode(position);
        return;
    }
    choosePractice(position == GameMode::Count ? static_cast<PracticeDrill*>(m_patterns)
                                               : static_cast<PracticeDrill*>(m_progressions));
}

// Swaps the game widgets for the practice ones; choosing the current drill again does nothing.
void MainWindow::choosePractice(PracticeDrill* drill)
{
    if (drill == m_practice)
        return;
    m_practice = drill;
    const bool practice = drill != nullptr;
    m_chord->setVisible(!practice);
    m_practicePanel->setVisible(practice);
    m_difficulty->setVisible(!practice);
    m_practiceItem->setVisible(practice);
    // For patterns the tempo box replaces the time label; the other two modes keep the time.
    m_time->setVisible(drill != m_patterns);
    m_tempo->setVisible(drill == m_patterns);
    // retranslate() renames the difficulty caption and refills the practice item list for the new
    // drill.
    retranslate();
    if (practice) {
        m_guessPanel->hide();
        // The guess panel shares the practice panel's place, so it is hidden and the panel raised.
        m_practicePanel->raise();
    }
    refresh();
}

// Routes a keyboard click to the chosen drill or to the engine.
void MainWindow::Button_Click(int index)
{
    // In practice the pointer stays where the hand is: the next button is
    // found from the last one, not from C.
    if (m_practice)
        m_practice->clickButton(index);
    else
        m_engine.clickButton(index);
}

// Every button stays enabled and hint captions are hidden; only the drill's pressed button shows a
// pressed face.
void MainWindow::refreshPractice()
{
    const PracticeDrill& d = *m_practice;
    const bool running = d.running();
    const ButtonMarks marks = m_engine.buttonMarks();
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i]->setFace(i == d.pressedButton() ? pressedFace(i, marks) : restingFace(i, true, marks));
        m_buttons[i]->setEnabled(true);
        m_hints[i]->setVisible(false);
    }
    {
        const QSignalBlocker blockMode(m_gameMode);
        const QSignalBlocker blockItem(m_practiceItem);
        const QSignalBlocker blockTempo(m_tempo);
        // The drill entries come straight after the game modes: Count for patterns and Count + 1
        // for progressions.
        m_gameMode->setCurrentIndex(GameMode::Count + (m_practice == m_patterns ? 0 : 1));
        m_practiceItem->setCurrentIndex(m_practice == m_patterns ? int(m_patterns->pattern())
                                                                 : int(m_progressions->progression()));
        // Setting the value only when it differs keeps a tempo being typed from being replaced.
        if (m_tempo->value() != m_patterns->tempo()) // leaves a tempo being typed alone
            m_tempo->setValue(m_patterns->tempo());
    }
    // While a session runs, the lists, name and Start are locked and only Stop is active.
    m_gameMode->setEnabled(!running);
    m_practiceItem->setEnabled(!running);
    m_marks->setEnabled(!running);
    m_player->setEnabled(!running);
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
    // Hints are not offered in practice.
    m_hint->setEnabled(false);
    m_practicePanel->setContent(d.title(), d.hintText(), d.columns());
    m_rounds->setText(d.statusText());
    m_points->setText(d.pointsText());
    m_time->setText(d.timeText());
    setLogText(d.logText());
}

// ---------------------------------------------------------------- language

void MainWindow::buildLanguageChoice()
{
    // Above the help pane, whose topics follow the language too.
    const QFont captionFont = designFont("Arial", 8.25, true);
    const QString labelStyle = WindowLook::labelStyle(TextColour);
    // These rectangles are in pixels, not twips, unlike the controls above.
    m_languageCaption = place(new QLabel(this), QStringLiteral("LblLanguage"), QRect(750, 131, 118, 15));
    m_namingCaption = place(new QLabel(this), QStringLiteral("LblNoteNames"), QRect(876, 131, 118, 15));
    for (QLabel* caption : {m_languageCaption, m_namingCaption}) {
        caption->setFont(captionFont);
        caption->setStyleSheet(labelStyle);
    }
    m_language = place(new QComboBox(this), QStringLiteral("CmbLanguage"), QRect(750, 147, 118, 22));
    m_naming = place(new QComboBox(this), QStringLiteral("CmbNoteNames"), QRect(876, 147, 118, 22));
    for (QComboBox* list : {m_language, m_naming}) {
        list->setFont(designFont("Arial", 8.25, false));
        // The drop-down lists are at least 160 px wide, so native names are not cut.
        list->view()->setMinimumWidth(160);
    }
    // Each entry carries its language code, which the activated handler passes to chooseLanguage.
    for (const DisplayLanguage::Language& language : DisplayLanguage::languages())
        m_language->addItem(language.nativeName, language.code);
    for (int k = 0; k < NoteNaming::SystemCount; ++k)
        m_naming->addItem(NoteNaming::title(static_cast<NoteNaming::System>(k)), k);
    // Selects the current language and naming before the handlers are connected.
    showLanguageChoice();
    // The change reaches every window (this one too) as a LanguageChange.
    connect(m_language, &QComboBox::activated, this, [this](int position) {
        // chooseLanguage is given the code stored with the entry, not its caption.
        DisplayLanguage::chooseLanguage(m_language->itemData(position).toString());
    });
    connect(m_naming, &QComboBox::activated, this, [this](int position) {
        DisplayLanguage::chooseNaming(static_cast<NoteNaming::System>(m_naming->itemData(position).toInt()));
    });
}

// Marks the current choices without sending them back as new ones.
void MainWindow::showLanguageChoice()
{
    const QSignalBlocker blockLanguage(m_language);
    const QSignalBlocker blockNaming(m_naming);
    // An unknown current code selects the first language; an unknown naming leaves the naming list
    // with no choice.
    m_language->setCurrentIndex(qMax(0, m_language->findData(DisplayLanguage::current())));
    m_naming->setCurrentIndex(m_naming->findData(static_cast<int>(DisplayLanguage::currentNaming())));
}

void MainWindow::changeEvent(QEvent* event)
{
    // m_start guards against a LanguageChange that arrives before buildControls() has run.
    if (event->type() == QEvent::LanguageChange && m_start) {
        retranslate();
        // The chosen topic is kept by position and set again if the new help still has that many
        // topics.
        const int topic = m_helpList->currentIndex();
        InitHelp(); // the topics of the new language
        if (topic >= 0 && topic < m_helpList->count())
            m_helpList->setCurrentIndex(topic);
        refresh();
    }
    QWidget::changeEvent(event);
}

// Each refill keeps the chosen position, cut to the last entry when the list is shorter; an empty
// list gets −1.
void MainWindow::fillChoiceLists()
{
    // The lists hold the same entries in the same order in every language;
    // refresh() chooses from the engine's values, never from a caption.
    const auto fill = [](QComboBox* list, const QStringList& texts) {
        const QSignalBlocker block(list);
        const int chosen = list->currentIndex();
        list->clear();
        list->addItems(texts);
        list->setCurrentIndex(qMin(chosen, int(texts.size()) - 1));
    };
    // The two practice entries are added only once the drills exist.
    QStringList modes = GameMode::displayTexts();
    if (m_patterns)
        modes << tr("Patterns") << tr("Progressions");
    fill(m_gameMode, modes);
    QStringList difficulties;
    for (int d = 0; d < DifficultyCount; ++d)
        difficulties << difficultyDisplayText(d);
    fill(m_difficulty, difficulties);
    QStringList marks;
    for (int k = 0; k < ButtonMarks::ChoiceCount; ++k)
        marks << ButtonMarks::text(static_cast<ButtonMarks::Choice>(k));
    fill(m_marks, marks);
    // m_practiceItem exists only after buildPracticeControls(); with no drill chosen it is
    // emptied.
    if (m_practiceItem) {
        QStringList items;
        if (m_practice && m_practice == m_patterns) {
            for (Practice::Pattern pattern : Practice::AllPatterns)
                items << Practice::patternTitle(pattern);
        } else if (m_practice && m_practice == m_progressions) {
            for (int k = 0; k < Practice::ProgressionCount; ++k)
                items << Practice::progressionTitle(Practice::progressionFromIndex(k));
        }
        fill(m_practiceItem, items);
    }
}

// Sets every caption from tr() and refills the lists, so it runs both at construction and on each
// language change.
void MainWindow::retranslate()
{
    m_modeCaption->setText(tr("Game mode"));
    // The caption over the shared list names what it holds: a pattern, a progression or the
    // difficulty.
    m_difficultyCaption->setText(m_practice && m_practice == m_patterns       ? tr("Pattern")
                                 : m_practice && m_practice == m_progressions ? tr("Progression")
                                                                              : tr("Difficulty"));
    m_playerCaption->setText(tr("Player"));
    m_marksCaption->setText(tr("Marked buttons"));
    m_player->setPlaceholderText(tr("Your name"));
    m_marks->setToolTip(tr("The bass buttons besides C that carry a mark on your instrument"));
    m_tooltips->setText(tr("Display Tooltips"));
    m_sound->setText(tr("Sound"));
    m_languageCaption->setText(tr("Language"));
    m_namingCaption->setText(tr("Note names"));
    m_language->setToolTip(tr("The language of the windows and help; at first the system's"));
    m_naming->setToolTip(tr("How notes and buttons are named; records keep the English names"));
    showLanguageChoice();
    m_start->setText(tr("Start"));
    m_stop->setText(tr("Stop"));
    m_repeat->setText(tr("Repeat"));
    m_repeat->setToolTip(tr("Plays the sound of this round again; the clock runs on"));
    if (m_tempo) {
        m_tempo->setToolTip(
            tr("Tempo in beats per minute (%1 to %2)").arg(PatternDrill::MinTempo).arg(PatternDrill::MaxTempo));
    }
    fillChoiceLists();
    fitHintCaptions();
    // The reasons given to the engine are translated text, so they are sent again.
    tellSoundAudible(); // its reasons are words too
}

// Resizes every hint caption to one common width; it does nothing before buildKeyboard() has
// created them.
void MainWindow::fitHintCaptions()
{
    // A hint caption is as wide as the design's 555 twips, or as the longest
    // name of the naming needs ("Соль#М"), from the design's left edge.
    if (!m_hints[0])
        return;
    const QFontMetrics metrics(m_hints[0]->font(), m_hints[0]);
    // Starts from 555 twips and grows to the widest shown name.
    int width = Twips::toPixels(555);
    for (const QString& name : ButtonNames)
        width = qMax(width, metrics.horizontalAdvance(NoteNaming::shown(name)) + 4); // text and border
    for (QLabel* hint : m_hints)
        hint->resize(width, hint->height());
}
