#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <string_view>

// The lines of a record (or of an upload of records) one after another: they
// end at CR LF, at a lone LF or at a lone CR. The next CR and the next LF are
// each searched for again only once passed, so a text of many short lines of
// one kind (a body of nothing but line feeds, say) takes linear time, and no
// list of lines is made.
class LineReader
{
public:
    explicit LineReader(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }
    // Where the next line starts.
    qsizetype position() const { return m_pos; }

    // The next line, without its line break.
    QByteArrayView next()
    {
        const qsizetype start = m_pos;
        if (m_nextCr < start)
            m_nextCr = find('\r', start);
        if (m_nextLf < start)
            m_nextLf = find('\n', start);
        const qsizetype end = std::min(m_nextCr, m_nextLf);
        m_pos = end;
        if (m_pos < m_data.size())
            m_pos += (m_data[m_pos] == '\r' && m_pos + 1 < m_data.size() && m_data[m_pos + 1] == '\n') ? 2 : 1;
        return m_data.sliced(start, end - start);
    }

private:
    // The first `c` at or after `from`, or the end.
    qsizetype find(char c, qsizetype from) const
    {
        const void* at = std::memchr(m_data.data() + from, c, size_t(m_data.size() - from));
        return at ? qsizetype(static_cast<const char*>(at) - m_data.data()) : m_data.size();
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

// The fields of a plain line: the pieces between every " --- ", the keyword
// first. The separator is ASCII, so splitting UTF-8 bytes splits the text at
// the same places.
using LinePieces = QVarLengthArray<std::string_view, 8>;

inline void SplitLinePieces(std::string_view line, LinePieces& pieces)
{
    constexpr std::string_view separator(" --- ");
    pieces.clear();
    size_t from = 0;
    for (;;) {
        const size_t at = line.find(separator, from);
        if (at == std::string_view::npos) {
            pieces.append(line.substr(from));
            return;
        }
        pieces.append(line.substr(from, at - from));
        from = at + separator.size();
    }
}
