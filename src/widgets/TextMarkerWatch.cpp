#include "widgets/TextMarkerWatch.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace lotrix {

TextMarkerWatch::TextMarkerWatch(QTextDocument& document, std::string_view asciiMarker,
                                 QObject* parent)
    : QObject(parent), m_document(document),
      m_marker(
          QString::fromLatin1(asciiMarker.data(), static_cast<qsizetype>(asciiMarker.size()))) {
    findStarts(0, m_document.characterCount());
    // Emitted before textChanged, so a textChanged handler sees the new state.
    connect(&m_document, &QTextDocument::contentsChange, this, &TextMarkerWatch::follow);
}

void TextMarkerWatch::follow(int position, int removed, int added) {
    const auto length = static_cast<int>(m_marker.size());
    // Markers that the change cut into are gone; those after it move.
    std::erase_if(m_starts, [&](int start) {
        return start < position + removed && start + length > position;
    });
    for (int& start : m_starts) {
        if (start >= position + removed) {
            start += added - removed;
        }
    }
    // A new marker holds an added character, or joins the text on both
    // sides of a removal; one that starts after the change was there before.
    findStarts(position - length + 1, position + added);
}

void TextMarkerWatch::findStarts(int from, int to) {
    const auto length = static_cast<int>(m_marker.size());
    // The last position is the document's closing paragraph separator.
    const int end = m_document.characterCount() - 1;
    from = std::max(from, 0);
    const int last = std::min(to + length - 1, end);
    if (last - from < length) {
        return;
    }
    QTextCursor range(&m_document);
    range.setPosition(from);
    range.setPosition(last, QTextCursor::KeepAnchor);
    const QString text = range.selectedText();
    std::vector<int> found;
    for (qsizetype at = text.indexOf(m_marker); at >= 0 && from + at < to;
         at = text.indexOf(m_marker, at + 1)) {
        found.push_back(from + static_cast<int>(at));
    }
    // No start of before the change is left in [from, to), so they go in as one run.
    m_starts.insert(std::lower_bound(m_starts.begin(), m_starts.end(), from), found.begin(),
                    found.end());
}

} // namespace lotrix
