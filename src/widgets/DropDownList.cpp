#include "widgets/DropDownList.h"

#include "resources/Pictures.h"
#include "widgets/DeferredIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <qdrawutil.h>

namespace lotrix {

namespace {

// Fusion's frame of a group: its picture, drawn with these borders and
// this far below the title.
const QString kFusionGroupFrame =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr QMargins kFusionGroupFrameBorders(6, 6, 6, 6);
constexpr int kFusionGroupTopMargin = 3;

// One style for the application: a style of its own or a style sheet on
// each list would have each list's popup made with the window. It also
// reads no picture through the image plugins while the window starts.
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

    // Every menu bar asks for these when it is made and shows them only when
    // its window is too narrow for its menus; read now, their files would
    // load every image plugin before the window shows.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton &&
            icon != SP_ToolBarVerticalExtensionButton) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        return deferredIcon([style = QPointer<QStyle>(baseStyle()), icon,
                             widget = QPointer<const QWidget>(widget)] {
            return style.isNull() ? QIcon() : style->standardIcon(icon, nullptr, widget.data());
        });
    }

    // Fusion reads the picture of a group's frame through every image plugin
    // at the window's first paint; the same picture read as PNG, drawn the same.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox ||
            baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (!m_groupFrame) {
            m_groupFrame = pngFile(kFusionGroupFrame);
        }
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        const int top =
            group != nullptr && !group->isCheckable() && group->title().isEmpty()
                ? kFusionGroupTopMargin
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      kFusionGroupTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFusionGroupFrameBorders,
                          *m_groupFrame);
    }

private:
    mutable std::optional<QPixmap> m_groupFrame;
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
