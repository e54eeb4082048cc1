/*
 * Checks that the main window's publishing command has its text and shortcut, can be reached from
 * a menu, and opens one visible publishing dialog when the keys are pressed.
 */
#include "StandInServer.h"
#include "app/WindowTestSupport.h"
#include "publish/qt/CPublishDlg.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace lotrix;

// The way in from the main window: a menu command with its shortcut.
class PublishMenuTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuCommandOpensTheDialog() {
        test::StandInServer site("publish-menu", {{"offers", nlohmann::json::array()}});
        test::WindowFixture fixture("publish-menu-window");
        auto* action = fixture.window->findChild<QAction*>(QStringLiteral("publishAction"));
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), QStringLiteral("&Wyślij do oferty…"));
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+U")));
        // Shown in the window's menu, where the seller looks for it.
        const auto menus = fixture.window->findChildren<QMenu*>();
        // The same action object must be in a menu; one with equal text would not do.
        QVERIFY(std::any_of(menus.begin(), menus.end(), [action](const QMenu* menu) {
            return menu->actions().contains(action);
        }));

        fixture.window->show();
        fixture.window->activateWindow();
        // Shortcuts work only in the active window, so the keys are sent once it has become
        // active.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        QTest::keyClick(fixture.window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        // Exactly one dialog: a shortcut that fired twice would give two.
        QTRY_COMPARE(fixture.window->findChildren<publish::CPublishDlg*>().size(), 1);
        auto* dialog = fixture.window->findChild<publish::CPublishDlg*>();
        QVERIFY(dialog->isVisible());
        dialog->close();
    }
};

QTEST_MAIN(PublishMenuTest)
#include "PublishMenuTest.moc"
