#include "keyboard/button_marks.h"

#include "keyboard/bass_layout.h"
#include "keyboard/note_naming.h"

using namespace BassLayout;

namespace {

constexpr int BassAb = Bass * ColumnCount + 5; // four columns left of the home button

const char* const SettingsValues[ButtonMarks::ChoiceCount] = {"Eb and E", "Ab and E", "C only"};

} // namespace

ButtonMarks ButtonMarks::fromIndex(int position)
{
    if (position < 0 || position >= ChoiceCount)
        return ButtonMarks();
    return ButtonMarks(static_cast<Choice>(position));
}

QList<int> ButtonMarks::buttons() const
{
    switch (m_choice) {
    case EbAndE: return {MarkedButtonLow, MarkedButtonHigh};
    case AbAndE: return {BassAb, MarkedButtonHigh};
    case COnly: break;
    }
    return {};
}

bool ButtonMarks::isMarked(int index) const
{
    return buttons().contains(index);
}

bool ButtonMarks::isSpecial(int index) const
{
    return index == HomeButton || isMarked(index);
}

QString ButtonMarks::text(Choice choice)
{
    switch (choice) {
    case EbAndE: return tr("%1 and %2").arg(NoteNaming::shown(QStringLiteral("Eb")), NoteNaming::shown(QStringLiteral("E")));
    case AbAndE: return tr("%1 and %2").arg(NoteNaming::shown(QStringLiteral("Ab")), NoteNaming::shown(QStringLiteral("E")));
    case COnly: return tr("%1 only").arg(NoteNaming::shown(QStringLiteral("C")));
    }
    return {};
}

QString ButtonMarks::settingsValue() const
{
    return QString::fromLatin1(SettingsValues[index()]);
}

std::optional<ButtonMarks> ButtonMarks::fromSettingsValue(const QString& value)
{
    for (int k = 0; k < ChoiceCount; ++k) {
        if (value == QLatin1String(SettingsValues[k]))
            return ButtonMarks(static_cast<Choice>(k));
    }
    return std::nullopt;
}
