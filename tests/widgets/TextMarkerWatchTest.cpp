/*
 * Checks that a TextMarkerWatch attached to a document knows, after each edit, whether the gallery
 * marker is in the text. The reference is a plain search of the whole text, done afresh each time.
 * A table of named edits covers chosen boundary cases, and a long random sequence then mixes
 * edits, undo and redo on one document, where a wrong answer could depend on what came before.
 */
#include "widgets/TextMarkerWatch.h"

#include "editors/GalleryMarker.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using lotrix::kGalleryMarker;
using lotrix::TextMarkerWatch;

namespace {

// Line breaks appear as "\n" in the plain text, so a marker split over two lines does not count.
// The marker must end in a NUL, because only its data pointer is passed on.
bool holdsMarker(const QTextDocument& document) {
    return document.toPlainText().contains(QLatin1String(kGalleryMarker.data()));
}

// Replaces the characters from `from` up to but not including `to`. Equal positions make it a pure
// insertion, and an empty text makes it a pure removal.
void replace(QTextDocument& document, int from, int to, const QString& text) {
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace

class TextMarkerWatchTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with followsAnEdit by name and runs that once per row. Positions count
    // from 0 and a line break takes one: in "<GAL\nERIA>" the break is at 4, so removing 4 to 5
    // joins the marker.
    void followsAnEdit_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("present");
        QTest::newRow("typed whole") << "ab" << 1 << 1 << "<GALERIA>" << true;
        QTest::newRow("typed at the end") << "x <GALERI" << 9 << 9 << "A>" << true;
        QTest::newRow("typed at the start") << "ALERIA>" << 0 << 0 << "<G" << true;
        QTest::newRow("split by a letter") << "<GALERIA>" << 4 << 4 << "x" << false;
        QTest::newRow("split by a line break") << "<GALERIA>" << 4 << 4 << "\n" << false;
        QTest::newRow("joined by a removal") << "<GAL-x-ERIA>" << 4 << 7 << "" << true;
        QTest::newRow("removed") << "a<GALERIA>b" << 1 << 10 << "" << false;
        QTest::newRow("one of two removed") << "<GALERIA><GALERIA>" << 0 << 9 << "" << true;
        QTest::newRow("text before it removed") << "abc<GALERIA>" << 0 << 3 << "" << true;
        QTest::newRow("its last letter replaced") << "<GALERIA>" << 8 << 9 << "]" << false;
        QTest::newRow("across lines") << "<GAL\nERIA>" << 4 << 5 << "" << true;
    }

    void followsAnEdit() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, inserted);
        QFETCH(bool, present);
        QPlainTextEdit edit;
        edit.setPlainText(before);
        // Created after the text is set, so its first answer must come from what the document
        // already holds and not from an edit it has seen.
        const TextMarkerWatch watch(*edit.document(), kGalleryMarker, nullptr);
        QCOMPARE(watch.present(), holdsMarker(*edit.document()));
        replace(*edit.document(), from, to, inserted);
        QCOMPARE(watch.present(), present);
        // Tests the row itself: a wrong expectation in the table would fail here.
        QCOMPARE(holdsMarker(*edit.document()), present);
    }

    // Random typing, pasting, removing, undoing and replacing the whole text,
    // compared after every step with a search of the whole text.
    void agreesWithASearchOfTheWholeText() {
        QPlainTextEdit edit;
        QTextDocument& document = *edit.document();
        const TextMarkerWatch watch(document, kGalleryMarker, nullptr);
        const QStringList pieces = {"<GALERIA>", "<GAL", "ERIA>", "<", "A>", "x", "\n", "GALERIA"};
        // The fixed seed repeats the same steps on every run of a build, so a failing step number
        // can be reached again.
        QRandomGenerator random(20261226);
        for (int step = 0; step < 3000; ++step) {
            // characterCount includes the final paragraph separator, so an empty document counts 1
            // and gives length 0.
            const int length = document.characterCount() - 1;
            const int from = random.bounded(length + 1);
            // The upper bound is exclusive, hence the + 1. With length 20 and from 15, `to` falls
            // between 15 and 20; the limit of 12 still lets a whole nine-character marker go at
            // once.
            const int to = from + random.bounded(std::min(length - from, 12) + 1);
            switch (random.bounded(10)) {
            case 0:
                document.undo();
                break;
            case 1:
                document.redo();
                break;
            case 2:
                // Happens in about one step of 200, some 15 times in all. It is kept rare because
                // setPlainText clears the undo history, which would leave undo and redo little to
                // do.
                if (random.bounded(20) == 0) {
                    edit.setPlainText(pieces.at(random.bounded(pieces.size())).repeated(3));
                }
                break;
            case 3:
            case 4:
                replace(document, from, to, QString());
                break;
            default:
                // Half of all steps land here; one in three of them replaces the chosen range, the
                // others insert at `from` and remove nothing.
                replace(document, from, from + (random.bounded(3) == 0 ? to - from : 0),
                        pieces.at(random.bounded(pieces.size())));
            }
            QVERIFY2(
                watch.present() == holdsMarker(document),
                qPrintable(QStringLiteral("step %1: %2").arg(step).arg(document.toPlainText())));
        }
    }
};

QTEST_MAIN(TextMarkerWatchTest)
#include "TextMarkerWatchTest.moc"
