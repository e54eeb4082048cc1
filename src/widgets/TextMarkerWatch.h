#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

class QTextDocument;

namespace lotrix {

// Whether a document holds a marker, such as the gallery's, kept up to date
// from each change's own range: a key in a long text costs the length of the
// marker, not of the text.
class TextMarkerWatch : public QObject {
    Q_OBJECT

public:
    TextMarkerWatch(QTextDocument& document, std::string_view asciiMarker, QObject* parent);

    bool present() const { return !m_starts.empty(); }

private:
    void follow(int position, int removed, int added);
    // Adds the markers that start in [from, to) of the document as it is now.
    void findStarts(int from, int to);

    QTextDocument& m_document;
    QString m_marker;
    std::vector<int> m_starts; // ascending
};

} // namespace lotrix
