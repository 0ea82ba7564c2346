#include "keyboard/bass_layout.h"
#include "sound/button_sounder.h"
#include "sound/fluid_synth_output.h"
#include "sound/voicing.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace BassLayout;

namespace {

constexpr int Rate = FluidSynthOutput::SampleRate;

std::vector<float> render(FluidSynthOutput& synth, int frames)
{
    std::vector<float> left(frames), right(frames);
    if (!synth.render(left.data(), right.data(), frames))
        return {};
    return left;
}

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

double frequencyOf(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Power of one frequency in the samples (Goertzel, Hann window).
double powerAt(const std::vector<float>& samples, double frequency)
{
    const double w = 2 * std::numbers::pi * frequency / Rate;
    const double c = 2 * std::cos(w);
    const double n = static_cast<double>(samples.size() - 1);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
        const double s0 = samples[i] * window + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

} // namespace

// The real synthesizer, rendering into buffers: no audio device is opened.
class TestFluidSynthOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<FluidSynthOutput> m_synth;

    // Renders until the release has died away.
    void renderToSilence()
    {
        for (int k = 0; k < 40 && peakOf(render(*m_synth, Rate / 10)) > 0; ++k) {}
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!FluidSynthOutput::findSoundFont().isEmpty(),
                 "no General MIDI soundfont: scripts/setup installs timgm6mb-soundfont");
    }
    void init()
    {
        m_synth = std::make_unique<FluidSynthOutput>(FluidSynthOutput::Sink::Buffer);
        QVERIFY2(m_synth->available(), qPrintable(m_synth->errorString()));
    }

    void playsTheAccordionWithoutADevice()
    {
        QCOMPARE(m_synth->soundFontPath(), FluidSynthOutput::findSoundFont());
        QVERIFY2(m_synth->presetName().contains(QStringLiteral("accordion"), Qt::CaseInsensitive),
                 qPrintable(m_synth->presetName()));
        QVERIFY(m_synth->driverName().isEmpty());
        QCOMPARE(peakOf(render(*m_synth, Rate / 10)), 0.0f); // nothing played yet
    }

    // Each note of the button stands out of the octave above its lowest note:
    // far more power at its own pitch than at any other semitone there, and
    // than a semitone below the lowest. No overtone falls in that octave (a
    // bass button's upper note is the octave itself, so it is not among the
    // other semitones either).
    void buttonsSoundTheirPitches_data()
    {
        QTest::addColumn<int>("index");
        for (int index : {0, 9, 15, 20, 29, 35, 39, 40, 49, 54, 62, 69, 79, 89, 96, 104, 109, 119})
            QTest::addRow("%d %s", index, qPrintable(ButtonNames[index])) << index;
    }
    void buttonsSoundTheirPitches()
    {
        QFETCH(int, index);
        const QList<int> notes = Voicing::notesOf(index);
        m_synth->play(notes);
        QCOMPARE(m_synth->soundingNotes(), notes);
        render(*m_synth, Rate / 10); // the attack
        // Enough periods of the lowest note that its neighbours a semitone
        // away fall outside the window's main lobe (the bass's octave below
        // lies near 30 Hz, where a semitone is under 2 Hz).
        const int frames = std::max(Rate / 2, static_cast<int>(64 * Rate / frequencyOf(notes.first())));
        const std::vector<float> held = render(*m_synth, frames);
        QVERIFY(peakOf(held) > 0.01f);

        double weakestPlayed = -1;
        double strongestOther = 0;
        for (int note = notes.first() - 1; note < notes.first() + 12; ++note) {
            const double power = powerAt(held, frequencyOf(note));
            if (notes.contains(note))
                weakestPlayed = weakestPlayed < 0 ? power : std::min(weakestPlayed, power);
            else
                strongestOther = std::max(strongestOther, power);
        }
        QVERIFY2(weakestPlayed > 10 * strongestOther,
                 qPrintable(QStringLiteral("played %1, other %2").arg(weakestPlayed).arg(strongestOther)));

        m_synth->stop();
        QVERIFY(m_synth->soundingNotes().isEmpty());
        renderToSilence();
        QCOMPARE(peakOf(render(*m_synth, Rate / 10)), 0.0f);
    }

    void nextPlayEndsTheNotesBefore()
    {
        m_synth->play({36});
        m_synth->play({48, 52, 55});
        QCOMPARE(m_synth->soundingNotes(), (QList<int>{48, 52, 55}));
        render(*m_synth, Rate);
        const std::vector<float> held = render(*m_synth, Rate / 2);
        QVERIFY(powerAt(held, frequencyOf(48)) > 10 * powerAt(held, frequencyOf(36)));
    }

    void soundOffRendersSilence()
    {
        ButtonSounder sounder(m_synth.get());
        sounder.soundButton(49);
        QCOMPARE(peakOf(render(*m_synth, Rate / 2)), 0.0f);
        sounder.setEnabled(true);
        sounder.soundButton(49);
        QVERIFY(peakOf(render(*m_synth, Rate / 2)) > 0.01f);
        sounder.setEnabled(false);
        renderToSilence();
        sounder.soundButton(29);
        QCOMPARE(peakOf(render(*m_synth, Rate / 2)), 0.0f);
    }

    // A metronome click queued ahead starts where it was asked in the
    // rendered stream, counted from the call, however much was rendered
    // before it; stopping the accordion's notes leaves it sounding.
    void clickStartsWhereQueued_data()
    {
        QTest::addColumn<double>("delayMs");
        QTest::addColumn<bool>("accent");
        QTest::addColumn<int>("renderedBefore");
        QTest::newRow("at once") << 0.0 << true << 0;
        QTest::newRow("37 ms, after 1 s") << 37.0 << false << Rate;
        QTest::newRow("100 ms, after 10 ms") << 100.0 << true << Rate / 100;
        QTest::newRow("250 ms, after a block") << 250.0 << false << 64;
    }
    void clickStartsWhereQueued()
    {
        QFETCH(double, delayMs);
        QFETCH(bool, accent);
        QFETCH(int, renderedBefore);
        if (renderedBefore > 0)
            render(*m_synth, renderedBefore);
        m_synth->click(accent, delayMs);
        m_synth->stop();
        constexpr int Block = 64;
        int onset = -1;
        for (int frame = 0; frame < Rate && onset < 0; frame += Block) {
            const std::vector<float> block = render(*m_synth, Block);
            QCOMPARE(int(block.size()), Block);
            for (int k = 0; k < Block; ++k) {
                if (std::fabs(block[k]) > 1e-4f) {
                    onset = frame + k;
                    break;
                }
            }
        }
        QVERIFY2(onset >= 0, "the click was never heard");
        const double onsetMs = 1000.0 * onset / Rate;
        // The sequencer counts whole milliseconds and starts events with the
        // block being rendered.
        QVERIFY2(onsetMs >= delayMs - 1.0 && onsetMs <= delayMs + 1.0 + 1000.0 * Block / Rate + 1.0,
                 qPrintable(QStringLiteral("asked %1 ms, heard at %2 ms").arg(delayMs).arg(onsetMs)));
        QVERIFY(m_synth->soundingNotes().isEmpty());
        QCOMPARE(m_synth->latencyMs(), 0.0); // no device buffer in front of a buffer sink
    }

    void noDeviceLeavesTheGameSilent()
    {
        FluidSynthOutput device(FluidSynthOutput::Sink::Device, FluidSynthOutput::findSoundFont(),
                                {QStringLiteral("no-such-driver")});
        QVERIFY(!device.available());
        QCOMPARE(device.errorString(), QStringLiteral("no audio device"));
        QVERIFY(device.driverName().isEmpty());
        device.play({36});
        device.click(true, 0);
        QVERIFY(device.soundingNotes().isEmpty());
        std::vector<float> left(64), right(64);
        QVERIFY(!device.render(left.data(), right.data(), 64));
    }

    void missingSoundFontIsTold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("none installed") << QString() << "no General MIDI soundfont is installed";
        QTest::newRow("missing") << "/nonexistent/TimGM6mb.sf2"
                                 << "the soundfont /nonexistent/TimGM6mb.sf2 is missing";
        QTest::newRow("not a soundfont") << QString::fromLatin1(QUINTARA_TEST_SOURCE_DIR "/CMakeLists.txt")
                                         << QUINTARA_TEST_SOURCE_DIR "/CMakeLists.txt is not a soundfont";
    }
    void missingSoundFontIsTold()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        FluidSynthOutput synth(FluidSynthOutput::Sink::Buffer, path);
        QVERIFY(!synth.available());
        QCOMPARE(synth.errorString(), error);
        synth.play({36});
        std::vector<float> left(64), right(64);
        QVERIFY(!synth.render(left.data(), right.data(), 64));
    }
};

QTEST_GUILESS_MAIN(TestFluidSynthOutput)
#include "test_fluid_synth_output.moc"
