/*
 * Drives the colour palette through mouse clicks and key presses and checks what the caller gets
 * back: the result of pickColour, the colour variable passed to it, and the state the dialog
 * object keeps for its next opening. pickColour returns only when the palette has closed, so a
 * test first gives whenModal a callback and opens the dialog afterwards; the callback then works
 * on the open window. Widgets are looked up by object name, which is the control number written in
 * decimal. Further tests check the numbering and the layout of the swatches without opening the
 * dialog.
 */
#include "colour/WebSafePalette.h"
#include "colour/qt/CPaletteDlg.h"
#include "colour/qt/PaletteControls.h"
#include "colour/qt/SwatchButton.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ControlIds.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>
#include <set>

namespace lotrix {

// What the palette keeps between openings, which only a test looks at.
struct test::PaletteInspection {
    // The own-colour text as the dialog object holds it after an opening has ended, whether that
    // opening was accepted or cancelled.
    static const std::string& ownColourText(const CPaletteDlg& dialog) {
        return dialog.m_ownColourText;
    }
    static bool swatchImagesLoaded(const CPaletteDlg& dialog) {
        return dialog.m_swatchImagesLoaded;
    }
};

using test::PaletteInspection;
using test::ScriptedPrompter;

namespace {

QString number(int id) {
    return QString::number(id);
}

// Gives null when no swatch has the number. Callers that use the result at once rely on the number
// being one that swatchControl hands out.
SwatchButton* swatch(CPaletteDlg& dialog, int id) {
    return dialog.findChild<SwatchButton*>(number(id));
}

QLineEdit* ownColourEdit(CPaletteDlg& dialog) {
    return dialog.findChild<QLineEdit*>(number(ids::palette::kOwnColourEdit));
}

// A failing QVERIFY leaves only this function, so after a missing button the calling callback goes
// on with its next step.
void clickButton(CPaletteDlg& dialog, int id) {
    auto* button = dialog.findChild<QAbstractButton*>(number(id));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the palette on `colour`, types `typed` into the own-colour field when given
// (an empty text: types and then deletes everything), and finishes the opening with `finish`: a
// control number to click or a key.
bool pick(CPaletteDlg& dialog, WebColour& colour, const QString& typed, const QVariant& finish) {
    // Registered before pickColour is called, because that call blocks until the palette closes
    // and nothing after it could reach the open window.
    test::whenModal<CPaletteDlg>([typed, finish](CPaletteDlg& open) {
        QLineEdit* edit = ownColourEdit(open);
        // Null and empty mean different things here: QString() skips the typing, while "" is empty
        // but not null and goes on to the branch that clears the field.
        if (!typed.isNull()) {
            // With everything selected, the typed text replaces what an earlier opening left in
            // the field instead of being added to it.
            edit->selectAll();
            if (typed.isEmpty()) {
                // On a new dialog the field is already empty, so deleting alone would change
                // nothing. Typing "#1" first makes the clearing a real edit, and only an edited
                // field counts when OK is clicked.
                QTest::keyClicks(edit, "#1");
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(edit, typed);
            }
        }
        // The two kinds of finish are told apart by the exact type in the variant: an int is a
        // control number, and a Qt::Key stored with fromValue has a type id of its own.
        if (finish.typeId() == QMetaType::Int) {
            clickButton(open, finish.toInt());
        } else {
            // Sent to the line edit, as when the user presses the key while typing, so it has to
            // get from there to the dialog.
            QTest::keyClick(edit, finish.value<Qt::Key>());
        }
    });
    return dialog.pickColour(colour);
}

} // namespace

class PaletteDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Pairs control numbers with the colours of their cells. The numbers do not simply run on from
    // cell to cell: row 1 begins with 1219 and the last cell of row 11 is 1218.
    void swatchClickReturnsItsColourAndCloses_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("colour");
        QTest::newRow("row 0, column 1") << 1002 << "#FF99FF";
        QTest::newRow("row 1, column 0") << 1219 << "#FFFFCC";
        QTest::newRow("row 2, column 17") << 1200 << "#003399";
        QTest::newRow("row 3, column 0") << 1065 << "#FFFF66";
        QTest::newRow("row 11, column 17") << 1218 << "#000000";
    }
    // The opening starts on "#E6E9EF" and has "#123456" typed into the field. Neither is a colour
    // of the grid, so the expected result can come only from the clicked swatch.
    void swatchClickReturnsItsColourAndCloses() {
        QFETCH(int, id);
        QFETCH(QString, colour);
        CPaletteDlg dialog;
        WebColour picked = "#E6E9EF";
        QVERIFY(pick(dialog, picked, "#123456", id));
        QCOMPARE(QString::fromStdString(picked), colour);
        QVERIFY(!dialog.isVisible());

        // Its image: a black frame one screen pixel wide (as many device
        // pixels as the scale), its own colour inside, in device resolution.
        const SwatchButton* cell = swatch(dialog, id);
        const QImage image = cell->image().toImage();
        const int scale = qRound(cell->devicePixelRatioF());
        QCOMPARE(image.size(), cell->size() * scale);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The samples lie on both sides of the frame's inner edge, so a frame that is too thin
        // fails as well as one that is too wide. With a scale of 2, pixel (1, 1) must still be
        // black and pixel (2, 2) must already have the swatch's colour.
        QCOMPARE(image.pixelColor(scale - 1, scale - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(right - scale + 1, bottom / 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(right / 2, bottom - scale + 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(scale, scale), QColor(colour));
        QCOMPARE(image.pixelColor(right - scale, bottom - scale), QColor(colour));
        QCOMPARE(image.pixelColor(right / 2, bottom / 2), QColor(colour));
    }

    // "#E6E9EF" is the colour each opening starts with, so a row that expects it says that the
    // caller's variable was left as it was.
    void ownColourAndClosing_data() {
        QTest::addColumn<QString>("typed"); // null: field left alone, empty: field cleared
        QTest::addColumn<QVariant>("finish");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        const QVariant ok = ids::kOk;
        const QVariant cancel = ids::kCancel;
        // OK with an untouched field is accepted but gives the starting colour back, so a true
        // result does not mean that the colour changed.
        QTest::newRow("OK untouched") << QString() << ok << true << "#E6E9EF";
        QTest::newRow("typed, OK") << "#123456" << ok << true << "#123456";
        // The typed text comes back exactly as entered; a colour name is not turned into the "#"
        // form.
        QTest::newRow("typed, Enter")
            << "red" << QVariant::fromValue(Qt::Key_Return) << true << "red";
        // A clicked swatch wins over the text typed before it.
        QTest::newRow("typed, swatch") << "#123456" << QVariant(1002) << true << "#FF99FF";
        // Clearing the field is an edit like any other, so OK returns an empty colour and not the
        // starting one.
        QTest::newRow("emptied, OK") << "" << ok << true << "";
        QTest::newRow("typed, Anuluj") << "#123456" << cancel << false << "#E6E9EF";
        QTest::newRow("typed, Escape")
            << "#123456" << QVariant::fromValue(Qt::Key_Escape) << false << "#E6E9EF";
    }
    void ownColourAndClosing() {
        QFETCH(QString, typed);
        QFETCH(QVariant, finish);
        QFETCH(bool, accepted);
        QFETCH(QString, result);
        CPaletteDlg dialog;
        WebColour picked = "#E6E9EF";
        QCOMPARE(pick(dialog, picked, typed, finish), accepted);
        QCOMPARE(QString::fromStdString(picked), result);
    }

    // The field keeps its text on the same dialog object, but old text must not override a new
    // colour. The first opening leaves "#123456"; the second starts on "#697384", shows "#123456"
    // and, accepted without an edit, returns "#697384".
    void ownColourSurvivesReopeningButCountsOnlyWhenEdited() {
        CPaletteDlg dialog;
        WebColour first = "#E6E9EF";
        QVERIFY(pick(dialog, first, "#123456", ids::kOk));
        QCOMPARE(first, "#123456");

        QString shown;
        WebColour second = "#697384";
        test::whenModal<CPaletteDlg>([&shown](CPaletteDlg& open) {
            shown = ownColourEdit(open)->text();
            clickButton(open, ids::kOk);
        });
        QVERIFY(dialog.pickColour(second));
        QCOMPARE(shown, "#123456");
        QCOMPARE(second, "#697384");

        // An edit the user then cancels still stays in the field.
        WebColour third = "#697384";
        QVERIFY(!pick(dialog, third, "#654321", ids::kCancel));
        QCOMPARE(PaletteInspection::ownColourText(dialog), "#654321");
    }

    void eachInstanceKeepsItsOwnColourText() {
        CPaletteDlg mainPalette;
        CPaletteDlg editorPalette;
        WebColour colour = "#000000";
        QVERIFY(pick(mainPalette, colour, "#ABCDEF", ids::kOk));
        // Opened after the other palette has taken "#ABCDEF" and finished without typing, so a
        // text shared between the instances would show up in this one.
        QVERIFY(pick(editorPalette, colour, QString(), ids::kOk));
        QCOMPARE(PaletteInspection::ownColourText(mainPalette), "#ABCDEF");
        QCOMPARE(PaletteInspection::ownColourText(editorPalette), "");
    }

    void helpShowsTheFormatAndKeepsThePaletteOpen() {
        // Collects the messages the dialog raises. Declared before the dialog, it is destroyed
        // after it.
        ScriptedPrompter prompter;
        CPaletteDlg dialog;
        bool openAfterHelp = false;
        test::whenModal<CPaletteDlg>([&openAfterHelp](CPaletteDlg& open) {
            clickButton(open, ids::palette::kHelpButton);
            // Read between the two clicks: help must neither close the palette nor, as the
            // unchanged colour shows later, choose anything.
            openAfterHelp = open.isVisible();
            clickButton(open, ids::kOk);
        });
        WebColour colour = "#FFFFFF";
        QVERIFY(dialog.pickColour(colour));
        QVERIFY(openAfterHelp);
        QCOMPARE(colour, "#FFFFFF");
        QCOMPARE(prompter.messages.size(), 1U);
        QCOMPARE(prompter.messages[0].caption, "Informacja");
        QCOMPARE(prompter.messages[0].text,
                 "Własny kolor należy podać w formacie \"#??????\"\npomijając cudzysłów i "
                 "wstawiając\n za pytajniki odpowiednie znaki");
    }

    // Corners and the cells where the numbering jumps: the leading 1219 … 1222
    // pairs, the trailing pairs and the swapped rows 3 and 4.
    void swatchesHaveTheirNumbers_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("id");
        const int cells[][3] = {
            {0, 0, 1001},  {0, 1, 1002},  {0, 3, 1004},   {0, 15, 1016}, {0, 16, 1195},
            {0, 17, 1196}, {1, 0, 1219},  {1, 1, 1220},   {1, 2, 1019},  {1, 15, 1032},
            {2, 1, 1222},  {2, 2, 1035},  {2, 17, 1200},  {3, 0, 1065},  {3, 16, 1203},
            {4, 0, 1049},  {4, 17, 1202}, {5, 15, 1096},  {6, 0, 1097},  {6, 16, 1207},
            {9, 4, 1149},  {11, 0, 1177}, {11, 17, 1218},
        };
        for (const auto& cell : cells) {
            QTest::addRow("row %d, column %d", cell[0], cell[1]) << cell[0] << cell[1] << cell[2];
        }
    }

    void swatchesHaveTheirNumbers() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, id);
        QCOMPARE(ids::palette::swatchControl(row, column), id);
    }

    // The allowed range 1001 to 1222 holds 222 numbers for 216 cells, so being in range does not
    // rule out a repeat. The set drops duplicates, and its final size does rule it out.
    void everySwatchNumberOccursOnce() {
        std::set<int> numbers;
        for (int row = 0; row < WebSafePalette::kRows; ++row) {
            for (int column = 0; column < WebSafePalette::kColumns; ++column) {
                const int id = ids::palette::swatchControl(row, column);
                // The dialog's own "?" button shares the numbering.
                QVERIFY2(id != ids::palette::kHelpButton, qPrintable(QString::number(id)));
                QVERIFY2(id >= 1001 && id <= 1222, qPrintable(QString::number(id)));
                numbers.insert(id);
            }
        }
        QCOMPARE(numbers.size(), std::size_t{216});
    }

    // Each cell is compared with its right and lower neighbour, which together shows that the grid
    // has neither gaps nor overlaps. QRect::right() is left + width - 1: a cell at 10 that is 20
    // wide has right() 29, so its neighbour must start at 30. The last column and the last row
    // have no such neighbour and are left out.
    void swatchesTileTheGridAboveTheOwnColourGroup() {
        CPaletteDlg dialog;
        QCOMPARE(dialog.findChildren<SwatchButton*>().size(), WebSafePalette::kCount);
        for (int row = 0; row < WebSafePalette::kRows; ++row) {
            for (int column = 0; column < WebSafePalette::kColumns; ++column) {
                const SwatchButton* cell = swatch(dialog, ids::palette::swatchControl(row, column));
                QVERIFY(cell != nullptr);
                QCOMPARE(cell->colour(), WebSafePalette::colour(row, column));
                const QRect box = cell->geometry();
                QVERIFY(!box.isEmpty());
                if (column + 1 < WebSafePalette::kColumns) {
                    const QRect right =
                        swatch(dialog, ids::palette::swatchControl(row, column + 1))->geometry();
                    QCOMPARE(right.left(), box.right() + 1);
                    QCOMPARE(right.top(), box.top());
                }
                if (row + 1 < WebSafePalette::kRows) {
                    const QRect below =
                        swatch(dialog, ids::palette::swatchControl(row + 1, column))->geometry();
                    QCOMPARE(below.top(), box.bottom() + 1);
                    QCOMPARE(below.left(), box.left());
                }
            }
        }
        // 1218 is the bottom right cell (row 11, column 17). As the cells touch, its position
        // stands for the right and lower limits of the whole grid.
        const QRect last = swatch(dialog, 1218)->geometry();
        QVERIFY(dialog.rect().contains(last));
        QVERIFY(dialog.findChild<QGroupBox*>()->geometry().top() > last.bottom());
    }

    // The images are missing after construction and appear with the first opening, even a
    // cancelled one. cacheKey identifies the contents of a pixmap, so an equal key after the
    // second opening shows that the image was kept and not drawn again.
    void swatchImagesAreMadeOnFirstOpeningAndKept() {
        CPaletteDlg dialog;
        QVERIFY(!PaletteInspection::swatchImagesLoaded(dialog));
        QVERIFY(swatch(dialog, 1001)->image().isNull());
        WebColour colour;
        QVERIFY(!pick(dialog, colour, QString(), ids::kCancel));
        QVERIFY(PaletteInspection::swatchImagesLoaded(dialog));
        const qint64 key = swatch(dialog, 1001)->image().cacheKey();
        QVERIFY(!pick(dialog, colour, QString(), ids::kCancel));
        QCOMPARE(swatch(dialog, 1001)->image().cacheKey(), key);
    }

    // Saves a picture of the open palette, taken from the screen, to the file
    // named by LOTRIX_PALETTE_SCREENSHOT; run it under a real display server.
    void screenshotOfOpenPalette() {
        const QString file = qEnvironmentVariable("LOTRIX_PALETTE_SCREENSHOT");
        if (file.isEmpty()) {
            QSKIP("LOTRIX_PALETTE_SCREENSHOT names no file");
        }
        CPaletteDlg dialog;
        bool saved = false;
        test::whenModal<CPaletteDlg>([&file, &saved](CPaletteDlg& open) {
            // On failure this leaves only the callback; `saved` then stays false and the check at
            // the end of the test fails as well.
            QVERIFY(QTest::qWaitForWindowExposed(&open));
            // An exposed window need not be fully drawn on the screen yet, so the pause gives the
            // display time before the picture is taken.
            QTest::qWait(200);
            const QRect frame = open.frameGeometry();
            // Window id 0 stands for the whole screen. Cutting out the frame rectangle from it
            // takes in the title bar, which a grab of the widget itself would lack.
            saved = open.screen()
                        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(file);
        });
        WebColour colour;
        dialog.pickColour(colour);
        QVERIFY(saved);
    }
};

} // namespace lotrix

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included at the end.
QTEST_MAIN(lotrix::PaletteDialogTest)
#include "PaletteDialogTest.moc"
