// The description as the seller edits it: inserts that Ctrl+Z takes back,
// pushes that keep every field's undo history, and the gallery boxes that
// follow the marker really in the text.
#include "WindowTestSupport.h"
#include "editors/GalleryMarker.h"
#include "support/DialogControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <optional>

using namespace lotrix;
using lotrix::test::whenModal;
using lotrix::test::WindowFixture;

namespace {

// Runs `fill` on the dialog that the window's button opens, then confirms
// it with the dialog's button `confirm`.
void confirmNextDialog(const std::function<void(QDialog&)>& fill, int confirm) {
    whenModal([fill, confirm](QDialog& dialog) {
        fill(dialog);
        test::control(dialog, confirm)->click();
    });
}

void setLine(QDialog& dialog, int id, const QString& text) {
    test::control<QLineEdit>(dialog, id)->setText(text);
}

int galleryMarkers(const std::optional<std::string>& page) {
    return page ? static_cast<int>(QString::fromStdString(*page).count(u"<GALERIA>")) : -1;
}

void undo(QWidget* field) {
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class DescriptionEditsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::cancelPendingSteps(); }

    void insertIsOneUndoableEdit_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("do lewej") << 1033 << "<p align=\"left\">";
        QTest::newRow("wyśrodkuj") << 1034 << "<p align=\"center\">";
        QTest::newRow("do prawej") << 1032 << "<p align=\"right\">";
        QTest::newRow("wyjustuj") << 1035 << "<p align=\"justify\">";
        QTest::newRow("nowa linijka") << 1036 << "<br>";
        QTest::newRow("link") << 1037 << "<a href=\"http://a.pl\">A</a>";
        QTest::newRow("photo") << 1047 << "<p align=\"center\"><img src=\"http://a.pl/z.jpg\"></p>";
        QTest::newRow("text editor")
            << 1226
            << "<p align=\"left\"><font style=\"font-size: 12pt;\" face=\"Arial\">Ala</font></p>";
        QTest::newRow("gallery") << 1021 << QString::fromUtf8(kDescriptionGalleryMarker);
    }

    void insertIsOneUndoableEdit() {
        QFETCH(int, button);
        QFETCH(QString, inserted);
        WindowFixture f("undo-insert");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* description = f.control<QPlainTextEdit>(1028);
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("abc"));
        description->moveCursor(QTextCursor::Start);

        switch (button) {
        case 1037:
            confirmNextDialog(
                [](QDialog& d) {
                    setLine(d, 1003, QStringLiteral("A"));
                    setLine(d, 1004, QStringLiteral("http://a.pl"));
                },
                1);
            break;
        case 1047:
            confirmNextDialog(
                [](QDialog& d) { setLine(d, 1003, QStringLiteral("http://a.pl/z.jpg")); }, 1);
            break;
        case 1226:
            confirmNextDialog(
                [](QDialog& d) {
                    test::control<QPlainTextEdit>(d, 1003)->setPlainText(QStringLiteral("Ala"));
                    test::control(d, 1017)->click();
                },
                1);
            break;
        default:
            break;
        }
        f.click(button);

        QCOMPARE(f.text(1028), QStringLiteral("abc") + inserted);
        QCOMPARE(f.window->focusWidget(), description);
        QCOMPARE(description->textCursor().position(), int(f.text(1028).size()));
        undo(description);
        QCOMPARE(f.text(1028), QStringLiteral("abc"));
        // The typing before the insert is still in the history.
        undo(description);
        QVERIFY(f.text(1028).size() < 3);
        QVERIFY(f.prompter.messages.empty());
    }

    // Creating the page pulls and pushes every field; the text each shows
    // is the same, so Ctrl+Z still takes back what was typed.
    void pushOfAnUnchangedFieldKeepsItsHistory_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("phone 1048") << 1048;
        QTest::newRow("duration 1006") << 1006;
        QTest::newRow("description 1028") << 1028;
        QTest::newRow("terms 1029") << 1029;
    }

    void pushOfAnUnchangedFieldKeepsItsHistory() {
        QFETCH(int, field);
        WindowFixture f("undo-push");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* widget = f.control<QWidget>(field);
        widget->setFocus();
        const QString before = f.text(field);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->clear();
        }
        QTest::keyClicks(widget, QStringLiteral("7"));
        const QString typed = f.text(field);
        QVERIFY(typed != before);
        QVERIFY(f.window->createPage());
        QCOMPARE(f.text(field), typed);
        undo(widget);
        QVERIFY(f.text(field) != typed);
    }

    void galleryCheckFollowsTheMarkerInTheDescription() {
        WindowFixture f("gallery-follows");
        auto* gallery = f.control<QCheckBox>(1021);
        f.click(1021);
        QVERIFY(gallery->isChecked());
        QVERIFY(!gallery->isEnabled());
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);

        // Deleted by hand: the box is free again and the page places the
        // gallery itself.
        f.setText(1028, QStringLiteral("opis bez galerii"));
        QVERIFY(!gallery->isChecked());
        QVERIFY(gallery->isEnabled());
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);
        QCOMPARE(f.window->form().m_insertGallery, 0);

        // Typed by hand, the marker counts as placed.
        f.setText(1028, QStringLiteral("a <GALERIA> b"));
        QVERIFY(gallery->isChecked());
        QVERIFY(!gallery->isEnabled());
        QCOMPARE(galleryMarkers(f.window->createPage()), 1);
    }

    void editorGalleryThrownAwayTakesNeitherBox() {
        WindowFixture f("gallery-editor-escape");
        f.prompter.answerQuestion(QStringLiteral("Odrzuć"));
        whenModal([](QDialog& editor) {
            test::control(editor, 1225)->click();
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        f.click(1226);
        QVERIFY(f.control<QCheckBox>(1021)->isEnabled());
        QVERIFY(!f.control<QCheckBox>(1021)->isChecked());
        QCOMPARE(f.prompter.questions.size(), std::size_t{1});

        bool free = false;
        whenModal([&free](QDialog& editor) {
            free = test::control(editor, 1225)->isEnabled() &&
                   !test::control(editor, 1225)->isChecked();
        });
        f.click(1226);
        QVERIFY(free);
        QVERIFY(f.window->form().m_description.find(kGalleryMarker) == std::string::npos);
    }
};

QTEST_MAIN(DescriptionEditsTest)
#include "DescriptionEditsTest.moc"
