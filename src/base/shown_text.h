#pragma once

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

// A text for the player that is made again each time it is read, so that it
// follows a change of language or note naming made after it was set: it keeps
// the numbers and English names, not the words. Tests read it in English.
class ShownText
{
public:
    ShownText() = default;
    // Any maker of the text converts, so `m_log = [] { return tr("..."); };` reads as it should.
    template <typename Make, typename = std::enable_if_t<std::is_invocable_r_v<QString, Make>>>
    ShownText(Make make) : m_make(std::move(make)) {}

    static ShownText plain(const QString& text)
    {
        return ShownText([text] { return text; });
    }

    QString text() const { return m_make ? m_make() : QString(); }

    // Appends `more` after this text.
    ShownText& operator+=(ShownText more)
    {
        m_make = [head = std::move(m_make), tail = std::move(more.m_make)] {
            return (head ? head() : QString()) + (tail ? tail() : QString());
        };
        return *this;
    }

private:
    std::function<QString()> m_make;
};
