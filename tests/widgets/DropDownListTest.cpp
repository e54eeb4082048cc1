#include "widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QtTest>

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
};

QTEST_MAIN(DropDownListTest)
#include "DropDownListTest.moc"
