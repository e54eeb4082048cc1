#include "app/WindowTestSupport.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace {

// Every panel wide and tall enough to read a line of it.
constexpr int kReadableWidth = 240;
constexpr int kReadableHeight = 60;

QWidget* named(CMarketplaceDlg* dialog, const char* name) {
    return dialog->findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

// The editor on a 1366x768 laptop screen beside the main window.
class EditorWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void everyPanelIsReadableAt1366x768() {
        WindowFixture fixture("editor-window");
        fixture.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect area = dialog->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1366, 768));
        QVERIFY(area.contains(dialog->frameGeometry()));
        QVERIFY2(dialog->width() >= 1000 && dialog->height() >= 700,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog->width()).arg(dialog->height())));
        for (const char* panel :
             {"marketplaceSections", "marketplaceSectionEditor", "marketplaceFindings",
              "marketplaceLeftOut", "marketplacePhotos", "marketplacePreview"}) {
            const QWidget* widget = named(dialog, panel);
            QVERIFY2(widget != nullptr && widget->isVisible(), panel);
            QVERIFY2(widget->width() >= kReadableWidth, panel);
            QVERIFY2(widget->height() >= kReadableHeight, panel);
        }
        // The preview shows a good part of the description, not a line.
        QVERIFY(named(dialog, "marketplacePreview")->height() >= 240);
        // Every button whole inside the window.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                const QRect shown(button->mapTo(dialog, QPoint()), button->size());
                QVERIFY2(dialog->rect().contains(shown), qPrintable(button->objectName()));
            }
        }
    }

    // What copy and export say shows in the editor too: the main window's
    // status line may be under it.
    void itCarriesItsOwnStatusLine() {
        WindowFixture fixture("editor-status");
        CMarketplaceDlg* dialog = fixture.openMarketplace();
        QVERIFY(dialog != nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("marketplaceCopy"))->click();
        QVERIFY(!fixture.status().isEmpty());
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("marketplaceStatus"))->text(),
                 fixture.status());
    }

    void itKeepsItsPlaceAndSizeForTheNextRun() {
        QRect kept;
        std::filesystem::path dir;
        {
            WindowFixture fixture("editor-kept");
            dir = fixture.dir;
            CMarketplaceDlg* dialog = fixture.openMarketplace();
            QVERIFY(dialog != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->setGeometry(QRect(120, 60, 1040, 700));
            kept = dialog->geometry();
            dialog->close();
        }
        // A new window of the same data directory, as the next run is.
        WindowFixture again(WindowFixture::InDir{dir});
        CMarketplaceDlg* dialog = again.openMarketplace();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->geometry(), kept);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LOTRIX_LAPTOP_SCREEN);
    QApplication app(argc, argv);
    EditorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorWindowTest.moc"
