#include "widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <memory>

using lotrix::DropDownList;

namespace {

// Whether the style gives `combo` the menu-like popup.
bool opensAsMenu(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    return combo.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &combo) != 0;
}

// A style whose lists open as menus, as some desktops' styles do.
class MenuPopupStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return hint == SH_ComboBox_Popup ? 1
                                         : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class DropDownListTest : public QObject {
    Q_OBJECT

private slots:
    // Under a style of menus, the program's lists open as lists and every
    // other drop-down keeps the style's menu.
    void opensAsAListUnderAnyStyle() {
        QApplication::setStyle(new MenuPopupStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        lotrix::useListPopups();
        QWidget window;
        DropDownList list(3, &window);
        QComboBox other(&window);
        QVERIFY(!opensAsMenu(list));
        QVERIFY(opensAsMenu(other));
    }

    // The popup is as wide as the longest item, measured when it opens, so
    // items added after the list was made count too.
    void opensWideEnoughForItemsAddedLater() {
        QWidget window;
        DropDownList list(3, &window);
        list.setGeometry(0, 0, 40, 20);
        window.show();
        list.addItem(QStringLiteral("a"));
        const QString longest = QStringLiteral("pozycja o wiele dłuższa niż lista");
        list.addItem(longest);
        list.showPopup();
        QTRY_VERIFY(list.view()->isVisible());
        QVERIFY(list.view()->viewport()->width() >= list.fontMetrics().horizontalAdvance(longest));
        list.hidePopup();
    }

    // The program's style draws a group's frame itself, from Fusion's own
    // picture: pixel for pixel as Fusion does.
    void groupFramesLookAsUnderFusion_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("Kolory") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable") << QStringLiteral("Panel") << true;
        QTest::newRow("checkable untitled") << QString() << true;
    }

    void groupFramesLookAsUnderFusion() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        // The program's style over Fusion itself.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        lotrix::useListPopups();
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const auto image = [&](QStyle* style) {
            QGroupBox group(title);
            group.setCheckable(checkable);
            if (style != nullptr) {
                group.setStyle(style);
            }
            group.resize(160, 70);
            return group.grab().toImage();
        };
        const QImage drawn = image(nullptr);
        QCOMPARE(drawn, image(fusion.get()));
        // Something was drawn at all: the picture was found.
        QImage blank(drawn.size(), drawn.format());
        blank.setDevicePixelRatio(drawn.devicePixelRatio());
        blank.fill(QApplication::palette().window().color());
        QVERIFY(drawn != blank);
    }

    // The menu bar's extension icon, read only when drawn, is Fusion's.
    void theMenuBarsExtensionIconIsFusionsWhenDrawn() {
        lotrix::useListPopups();
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon program = QApplication::style()->standardIcon(icon);
            QVERIFY(!program.isNull());
            const QImage drawn = program.pixmap(QSize(16, 16)).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, fusion->standardIcon(icon).pixmap(QSize(16, 16)).toImage());
        }
    }
};

QTEST_MAIN(DropDownListTest)
#include "DropDownListTest.moc"
