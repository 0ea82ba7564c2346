#include "midi/instrument_window.h"

#include "keyboard/note_naming.h"

#include "keyboard/bass_layout.h"
#include "midi/bass_monitor.h"
#include "midi/instrument_input.h"
#include "window_kit/window_look.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>

using WindowLook::goldGradient;
using WindowLook::pixelFont;
using WindowLook::setTextColour;
using WindowLook::SoftTextColour;
using WindowLook::TextColour;

namespace {

constexpr QRect InputPanel(16, 70, 688, 92);
constexpr QRect ButtonsPanel(16, 172, 688, 142);
constexpr QRect MonitorPanel(16, 324, 688, 264);
constexpr int HeadingHeight = 34;

QLabel* textLabel(const QString& text, QWidget* parent, const QRect& geometry, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(pixelFont("Arial", 13, false));
    setTextColour(label, colour);
    label->setGeometry(geometry);
    return label;
}

// "C3", "F#4": note names with middle C (60) as C4.
QString noteName(int note)
{
    static const char* const Names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return NoteNaming::shown(QString::fromLatin1(Names[note % 12]) + QString::number(note / 12 - 1));
}

// What a set of pitch classes is called: its buttons' names, else its notes.
QString soundText(PitchClassSet sound)
{
    const QStringList names = ButtonSounds::namesSounding(sound);
    if (!names.isEmpty())
        return NoteNaming::shown(names).join(QStringLiteral(" / "));
    static const char* const Names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QStringList notes;
    for (int pc = 0; pc < 12; ++pc) {
        if (sound.contains(pc))
            notes.append(NoteNaming::shown(QString::fromLatin1(Names[pc])));
    }
    return notes.join(QStringLiteral("+"));
}

} // namespace

InstrumentWindow* InstrumentWindow::open(QWidget* mainWindow, InstrumentInput& instrument)
{
    return openFor<InstrumentWindow>(mainWindow, instrument);
}

InstrumentWindow::InstrumentWindow(QWidget* mainWindow, InstrumentInput& instrument)
    : SecondaryWindow(Kind::Dialog, mainWindow), m_instrument(instrument)
{
    setObjectName(QStringLiteral("Instrument"));
    setWindowTitle(tr("Instrument"));
    setFixedSize(Width, Height);

    auto* intro = textLabel(tr("Answer on your accordion: connect its MIDI and play the bass side."), this,
                            QRect(214, 22, Width - 214 - 16, 26), SoftTextColour);
    intro->setObjectName(QStringLiteral("Intro"));

    buildInput();
    buildChannels();
    buildMonitor();

    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("Close"));
    m_close->setFont(pixelFont("Arial", 13, true));
    m_close->setGeometry(Width - 16 - 100, Height - 12 - 30 + 2, 100, 30);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    const auto showInput = [this] {
        showPorts();
        showConnection();
    };
    connect(&m_instrument, &InstrumentInput::portsChanged, this, showInput);
    connect(&m_instrument, &InstrumentInput::connectionChanged, this, showInput);
    connect(&m_instrument, &InstrumentInput::setupChanged, this, [this] {
        showPorts();
        showSetup();
    });
    connect(&m_instrument, &InstrumentInput::learnChanged, this, &InstrumentWindow::showLearn);
    connect(&m_instrument, &InstrumentInput::gestureHeard, this, &InstrumentWindow::showGesture);

    m_instrument.lookAtPorts(); // a fresh list, not the last second's
    showPorts();
    showConnection();
    showSetup();
    showLearn();
}

InstrumentWindow::~InstrumentWindow()
{
    m_instrument.stopLearn(); // nothing is learned with the window gone
}

void InstrumentWindow::buildInput()
{
    const QRect& r = InputPanel;
    m_port = new QComboBox(this);
    m_port->setObjectName(QStringLiteral("Port"));
    m_port->setFont(pixelFont("Arial", 13, false));
    m_port->setGeometry(r.left() + 130, r.top() + 8, 420, 26);
    connect(m_port, &QComboBox::activated, this,
            [this](int position) { m_instrument.choosePort(m_port->itemData(position).toString()); });

    m_portStatus = textLabel(QString(), this, QRect(r.left() + 14, r.top() + HeadingHeight + 6, r.width() - 28, 44),
                             SoftTextColour);
    m_portStatus->setObjectName(QStringLiteral("PortStatus"));
    m_portStatus->setWordWrap(true);
    m_portStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void InstrumentWindow::buildChannels()
{
    const QRect& r = ButtonsPanel;
    const int row1 = r.top() + HeadingHeight + 4;
    const int row2 = row1 + 34;
    textLabel(tr("Bass buttons on channel"), this, QRect(r.left() + 14, row1, 180, 26), TextColour);
    m_bassChannel = new QSpinBox(this);
    m_bassChannel->setObjectName(QStringLiteral("BassChannel"));
    m_bassChannel->setGeometry(r.left() + 196, row1, 60, 26);
    textLabel(tr("Chord buttons on channel"), this, QRect(r.left() + 290, row1, 190, 26), TextColour);
    m_chordChannel = new QSpinBox(this);
    m_chordChannel->setObjectName(QStringLiteral("ChordChannel"));
    m_chordChannel->setGeometry(r.left() + 482, row1, 60, 26);
    for (QSpinBox* box : {m_bassChannel, m_chordChannel}) {
        box->setRange(1, 16);
        box->setFont(pixelFont("Arial", 13, false));
        connect(box, &QSpinBox::valueChanged, this, [this] {
            m_instrument.setChannels(m_bassChannel->value() - 1, m_chordChannel->value() - 1);
        });
    }

    textLabel(tr("Notes within"), this, QRect(r.left() + 14, row2, 96, 26), TextColour);
    m_gather = new QSpinBox(this);
    m_gather->setObjectName(QStringLiteral("GatherWindow"));
    m_gather->setGeometry(r.left() + 112, row2, 80, 26);
    m_gather->setRange(InstrumentSetup::MinGatherMs, InstrumentSetup::MaxGatherMs);
    m_gather->setSuffix(tr(" ms"));
    m_gather->setFont(pixelFont("Arial", 13, false));
    connect(m_gather, &QSpinBox::valueChanged, this, [this](int ms) { m_instrument.setGatherMs(ms); });
    textLabel(tr("of the first are one button (a chord's three notes arrive close together)"), this,
              QRect(r.left() + 200, row2, r.width() - 214, 26), SoftTextColour);

    const int row3 = row2 + 36;
    m_learn = new QPushButton(tr("Learn"), this);
    m_learn->setObjectName(QStringLiteral("Learn"));
    m_learn->setFont(pixelFont("Arial", 13, true));
    m_learn->setGeometry(r.left() + 14, row3 + 2, 96, 28);
    connect(m_learn, &QPushButton::clicked, this, &InstrumentWindow::Learn_Click);
    m_learnText = textLabel(QString(), this, QRect(r.left() + 122, row3 - 4, r.width() - 136, 40), TextColour);
    m_learnText->setObjectName(QStringLiteral("LearnText"));
    m_learnText->setWordWrap(true);
}

void InstrumentWindow::buildMonitor()
{
    const QRect& r = MonitorPanel;
    m_heard = new QLabel(this);
    m_heard->setObjectName(QStringLiteral("Heard"));
    m_heard->setFont(pixelFont("Verdana", 17, true));
    setTextColour(m_heard, QColor(0xff, 0xc8, 0x3d));
    m_heard->setGeometry(r.left() + 130, r.top() + 6, 300, 28);
    m_heardNotes = textLabel(QString(), this, QRect(r.left() + 440, r.top() + 6, r.width() - 454, 28),
                             SoftTextColour);
    m_heardNotes->setObjectName(QStringLiteral("HeardNotes"));
    m_heardNotes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_monitor = new BassMonitor(this);
    m_monitor->setObjectName(QStringLiteral("Monitor"));
    m_monitor->move(r.left() + (r.width() - m_monitor->width()) / 2, r.top() + HeadingHeight + 4);
    auto* legend = textLabel(tr("Each button you play lights here with the name the game understood."), this,
                             QRect(r.left() + 14, r.bottom() - 28, r.width() - 28, 22), SoftTextColour);
    legend->setAlignment(Qt::AlignCenter);
}

void InstrumentWindow::showPorts()
{
    const QString chosen = m_instrument.setup().port;
    const QStringList ports = m_instrument.ports();
    const QSignalBlocker block(m_port);
    m_port->clear();
    m_port->addItem(tr("(none)"), QString());
    for (const QString& port : ports)
        m_port->addItem(port, port);
    if (!chosen.isEmpty() && !ports.contains(chosen))
        m_port->addItem(tr("%1 (not plugged in)").arg(chosen), chosen);
    m_port->setCurrentIndex(qMax(0, m_port->findData(chosen)));
}

void InstrumentWindow::showConnection()
{
    const QString port = m_instrument.setup().port;
    switch (m_instrument.connection()) {
    case InstrumentInput::Connection::Open:
        m_portStatus->setText(tr("Connected. Play a bass button: it lights below. In Training and Knockout "
                                 "your instrument answers as a click would."));
        break;
    case InstrumentInput::Connection::Waiting:
        m_portStatus->setText(tr("%1 is not plugged in. It opens as soon as it appears.").arg(port));
        break;
    case InstrumentInput::Connection::None:
        m_portStatus->setText(m_instrument.ports().isEmpty()
                                  ? tr("No MIDI input found. Connect your instrument's MIDI or USB cable; "
                                       "the list follows what is plugged in.")
                                  : tr("Choose the input your instrument is connected to."));
        break;
    }
    showLearn();
}

void InstrumentWindow::showSetup()
{
    const InstrumentSetup& setup = m_instrument.setup();
    const QSignalBlocker blockBass(m_bassChannel);
    const QSignalBlocker blockChord(m_chordChannel);
    const QSignalBlocker blockGather(m_gather);
    m_bassChannel->setValue(setup.bassChannel + 1);
    m_chordChannel->setValue(setup.chordChannel + 1);
    m_gather->setValue(setup.gatherMs);
}

void InstrumentWindow::Learn_Click()
{
    if (m_instrument.learning()) {
        m_instrument.stopLearn();
        return;
    }
    m_instrument.startLearn();
}

void InstrumentWindow::showLearn()
{
    const bool learning = m_instrument.learning();
    const InstrumentLearn& learn = m_instrument.learn();
    const bool refused = m_instrument.lastVerdict() != InstrumentLearn::Verdict::Taken;
    m_learn->setText(learning ? tr("Stop") : tr("Learn"));
    m_learn->setEnabled(learning || m_instrument.connection() == InstrumentInput::Connection::Open);
    if (learning && learn.step() == InstrumentLearn::Step::BassC) {
        m_learnText->setText(refused ? tr("That was %1, not a C. Press the C bass button.")
                                           .arg(soundText(learn.refused()))
                                     : tr("Press the C bass button."));
        return;
    }
    if (learning) {
        m_learnText->setText(refused ? tr("That was %1, not C major. Press the C major button.")
                                           .arg(soundText(learn.refused()))
                                     : tr("Bass buttons found on channel %1. Now press the C major button.")
                                           .arg(learn.bassChannel() + 1));
        return;
    }
    if (learn.step() == InstrumentLearn::Step::Done) {
        const int offset = learn.octaveOffset();
        const QString octave = offset == 0    ? tr("in the game's own octave")
                               : offset == 1  ? tr("one octave above the game's")
                               : offset == -1 ? tr("one octave below the game's")
                               : offset > 0   ? tr("%1 octaves above the game's").arg(offset)
                                              : tr("%1 octaves below the game's").arg(-offset);
        m_learnText->setText(tr("Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); "
                                "any octave answers.")
                                 .arg(learn.bassChannel() + 1)
                                 .arg(learn.chordChannel() + 1)
                                 .arg(noteName(learn.bassNote()), octave));
        return;
    }
    m_learnText->setText(tr("Not sure of the channels? Press Learn, then play the two buttons it asks for."));
}

void InstrumentWindow::showGesture(const Gesture& gesture, PitchClassSet sound)
{
    if (sound.isEmpty()) {
        m_heard->setText(tr("not a bass button"));
    } else {
        m_heard->setText(soundText(sound));
        m_monitor->light(ButtonSounds::nearestSounding(sound, [](int) { return true; }));
    }
    QStringList notes;
    for (int note : gesture.notes)
        notes.append(noteName(note));
    m_heardNotes->setText(tr("channel %1: %2").arg(gesture.channel + 1).arg(notes.join(QLatin1Char(' '))));
}

void InstrumentWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    WindowLook::paintLacquer(p, QRectF(rect()));

    // The title in gold, as the other windows have it.
    const QFont title = pixelFont("Verdana", 26, true);
    QPainterPath titlePath;
    titlePath.addText(QPointF(20, 44), title, tr("Instrument"));
    p.setPen(QPen(QColor(0x1a, 0x04, 0x08), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(titlePath);
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(20, 46));
    p.drawPath(titlePath);

    for (const QRect& panel : {InputPanel, ButtonsPanel, MonitorPanel})
        WindowLook::paintPanel(p, QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5));
    WindowLook::paintPanelHeading(p, QPointF(InputPanel.left() + 14, InputPanel.top() + 8), tr("Input"));
    WindowLook::paintPanelHeading(p, QPointF(ButtonsPanel.left() + 14, ButtonsPanel.top() + 8), tr("Buttons"));
    WindowLook::paintPanelHeading(p, QPointF(MonitorPanel.left() + 14, MonitorPanel.top() + 8), tr("Monitor"));
}
