/*
 * Checks how the main window and the marketplace dialog fit themselves to the screen they open on.
 * The program writes a description of two virtual screens and points Qt's offscreen platform to it
 * before the application object exists; the tests then look the screens up by name. A window is
 * assigned to a screen and moved there before it is shown, because showing it is what decides
 * whether the form gets a scroll area.
 */
#include "WindowTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

using namespace lotrix;
using lotrix::test::WindowFixture;

namespace mw = ids::mainWindow;

namespace {

// The names are those in the configuration written by main. Null means that the screen is not
// there, and the tests stop on it.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

// Runs on two virtual screens, one smaller than the window and one larger.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void aLargeScreenChangesNothing() {
        QScreen* large = screenNamed(QStringLiteral("large"));
        QVERIFY(large != nullptr);
        WindowFixture f("large-screen");
        f.window->setScreen(large);
        // Positions are global: the large screen begins at x = 640, right of the small one, so the
        // offset is taken from its own corner.
        f.window->move(large->geometry().topLeft() + QPoint(20, 20));
        const QSize before = f.window->size();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(f.window->findChild<QScrollArea*>(QStringLiteral("formScroll")), nullptr);
        QCOMPARE(f.window->size(), before);
    }

    void aSmallScreenScrollsTheForm() {
        QScreen* small = screenNamed(QStringLiteral("small"));
        QVERIFY(small != nullptr);
        WindowFixture f("small-screen");
        f.window->setScreen(small);
        f.window->move(small->geometry().topLeft());
        const QSize whole = f.window->size();
        // A precondition: a form that fitted into 640 by 480 would need no scrolling, and the
        // checks below would prove nothing.
        QVERIFY(whole.width() > 640 || whole.height() > 480);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

        auto* scroll = f.window->findChild<QScrollArea*>(QStringLiteral("formScroll"));
        QVERIFY(scroll != nullptr);
        QVERIFY(f.window->width() <= 640);
        QVERIFY(f.window->height() <= 480);
        // Equal limits mean that the window stays fixed in size, also when it has been shrunk to
        // the screen.
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        // Every control can be scrolled into view, the far corner included.
        for (const int id : {mw::kMainHeaderEdit, mw::kShipping4Edit, mw::kSiteExitTime,
                             mw::kLoadAllButton, mw::kCreatePage}) {
            auto* control = f.control<QWidget>(id);
            QVERIFY(control != nullptr);
            scroll->ensureWidgetVisible(control);
            // The control's rectangle is translated into viewport coordinates after scrolling, and
            // must lie inside completely, not just touch it.
            const QRect shown(control->mapTo(scroll->viewport(), QPoint()), control->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(QString::number(id)));
        }
        // The controls still work through it.
        QApplication::clipboard()->clear();
        f.click(mw::kCreatePage);
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
    }

    // The marketplace dialog opens beside the window where there is room,
    // and always whole on the screen.
    void theMarketplaceDialogStaysOnTheScreen_data() {
        QTest::addColumn<double>("windowAt"); // share of the free width left of the window
        QTest::addColumn<int>("side");        // 1 right of the window, -1 left, 0 over it
        QTest::newRow("room on the right") << 0.0 << 1;
        QTest::newRow("room on the left only") << 1.0 << -1;
        QTest::newRow("no room beside") << 0.5 << 0;
    }

    void theMarketplaceDialogStaysOnTheScreen() {
        QFETCH(double, windowAt);
        QFETCH(int, side);
        QScreen* large = screenNamed(QStringLiteral("large"));
        QVERIFY(large != nullptr);
        WindowFixture f("marketplace-place");
        const QRect area = large->availableGeometry();
        f.window->setScreen(large);
        f.window->move(area.topLeft());
        // Shown before measuring, because frameGeometry includes the window frame only once the
        // window is on the screen.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The width left over beside the window. With 2560 available and a window 1000 wide, 1560
        // is free, and a share of 0.5 leaves 780 on either side.
        const int free = area.width() - f.window->frameGeometry().width();
        f.window->move(area.left() + static_cast<int>(free * windowAt), area.top() + 20);

        CMarketplaceDlg* dialog = f.openMarketplace();
        QVERIFY(dialog != nullptr);
        const QRect placed = dialog->frameGeometry();
        const QRect window = f.window->frameGeometry();
        QVERIFY(area.contains(placed));
        if (side > 0) {
            // QRect::right() is the last column inside the rectangle, so the strict comparison
            // means that the two share no column.
            QVERIFY(placed.left() > window.right());
        } else if (side < 0) {
            QVERIFY(placed.right() < window.left());
        } else {
            QVERIFY(placed.intersects(window));
        }
    }
};

// Written out instead of using QTEST_MAIN, because the platform reads its screen configuration
// when QApplication is constructed.
int main(int argc, char** argv) {
    // Two virtual screens for the offscreen platform, before it starts.
    const QString config = QDir::temp().filePath(
        QStringLiteral("lotrix-screens-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(R"({"screens": [
        {"name": "small", "x": 0, "y": 0, "width": 640, "height": 480,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "large", "x": 640, "y": 0, "width": 2560, "height": 1600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    int result = 0;
    {
        // The inner scope destroys the application before its configuration file is removed.
        QApplication app(argc, argv);
        SmallScreenTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    QFile::remove(config);
    return result;
}

#include "SmallScreenTest.moc"
