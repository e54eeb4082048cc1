#include "WindowTestSupport.h"

#include <QImageReader>
#include <QtTest>

using lotrix::test::WindowFixture;

namespace {

QSize pictureSize(const char* name) {
    return QImageReader(QStringLiteral(LOTRIX_DOCS_DIR "/") + QLatin1String(name)).size();
}

} // namespace

// The pictures the software centre and the README show are of the window as
// it is: scripts/screenshots makes them again when the window changes.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void thePicturesHaveTheWindowsSize() {
        WindowFixture f("screenshots");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(pictureSize("screenshot.png"), f.window->size());
        QCOMPARE(pictureSize("window-dark.png"), f.window->size());
        QCOMPARE(pictureSize("window-scale2.png"), f.window->size() * 2);

        lotrix::CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(pictureSize("marketplace-dialog.png"), dialog->size());
    }
};

int main(int argc, char** argv) {
    // The screen scripts/screenshots takes its pictures on.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LOTRIX_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ScreenshotsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ScreenshotsTest.moc"
