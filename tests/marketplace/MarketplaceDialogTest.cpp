/*
 * Drives the section editor dialog through its real widgets, found by object name, and checks what
 * the user sees against dialog->description() and the description the window holds. Until the
 * first edit the description is converted from the form in the background; an edit makes it the
 * project's own, and undoing that edit gives it back to the form. Because conversions and photo
 * loading finish later, results are awaited with QTRY macros, while fixed waits are kept for
 * proving that nothing happens. The tests build a WindowFixture with its own name, whose prompter
 * answers questions and file dialogs in place of the user, so answers have to be set before the
 * click that asks.
 */
#include "app/WindowTestSupport.h"
#include "cli/PageMode.h"
#include "conversion/MarketplaceConverter.h"
#include "conversion/MarketplaceView.h"
#include "conversion/TextBlocks.h"
#include "description/CompactJson.h"
#include "description/MarketplaceJson.h"
#include "description/StoredDescription.h"
#include "marketplace/EditorFixture.h"
#include "marketplace/SellerForm.h"
#include "sectioneditor/CMarketplaceDlg.h"
#include "sectioneditor/EditorPlacement.h"
#include "sectioneditor/PhotoView.h"
#include "sectioneditor/SectionTextEdit.h"
#include "support/RecordingMessageSink.h"
#include "widgets/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QTcpServer>
#include <QTextBrowser>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <sstream>

using namespace lotrix;
using lotrix::test::openEdited;
using lotrix::test::part;
using lotrix::test::WindowFixture;

namespace {

namespace mp = marketplace;
namespace mw = ids::mainWindow;

// The seller's form typed into the window.
void typeSellerForm(WindowFixture& fixture) {
    // The assignment replaces the whole form, so the window's own m_appDir is put into the copy
    // first; otherwise the window would work with the folder from the sample form.
    AuctionForm form = test::sellerForm();
    form.m_appDir = fixture.window->form().m_appDir;
    fixture.window->form() = form;
    fixture.window->push();
}

// Counts the rows of the list widget rather than the description's sections, so comparing it also
// shows that the list keeps up with the edits.
int sectionCount(CMarketplaceDlg* dialog) {
    return part<QListWidget>(dialog, "marketplaceSections")->count();
}

// Empty when the section's items match none of the layouts; an index past the end throws from
// at().
std::optional<mp::Layout> layoutAt(CMarketplaceDlg* dialog, std::size_t index) {
    return mp::layoutOf(dialog->description().sections.at(index));
}

// Goes through the QAction, as a menu or shortcut would; Qt ignores the call when the action is
// disabled.
void trigger(CMarketplaceDlg* dialog, const char* action) {
    part<QAction>(dialog, action)->trigger();
}

const mp::Item kWebPhoto = mp::Item::image("https://img.example.pl/rower.jpg");
const mp::Item kText = mp::Item::text("<p>Rama</p>");

} // namespace

// Qt Test runs the private slots one by one in the order they are declared. A slot whose name ends
// in _data fills the table for the slot of the same name without it, which then runs once for each
// row and reads its columns with QFETCH.
class MarketplaceDialogTest final : public QObject {
    Q_OBJECT

private slots:
    void followsTheFormUntilEdited() {
        WindowFixture fixture("marketplace-typing");
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(part<QLabel>(dialog, "marketplaceState")->text(),
                 QStringLiteral("Opis tworzony z formularza"));
        auto* preview = part<QTextBrowser>(dialog, "marketplacePreview");
        // The preview is filled when the background conversion delivers, so the text is polled for
        // up to two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Nagłówek główny")),
                                 2000);

        auto* description = fixture.control<QPlainTextEdit>(mw::kDescriptionEdit);
        description->setFocus();
        QTest::keyClicks(description, QStringLiteral("Rower <b>gorski</b>"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Rower gorski")),
                                 2000);
        // Typing in the form alone must not give the project a description of its own.
        QVERIFY(!dialog->storedDescription());

        // The first edit makes it the project's own; the form no longer changes it.
        trigger(dialog, "marketplaceAddText");
        QCOMPARE(part<QLabel>(dialog, "marketplaceState")->text(),
                 QStringLiteral("Opis edytowany"));
        QVERIFY(fixture.window->marketplaceDescription().has_value());
        const auto sections = dialog->description().sections;
        fixture.setText(mw::kMainHeaderEdit, QStringLiteral("Okazja"));
        // There is no event to wait for when nothing should change, so this gives a stray
        // conversion time to arrive before the comparison.
        QTest::qWait(400);
        QCOMPARE(dialog->description().sections, sections);

        // Undone, it follows the form again.
        trigger(dialog, "marketplaceUndo");
        // Undoing the first edit has to clear the window's copy as well, or the project would go
        // on holding a description nobody edited.
        QVERIFY(!fixture.window->marketplaceDescription());
        QTRY_VERIFY_WITH_TIMEOUT(preview->toPlainText().contains(QStringLiteral("Okazja")), 2000);

        // Closing just hides the dialog: the action brings the same object back, and the window
        // still has one such child.
        dialog->close();
        fixture.window->findChild<QAction*>(QStringLiteral("marketplaceAction"))->trigger();
        QVERIFY(dialog->isVisible());
        QCOMPARE(fixture.window->findChildren<CMarketplaceDlg*>().size(), 1);
    }

    // The form changed under an edited description: said, and either the
    // description is made from the form again or the seller's is kept.
    void aFormChangedAfterEditingIsSaid() {
        WindowFixture fixture("marketplace-form-changed");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = openEdited(fixture, {{{kText}}});
        QVERIFY(dialog != nullptr);
        auto* notice = part<QWidget>(dialog, "marketplaceFormChanged");
        // Opening an edited description over a filled form is not a change of the form, so the
        // notice must stay hidden.
        QTest::qWait(300);
        QVERIFY(!notice->isVisible());

        fixture.setText(mw::kDescriptionEdit, QStringLiteral("Nowy opis roweru"));
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 2000);
        part<QPushButton>(dialog, "marketplaceKeepMine")->click();
        QVERIFY(!notice->isVisible());
        // The answer has to last: a later comparison with the same form must not bring the notice
        // back. The next change of the form does.
        QTest::qWait(300);
        QVERIFY(!notice->isVisible());
        QCOMPARE(dialog->description().sections, (std::vector<mp::Section>{{{kText}}}));

        fixture.setText(mw::kDescriptionEdit, QStringLiteral("Opis roweru, wersja trzecia"));
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 2000);
        part<QPushButton>(dialog, "marketplaceFormChangedRecreate")->click();
        QVERIFY(!notice->isVisible());
        // Recreating drops the stored description at once; the new sections follow when the
        // conversion is done.
        QVERIFY(!dialog->storedDescription());
        QTRY_VERIFY_WITH_TIMEOUT(
            QString::fromStdString(mp::clipboardText(dialog->description().sections))
                .contains(QStringLiteral("wersja trzecia")),
            2000);
        // One undo brings the seller's description back.
        trigger(dialog, "marketplaceUndo");
        QCOMPARE(dialog->description().sections, (std::vector<mp::Section>{{{kText}}}));
    }

    void theNewestFormWinsAndALongConversionIsGivenUp() {
        // As on a machine of two cores, where Qt's own pool, which the window
        // paints with, has two threads that slow conversions must not take.
        QThreadPool& qtPool = *QThreadPool::globalInstance();
        // The global pool is shared by the whole process, so the guard puts its size back even
        // when a failed check leaves the function early.
        const int qtThreads = qtPool.maxThreadCount();
        qtPool.setMaxThreadCount(2);
        const auto restore = qScopeGuard([&] { qtPool.setMaxThreadCount(qtThreads); });
        // A slow conversion is one that waits until the test lets it finish.
        QSemaphore gate;
        const auto slowWhenAsked = [&gate](const AuctionForm& form) {
            if (form.m_mainHeader == "wolno") {
                gate.acquire();
            }
            mp::MarketplaceDescription description;
            description.sections = {{{mp::Item::text("<h1>" + form.m_mainHeader + "</h1>")}}};
            return description;
        };
        {
            LiveConversion live(slowWhenAsked);
            std::vector<std::string> results;
            connect(&live, &LiveConversion::converted, this,
                    [&](const mp::MarketplaceDescription& d) {
                        results.push_back(d.sections[0].items[0].value);
                    });
            AuctionForm form;
            // The three requests are made without returning to the event loop. The first may be
            // blocked at the gate while the others arrive, and neither it nor the second may
            // deliver a result.
            for (const char* header : {"wolno", "stary", "najnowszy"}) {
                form.m_mainHeader = header;
                live.request(form);
            }
            gate.release();
            QTRY_VERIFY(!live.running());
            // Leaves time for an outdated result to turn up, which would add a second entry to the
            // list.
            QTest::qWait(50);
            QCOMPARE(results, std::vector<std::string>{"<h1>najnowszy</h1>"});
        }
        {
            // If the first request was replaced before it reached the gate, the permit released
            // above is still unused. Left there, it would let the next slow conversion through and
            // nothing would be given up.
            gate.tryAcquire(gate.available()); // what the first part left
            LiveConversion live(slowWhenAsked, nullptr, 100);
            int gaveUp = 0;
            int converted = 0;
            connect(&live, &LiveConversion::gaveUp, this, [&] { ++gaveUp; });
            connect(&live, &LiveConversion::converted, this, [&] { ++converted; });
            AuctionForm form;
            form.m_mainHeader = "wolno";
            live.request(form);
            // The gate is still shut here, so giving up cannot depend on the conversion coming to
            // an end.
            QTRY_COMPARE(gaveUp, 1);
            gate.release(); // the given-up result arrives and is dropped
            QTRY_VERIFY(!live.running());
            // Delivers whatever the finished worker may have queued, so that a zero below means
            // dropped and not merely late.
            QCoreApplication::processEvents();
            QCOMPARE(converted, 0);
        }

        // Emptied once more, as the dialog's conversion has to find the gate shut.
        gate.tryAcquire(gate.available());
        // The window does not wait; the dialog says the conversion was given up.
        WindowFixture fixture("marketplace-slow");
        test::RecordingMessageSink messages;
        SilentStatusReport status;
        // Built directly instead of through the window, because this is the way to pass in a
        // conversion that blocks.
        CMarketplaceDlg dialog([] { return AuctionForm(); }, *fixture.window, messages, status,
                               fixture.window.get(),
                               [&gate](const AuctionForm&) {
                                   gate.acquire();
                                   return mp::MarketplaceDescription();
                               });
        QElapsedTimer clock;
        clock.start();
        dialog.showBeside();
        // The conversion is stuck at the gate all this time, so a quick return shows that opening
        // does not wait for it.
        QVERIFY(clock.elapsed() < 1000);
        auto* findings = part<QListWidget>(&dialog, "marketplaceFindings");
        // Three seconds leave some room beyond the two that the finding speaks of.
        QTRY_VERIFY_WITH_TIMEOUT(
            !findings->findItems(QStringLiteral("ponad 2 s"), Qt::MatchContains).isEmpty(), 3000);
        // Without permits the workers would stay blocked in acquire(). The number may exceed what
        // is needed, as spare permits do no harm at the end of the test.
        gate.release(4); // every conversion the dialog started ends
    }

    // The layout travels as an int, which QFETCH handles without registering the enum, and is cast
    // back for comparison.
    void sectionsOfEachLayoutEdited_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("layout");
        QTest::newRow("TEXT") << "marketplaceAddText" << int(mp::Layout::Text);
        QTest::newRow("IMAGE") << "marketplaceAddImage" << int(mp::Layout::Image);
        QTest::newRow("IMAGE+TEXT") << "marketplaceAddImageText" << int(mp::Layout::ImageText);
        QTest::newRow("TEXT+IMAGE") << "marketplaceAddTextImage" << int(mp::Layout::TextImage);
        QTest::newRow("IMAGE+IMAGE") << "marketplaceAddImageImage" << int(mp::Layout::ImageImage);
    }
    void sectionsOfEachLayoutEdited() {
        QFETCH(QString, action);
        QFETCH(int, layout);
        WindowFixture fixture("marketplace-sections");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{kText}}, {{kWebPhoto}}});
        QVERIFY(dialog != nullptr);
        const auto original = dialog->description().sections;
        auto* list = part<QListWidget>(dialog, "marketplaceSections");
        list->setCurrentRow(0);

        // Added after the selected one, from the menu with the five pictures.
        auto* add = part<QToolButton>(dialog, "marketplaceAddSection");
        QCOMPARE(add->menu()->actions().size(), 5);
        part<QAction>(dialog, action.toLatin1().constData())->trigger();
        QCOMPARE(sectionCount(dialog), 3);
        QCOMPARE(layoutAt(dialog, 1), mp::Layout(layout));
        QCOMPARE(list->currentRow(), 1);

        part<QPushButton>(dialog, "marketplaceDuplicate")->click();
        QCOMPARE(sectionCount(dialog), 4);
        // The copy lands right after its source and becomes the current section: the first Alt+Up
        // below brings it from index 2 to 1.
        QCOMPARE(layoutAt(dialog, 2), mp::Layout(layout));

        // Alt+Up and Alt+Down move it; the buttons do the same.
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(dialog->currentSection(), std::size_t(1));
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(layoutAt(dialog, 0), mp::Layout(layout));
        QCOMPARE(dialog->description().sections[1], original[0]);
        part<QPushButton>(dialog, "marketplaceMoveDown")->click();
        QCOMPARE(dialog->currentSection(), std::size_t(1));
        QCOMPARE(dialog->description().sections[0], original[0]);

        part<QPushButton>(dialog, "marketplaceRemove")->click();
        QCOMPARE(sectionCount(dialog), 3);

        // Dragged in the list, the first goes below the second.
        const auto beforeDrag = dialog->description().sections;
        // Qt counts the target row before the move, so 2 means in front of the old row 2, which
        // puts the first section directly below the second.
        QVERIFY(list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 2));
        QCOMPARE(dialog->description().sections[1], beforeDrag[0]);
        QCOMPARE(dialog->description().sections[0], beforeDrag[1]);

        // Every step comes back with Ctrl+Z and goes again with Ctrl+Shift+Z.
        const auto edited = dialog->description().sections;
        // Seven edits were made: add, duplicate, up, up, down, remove and drag. Each must be
        // exactly one step, since more steps would leave the sections short of the original and
        // fewer would show in the redo below only as harmless extra presses.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(dialog->description().sections, original);
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(dialog->description().sections, edited);
    }

    void aLayoutChangeKeepsOrAsks_data() {
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("answer"); // empty: no question
        QTest::addColumn<int>("items");
        // The section starts as text then photo. ImageText needs the same two items in the other
        // order, so nothing is lost and nothing is asked; Text has no place for the photo.
        QTest::newRow("sides swapped, both kept") << int(mp::Layout::ImageText) << "" << 2;
        QTest::newRow("photo dropped, refused") << int(mp::Layout::Text) << "Anuluj" << 2;
        QTest::newRow("photo dropped, agreed") << int(mp::Layout::Text) << "Zmień układ" << 1;
    }
    void aLayoutChangeKeepsOrAsks() {
        QFETCH(int, to);
        QFETCH(QString, answer);
        QFETCH(int, items);
        WindowFixture fixture("marketplace-layout");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{kText, kWebPhoto}}});
        QVERIFY(dialog != nullptr);
        if (!answer.isEmpty()) {
            fixture.prompter.answerQuestion(answer);
        }
        auto* layouts = part<QComboBox>(dialog, "marketplaceLayout");
        layouts->setCurrentIndex(to);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test sends it. The index doubles as the Layout value, so the entries have
        // to stay in the order of the enum.
        emit layouts->activated(to);
        QCOMPARE(fixture.prompter.questions.size(), std::size_t(answer.isEmpty() ? 0 : 1));
        const mp::Section& section = dialog->description().sections[0];
        QCOMPARE(int(section.items.size()), items);
        // Holds for each row: the text survives whether the change was refused, agreed to or
        // needed no question.
        QVERIFY(std::find(section.items.begin(), section.items.end(), kText) !=
                section.items.end());
        // Swapped sides show in the order of the items, photo first.
        if (answer.isEmpty()) {
            QCOMPARE(section, (mp::Section{{kWebPhoto, kText}}));
        }
    }

    void typingWithEachFormat_data() {
        // The rows are named after the formats, and the expected content is the exact markup
        // stored after typing one word.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("content");
        QTest::newRow("Nagłówek 1") << "marketplaceHeading1"
                                    << "<h1>Rower</h1>";
        QTest::newRow("Nagłówek 2") << "marketplaceHeading2"
                                    << "<h2>Rower</h2>";
        QTest::newRow("Akapit") << "marketplaceParagraph"
                                << "<p>Rower</p>";
        QTest::newRow("Lista punktowana") << "marketplaceBulletList"
                                          << "<ul><li>Rower</li></ul>";
        QTest::newRow("Lista numerowana") << "marketplaceNumberedList"
                                          << "<ol><li>Rower</li></ol>";
        QTest::newRow("Pogrubienie") << "marketplaceBold"
                                     << "<p><b>Rower</b></p>";
    }
    void typingWithEachFormat() {
        QFETCH(QString, button);
        QFETCH(QString, content);
        WindowFixture fixture("marketplace-formats");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text({})}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, "marketplaceText");
        text->setFocus();
        // Clicked while the text is still empty: the format has to apply to what is typed next,
        // with nothing selected.
        part<QPushButton>(dialog, button.toLatin1().constData())->click();
        QTest::keyClicks(text, QStringLiteral("Rower"));
        QCOMPARE(QString::fromStdString(dialog->description().sections[0].items[0].value), content);

        // Enter and Shift+Enter both start a new block of the same kind.
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("a"));
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(text, QStringLiteral("b"));
        const mp::MarketplaceDescription& description = dialog->description();
        // The blocks are "Rower", "a" and "b". For the two list formats each list entry counts as
        // a block.
        QCOMPARE(mp::textBlocks(description.sections[0].items[0].value).size(), std::size_t(3));
        std::vector<mp::Finding> findings;
        mp::checkTextContent(description.sections[0].items[0].value, "t", findings);
        QVERIFY(!mp::hasError(findings));

        // The typing is one step of the history.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        // A single Ctrl+Z takes back the typed letters together with both line ends, down to the
        // empty text the section began with.
        QCOMPARE(dialog->description().sections[0].items[0].value, std::string());
    }

    void aPasteGivesAValidText() {
        WindowFixture fixture("marketplace-paste");
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::text({})}}});
        QVERIFY(dialog != nullptr);
        auto* text = part<SectionTextEdit>(dialog, "marketplaceText");
        text->setFocus();
        // Passed to the clipboard below, which takes ownership, so it is not deleted here.
        auto* mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table><tr><td style=\"color:red\">Kolor</td><td>czarny</td>"
                                     "</tr></table><a href=\"https://x.example.pl\">link</a>"
                                     "<img src=\"https://img.example.pl/a.jpg\">"));
        // A rich copy usually carries a plain form too; offering both shows what the editor does
        // with a clipboard that has each of them.
        mime->setText(QStringLiteral("Kolor czarny link"));
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        const std::string content = dialog->description().sections[0].items[0].value;
        // The words of the table cells must survive although the table's own markup is not valid
        // in a section.
        QVERIFY2(content.find("Kolor") != std::string::npos, content.c_str());
        QVERIFY(content.find("czarny") != std::string::npos);
        QVERIFY(content.find("style") == std::string::npos);
        std::vector<mp::Finding> findings;
        mp::checkTextContent(content, "t", findings);
        QVERIFY(!mp::hasError(findings));
        // Dropping parts of a paste is allowed, but the status line has to say so.
        QVERIFY2(fixture.status().contains(QStringLiteral("pominięto")),
                 qPrintable(fixture.status()));
    }

    void aPhotoFromTheDiskShowsAndIsListedForUpload() {
        WindowFixture fixture("marketplace-photo");
        // A real picture is written into the fixture's folder, because the view has to decode it
        // before showsPicture() can turn true.
        const QString file = QString::fromStdString(fixture.path("rama.png").string());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(file));
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::image({}), kText}}});
        QVERIFY(dialog != nullptr);
        // The empty photo item is the starting point, which makes the later check prove that the
        // chosen file was loaded.
        QVERIFY(!part<PhotoView>(dialog, "marketplaceImage0")->showsPicture());
        fixture.prompter.answerFile(file);
        part<QPushButton>(dialog, "marketplaceImageFile0")->click();
        QVERIFY(fixture.prompter.fileRequests.back().filters.join(QString()).contains(
            QStringLiteral("*.webp")));
        // The picture is loaded after the click has returned, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(part<PhotoView>(dialog, "marketplaceImage0")->showsPicture(),
                                 5000);
        QVERIFY(part<QLabel>(dialog, "marketplaceImageUpload0")
                    ->text()
                    .contains(QStringLiteral("do wysłania")));
        auto* photos = part<QListWidget>(dialog, "marketplacePhotos");
        QCOMPARE(photos->count(), 1);
        QVERIFY(photos->item(0)->text().startsWith(file));
        QCOMPARE(part<QLabel>(dialog, "marketplacePhotoCount")->text(),
                 QStringLiteral("Zdjęcia: 1/16"));
        const auto stored = fixture.window->marketplaceDescription();
        // The window's copy must remember that the value is a file on the disk, as that is what
        // puts the photo on the upload list.
        QVERIFY(stored && stored->sections[0].items[0].localFile);
    }

    void aWebPhotoThatFailsToLoadSaysWhy() {
        WindowFixture fixture("marketplace-web-photo");
        // A loopback port nobody listens on any more.
        QTcpServer server;
        // Listening without naming a port lets the system pick a free one. After close() the
        // number is still known but connections to it are refused, so the failure comes without
        // using the network outside.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        server.close();
        CMarketplaceDlg* dialog = openEdited(fixture, {{{mp::Item::image({})}}});
        QVERIFY(dialog != nullptr);
        auto* address = part<QLineEdit>(dialog, "marketplaceImageUrl0");
        const QString url = QStringLiteral("http://127.0.0.1:%1/rower.jpg").arg(port);
        address->setText(url);
        // setText() does not emit editingFinished(), so the signal that follows Enter or leaving
        // the field is sent by hand.
        emit address->editingFinished();
        auto* photo = part<PhotoView>(dialog, "marketplaceImage0");
        QTRY_VERIFY_WITH_TIMEOUT(photo->text().startsWith(QStringLiteral("Nie można pokazać")),
                                 5000);
        QVERIFY(!photo->showsPicture());
        // An address that cannot be shown now is still kept in the offer; the failure concerns the
        // preview alone.
        QCOMPARE(dialog->description().images, std::vector<std::string>{url.toStdString()});
    }

    void countersAtAndOverEachLimit_data() {
        // Each counter gets a pair of rows, one exactly at its limit and one a single unit past
        // it. Reaching the limit is allowed, so "over" is false in the first of each pair.
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("photos");
        QTest::addColumn<int>("bytes"); // 0: a short description
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("over");
        QTest::newRow("100 sections")
            << "marketplaceSectionCount" << 100 << 0 << 0 << "Sekcje: 100/100" << false;
        QTest::newRow("101 sections")
            << "marketplaceSectionCount" << 101 << 0 << 0 << "Sekcje: 101/100" << true;
        QTest::newRow("16 photos")
            << "marketplacePhotoCount" << 1 << 16 << 0 << "Zdjęcia: 16/16" << false;
        QTest::newRow("17 photos")
            << "marketplacePhotoCount" << 1 << 17 << 0 << "Zdjęcia: 17/16" << true;
        QTest::newRow("40 000 bytes") << "marketplaceByteCount" << 1 << 0 << 40000
                                      << "Bajty: 40\u00a0000/40\u00a0000" << false;
        QTest::newRow("40 001 bytes") << "marketplaceByteCount" << 1 << 0 << 40001
                                      << "Bajty: 40\u00a0001/40\u00a0000" << true;
    }
    void countersAtAndOverEachLimit() {
        QFETCH(QString, counter);
        QFETCH(int, sections);
        QFETCH(int, photos);
        QFETCH(int, bytes);
        QFETCH(QString, text);
        QFETCH(bool, over);
        std::vector<mp::Section> description(static_cast<std::size_t>(sections), {{kText}});
        // Every photo gets a section of its own after the text ones, so 17 photos with one text
        // make 18 sections, far from the limit of 100.
        for (int i = 0; i < photos; ++i) {
            description.push_back(
                {{mp::Item::image("https://img.example.pl/" + std::to_string(i) + ".jpg")}});
        }
        if (bytes > 0) {
            description[0].items[0].value = "<p></p>";
            // Everything counted apart from the filler. As each 'a' adds one byte, bytes - base of
            // them give the exact total. The wanted total must not be below base, or the unsigned
            // subtraction would wrap round.
            const std::size_t base = mp::countedBytes(description);
            description[0].items[0].value =
                "<p>" + std::string(static_cast<std::size_t>(bytes) - base, 'a') + "</p>";
            QCOMPARE(mp::countedBytes(description), std::size_t(bytes));
        }
        WindowFixture fixture("marketplace-counters");
        CMarketplaceDlg* dialog = openEdited(fixture, description);
        QVERIFY(dialog != nullptr);
        auto* label = part<QLabel>(dialog, counter.toLatin1().constData());
        // Number formatting may group thousands with a narrow no-break space or an ordinary
        // no-break one, so the narrow one is turned into the other before comparing.
        QCOMPARE(label->text().replace(QChar(0x202f), QChar(0xa0)), text);
        QCOMPARE(label->property("overLimit").toBool(), over);
        const auto findings = part<QListWidget>(dialog, "marketplaceFindings");
        // Reads the first row alone: it is an error past the limit, and must be something else at
        // it.
        QCOMPARE(findings->item(0)->text().startsWith(QStringLiteral("BŁĄD")), over);
    }

    void theStoredDescriptionRoundTripsAndIsRecreatedOnRequest() {
        WindowFixture fixture("marketplace-stored");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        // The edit must come after the first conversion has arrived; made earlier, it would start
        // from a description without the form's sections.
        QTRY_VERIFY_WITH_TIMEOUT(sectionCount(dialog) > 2, 2000);
        trigger(dialog, "marketplaceAddImageText");
        const auto edited = fixture.window->marketplaceDescription();
        QVERIFY(edited.has_value());

        // Kept in the project file as JSON, read back into another window.
        const std::string json = mp::storedDescriptionJson(edited->sections);
        const mp::ReadResult read = mp::readStoredDescription(json);
        // The text just written must read back with nothing to remark on, warnings included.
        QVERIFY(read.findings.empty());
        WindowFixture other("marketplace-stored-again");
        CMarketplaceDlg* again = openEdited(other, read.description.sections);
        QVERIFY(again != nullptr);
        QCOMPARE(again->description().sections, edited->sections);
        QCOMPARE(part<QLabel>(again, "marketplaceState")->text(), QStringLiteral("Opis edytowany"));

        // "Utwórz ponownie z formularza" asks first; a no keeps the edited one.
        other.prompter.answerQuestion(QStringLiteral("Anuluj"));
        part<QPushButton>(again, "marketplaceRecreate")->click();
        QCOMPARE(again->description().sections, edited->sections);
        other.prompter.answerQuestion(QStringLiteral("Utwórz ponownie z formularza"));
        part<QPushButton>(again, "marketplaceRecreate")->click();
        // The window loses its stored description as soon as the question is agreed to, before the
        // new conversion arrives.
        QVERIFY(!other.window->marketplaceDescription());
        // The second window never got the seller's form, so what its own form converts to differs
        // from the description brought over.
        QTRY_VERIFY_WITH_TIMEOUT(again->description().sections != edited->sections, 2000);
    }

    void listsShowFindingsLeftOutPartsAndPhotos() {
        WindowFixture fixture("marketplace-lists");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        auto* leftOut = part<QListWidget>(dialog, "marketplaceLeftOut");
        auto* photos = part<QListWidget>(dialog, "marketplacePhotos");
        auto* findings = part<QListWidget>(dialog, "marketplaceFindings");
        // Waiting for the first entry is enough: the lists compared below are filled from the same
        // conversion.
        QTRY_VERIFY_WITH_TIMEOUT(leftOut->count() > 0, 2000);
        QCOMPARE(leftOut->count(), static_cast<int>(dialog->description().leftOut.size()));
        QVERIFY(leftOut->item(0)->text().contains(QStringLiteral("601 234 567")));
        QVERIFY(photos->item(0)->text().contains(QStringLiteral("rama z bliska.jpg")));
        // The summary line counts what was left out; the disk photo stays at its place.
        auto* summary = part<QLabel>(dialog, "marketplaceSummary");
        QVERIFY2(
            summary->text().contains(QStringLiteral("; pominięto: 2 linki, 12 części formularza.")),
            qPrintable(summary->text()));

        // The photo between the two pieces of text splits them, and "Dwa zadzwoń" comes out as
        // section 2.
        fixture.setText(mw::kDescriptionEdit,
                        QStringLiteral("Raz<img src=\"https://img.example.pl/a.jpg\">"
                                       "Dwa zadzwoń"));
        QTRY_VERIFY_WITH_TIMEOUT(
            findings->item(0)->text().startsWith(QStringLiteral("OSTRZEŻENIE: Sekcja 2")), 2000);
        // Item views get their mouse events through the viewport, so the click is sent there, at
        // the middle of the first row.
        QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                          findings->visualItemRect(findings->item(0)).center());
        // Findings number the sections from one and the dialog from zero, so "Sekcja 2" selects
        // index 1.
        QCOMPARE(dialog->currentSection(), std::size_t(1));
        QCOMPARE(part<QListWidget>(dialog, "marketplaceSections")->currentRow(), 1);

        // "Kopiuj sekcję" copies the section that is selected, and says so.
        part<QPushButton>(dialog, "marketplaceCopySection")->click();
        // The clipboard holds the text of that section and nothing of the one before, which also
        // confirms where the photo split the description.
        QCOMPARE(QApplication::clipboard()->mimeData()->text(), QStringLiteral("Dwa zadzwoń"));
        QCOMPARE(fixture.status(), QStringLiteral("Sekcja 2 skopiowana do schowka."));
    }

    void copyPutsRichAndPlainText() {
        WindowFixture fixture("marketplace-copy");
        typeSellerForm(fixture);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        // Copying before the conversion has arrived would put an empty or partial description on
        // the clipboard.
        QTRY_VERIFY_WITH_TIMEOUT(sectionCount(dialog) > 2, 2000);
        part<QPushButton>(dialog, "marketplaceCopy")->click();
        QCOMPARE(fixture.status(), QStringLiteral("Opis dla Allegro skopiowany do schowka."));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->hasText());
        QVERIFY(data->html().contains(QStringLiteral("<h1>Rower górski Kross – okazja!</h1>")));
        QVERIFY(data->html().contains(QStringLiteral("<ul><li>Amortyzator <b>RockShox</b></li>")));
        const QString plain = data->text();
        QVERIFY2(
            plain.startsWith(QStringLiteral("Rower górski Kross – okazja!\n\nOpis & stan\n\n")),
            qPrintable(plain));
        // List entries take one line each behind a bullet, with no blank line between them, and
        // bold marks leave no trace.
        QVERIFY(plain.contains(QStringLiteral("• Amortyzator RockShox\n• skok 100 mm\n")));
        QVERIFY(plain.contains(QStringLiteral("Cena < 2000 zł")));
        QVERIFY(!plain.contains(QStringLiteral("<p>")));
    }

    void placedBesideWithoutCoveringTheDescription_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        // A window at 100,50 of 1012x718 whose description field spans x 290 to 720.
        QTest::newRow("right of the window")
            << QRect(0, 0, 2560, 1440) << QRect(1120, 50, 1000, 680);
        QTest::newRow("left of the window")
            << QRect(-1200, 0, 2320, 1440) << QRect(-908, 50, 1000, 680);
        QTest::newRow("1920x1080: over the right column, narrower")
            << QRect(0, 0, 1920, 1080) << QRect(912, 50, 1000, 680);
        QTest::newRow("1366x768: beside the field")
            << QRect(0, 0, 1366, 768) << QRect(878, 50, 480, 680);
        QTest::newRow("too small: least cover")
            << QRect(0, 0, 1024, 768) << QRect(536, 50, 480, 680);
    }
    void placedBesideWithoutCoveringTheDescription() {
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect window(100, 50, 1012, 718);
        // QRect counts its right edge inclusively: 290 + 431 - 1 = 720.
        const QRect field(290, 120, 431, 300);
        // The last two arguments are the wanted size and the smallest width the dialog may shrink
        // to.
        const QRect place = editorPlace(area, window, field, QSize(1000, 680), 480);
        QCOMPARE(place, expected);
        QVERIFY(area.contains(place));
        // Leaves out the row 1024 wide, the one case where some cover cannot be avoided.
        if (area.width() > 1024) {
            QVERIFY(!place.intersects(field));
        }

        // The dialog itself is a tool window of the main window, placed so.
        WindowFixture fixture("marketplace-place");
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(dialog->parentWidget(), fixture.window.get());
    }

    void dialogAndPageModeGiveTheSameExport() {
        WindowFixture fixture("marketplace-same");
        typeSellerForm(fixture);
        // The form's photo from the disk goes to the offer before any export
        // (its own tests); the photo it placed stays a web one here.
        auto& list = fixture.window->form().m_photoDlg;
        std::replace_if(
            list.m_photoUrls.begin(), list.m_photoUrls.end(),
            [](const std::string& url) { return url.starts_with("file:"); },
            std::string("https://zdjecia.example.pl/rama.jpg"));
        fixture.window->push();
        // Page mode reads the data folder instead of the open window, so the form has to be saved
        // before the two exports can match.
        fixture.click(mw::kSaveAllButton);
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(sectionCount(dialog) > 2, 2000);
        const std::string file = fixture.path("z-okna.json").string();
        // The answer is set before the click, which asks for the file name.
        fixture.prompter.answerFile(QString::fromStdString(file));
        part<QPushButton>(dialog, "marketplaceSave")->click();
        QCOMPARE(fixture.prompter.fileRequests.size(), std::size_t(1));
        QVERIFY(fixture.prompter.fileRequests[0].filters.join(QString()).contains(
            QStringLiteral("*.json")));
        QVERIFY2(fixture.status().contains(QString::fromStdString(file)),
                 qPrintable(fixture.status()));

        std::ostringstream out;
        std::ostringstream err;
        // Runs in the same process on the fixture's folder and writes the JSON to out, which must
        // equal the file saved from the dialog.
        const int status = runMarketplacePageMode(
            parseCommandLine({"--marketplace", "--data-dir", fixture.dir.string()}), out, err);
        QCOMPARE(status, 0);
        QCOMPARE(QString::fromStdString(fixture.file("z-okna.json")),
                 QString::fromStdString(out.str()));
        // Saving the JSON also writes the reading page beside it, under the same name with .html.
        QVERIFY(!fixture.file("z-okna.html").empty());

        // The next save starts in the folder of the last one.
        part<QPushButton>(dialog, "marketplaceSave")->click();
        QCOMPARE(fixture.prompter.fileRequests.size(), std::size_t(2));
        // The folder is read from the recorded request, so it does not matter here what became of
        // the second save.
        QCOMPARE(fixture.prompter.fileRequests[1].directory,
                 QFileInfo(QString::fromStdString(file)).absolutePath());
    }

    // Saves a picture of the dialog beside the window to the file named by
    // LOTRIX_MARKETPLACE_SCREENSHOT; run it under a real display server.
    void screenshotOfTheDialog() {
        const QString file = qEnvironmentVariable("LOTRIX_MARKETPLACE_SCREENSHOT");
        // Without the variable the test counts as skipped and not failed, so ordinary runs need no
        // display.
        if (file.isEmpty()) {
            QSKIP("LOTRIX_MARKETPLACE_SCREENSHOT names no file");
        }
        WindowFixture fixture("marketplace-screenshot");
        typeSellerForm(fixture);
        // Shown before the dialog is opened, so that the dialog is placed beside a window that is
        // really on the screen.
        fixture.window->show();
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Gives the conversion and the painting time to finish; being exposed says only that the
        // dialog has appeared.
        QTest::qWait(300);
        const QRect frame = dialog->frameGeometry();
        // Window 0 stands for the whole screen, so the picture includes the frame drawn around the
        // dialog, and anything lying over it.
        QVERIFY(dialog->screen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(file));
    }
};

// Supplies a main() with a QApplication, which the widgets need. The .moc file is included after
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MarketplaceDialogTest)
#include "MarketplaceDialogTest.moc"
