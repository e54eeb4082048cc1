#include "widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>

namespace lotrix {

namespace {

// One style for the application: a style of its own or a style sheet on
// each list would have each list's popup made with the window.
class ListPopupStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup && qobject_cast<const DropDownList*>(widget) != nullptr) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

DropDownList::DropDownList(int visibleItems, QWidget* parent) : QComboBox(parent) {
    // Where the program has not done it before its first widget.
    useListPopups();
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

void useListPopups() {
    QStyle* const style = QApplication::style();
    if (dynamic_cast<ListPopupStyle*>(style) == nullptr) {
        // The proxy takes the style in use from the application, which
        // keeps the proxy in its place.
        QApplication::setStyle(new ListPopupStyle(style));
    }
}

} // namespace lotrix
