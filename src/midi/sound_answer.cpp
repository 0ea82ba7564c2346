#include "midi/sound_answer.h"

#include "keyboard/bass_layout.h"
#include "sound/voicing.h"

#include <algorithm>
#include <array>
#include <bit>

using namespace BassLayout;

PitchClassSet PitchClassSet::ofNotes(const QList<int>& notes)
{
    PitchClassSet set;
    for (int note : notes)
        set = set.with(((note % 12) + 12) % 12);
    return set;
}

int PitchClassSet::count() const
{
    return std::popcount(m_bits);
}

int PitchClassSet::lowest() const
{
    return m_bits == 0 ? -1 : std::countr_zero(m_bits);
}

PitchClassSet PitchClassSet::with(int pitchClass) const
{
    return PitchClassSet(quint16(m_bits | (1u << pitchClass)));
}

QString PitchClassSet::text() const
{
    QStringList classes;
    for (int pc = 0; pc < 12; ++pc) {
        if (contains(pc))
            classes.append(QString::number(pc));
    }
    return QLatin1Char('{') + classes.join(QLatin1Char(',')) + QLatin1Char('}');
}

namespace {

// The sounds are worked out once from the voicing table.
const std::array<PitchClassSet, ButtonCount>& buttonSounds()
{
    static const std::array<PitchClassSet, ButtonCount> sounds = [] {
        std::array<PitchClassSet, ButtonCount> s{};
        for (int i = 0; i < ButtonCount; ++i)
            s[i] = PitchClassSet::ofNotes(Voicing::notesOf(i));
        return s;
    }();
    return sounds;
}

// Squared distance of a button's corner from the home button's corner, in twips.
qint64 distanceFromHome(int index)
{
    const QRect here = buttonRectTwips(index);
    const QRect home = buttonRectTwips(HomeButton);
    const qint64 dx = here.left() - home.left();
    const qint64 dy = here.top() - home.top();
    return dx * dx + dy * dy;
}

int nearestWhere(const std::function<bool(int)>& fits)
{
    int best = -1;
    for (int i = 0; i < ButtonCount; ++i) {
        if (fits(i) && (best < 0 || distanceFromHome(i) < distanceFromHome(best)))
            best = i;
    }
    return best;
}

} // namespace

namespace ButtonSounds {

PitchClassSet soundOfName(const QString& buttonName)
{
    return PitchClassSet::ofNotes(Voicing::notesOfName(buttonName));
}

PitchClassSet soundOf(int index)
{
    return buttonSounds()[index];
}

bool isButtonSound(PitchClassSet sound)
{
    for (const PitchClassSet s : buttonSounds()) {
        if (s == sound && !sound.isEmpty())
            return true;
    }
    return false;
}

int nearestNamed(const QString& name, const std::function<bool(int)>& allowed)
{
    return nearestWhere([&](int i) { return ButtonNames[i] == name && allowed(i); });
}

int nearestSounding(PitchClassSet sound, const std::function<bool(int)>& allowed)
{
    if (sound.isEmpty())
        return -1;
    return nearestWhere([&](int i) { return buttonSounds()[i] == sound && allowed(i); });
}

QStringList namesSounding(PitchClassSet sound)
{
    QList<int> buttons;
    for (int i = 0; i < ButtonCount; ++i) {
        if (!sound.isEmpty() && buttonSounds()[i] == sound)
            buttons.append(i);
    }
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](int a, int b) { return distanceFromHome(a) < distanceFromHome(b); });
    QStringList names;
    for (int i : buttons) {
        if (!names.contains(ButtonNames[i]))
            names.append(ButtonNames[i]);
    }
    return names;
}

} // namespace ButtonSounds
