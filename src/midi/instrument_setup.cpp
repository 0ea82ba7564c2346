#include "midi/instrument_setup.h"

#include <QSettings>

namespace {

const QString PortKey = QStringLiteral("instrument/port");
const QString BassChannelKey = QStringLiteral("instrument/bassChannel");
const QString ChordChannelKey = QStringLiteral("instrument/chordChannel");
const QString GatherKey = QStringLiteral("instrument/gatherMs");

// A remembered whole number within [low, high], or `fallback`.
int remembered(const QSettings& settings, const QString& key, int low, int high, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

} // namespace

InstrumentSetup loadInstrumentSetup()
{
    const QSettings settings;
    InstrumentSetup setup;
    setup.port = settings.value(PortKey).toString();
    // Stored as the player sees them, 1..16.
    setup.bassChannel = remembered(settings, BassChannelKey, 1, 16, setup.bassChannel + 1) - 1;
    setup.chordChannel = remembered(settings, ChordChannelKey, 1, 16, setup.chordChannel + 1) - 1;
    setup.gatherMs = remembered(settings, GatherKey, InstrumentSetup::MinGatherMs,
                                InstrumentSetup::MaxGatherMs, setup.gatherMs);
    return setup;
}

void rememberInstrumentSetup(const InstrumentSetup& setup)
{
    QSettings settings;
    settings.setValue(PortKey, setup.port);
    settings.setValue(BassChannelKey, setup.bassChannel + 1);
    settings.setValue(ChordChannelKey, setup.chordChannel + 1);
    settings.setValue(GatherKey, setup.gatherMs);
}

PitchClassSet soundOfGesture(const Gesture& gesture, const InstrumentSetup& setup)
{
    const PitchClassSet sound = PitchClassSet::ofNotes(gesture.notes);
    const bool bass = gesture.channel == setup.bassChannel && sound.count() == 1;
    const bool chord = gesture.channel == setup.chordChannel && sound.count() > 1
                       && ButtonSounds::isButtonSound(sound);
    return bass || chord ? sound : PitchClassSet();
}
