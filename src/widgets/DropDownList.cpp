#include "widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace lotrix {

namespace {

// A list, not a menu: the menu-like popup of some styles ignores the number
// of visible items and covers the screen with a long list. One style for
// every list: a style sheet per list would cost each its own rule matching
// and polish while the window is built.
class ListPopupStyle final : public QProxyStyle {
public:
    // The proxy owns its base: a fresh instance of the application's style.
    ListPopupStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        setParent(qApp);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* listPopupStyle() {
    // Ends with the application, which owns it.
    static QPointer<ListPopupStyle> style;
    if (style.isNull()) {
        style = new ListPopupStyle;
    }
    return style;
}

} // namespace

DropDownList::DropDownList(int visibleItems, QWidget* parent) : QComboBox(parent) {
    setStyle(listPopupStyle());
    setMaxVisibleItems(visibleItems);
}

// Measured at each opening, not when the list is made: every item is
// measured, and the items may change in between.
void DropDownList::showPopup() {
    QAbstractItemView* list = view();
    const int scrollBar =
        count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar +
                          2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    QComboBox::showPopup();
}

} // namespace lotrix
