/*
 * Lays a fixed set of light colours over the palette passed in, for active, inactive and disabled
 * widgets alike. Roles not named here, such as Highlight, keep the values they came with. The
 * argument is a copy, so the caller has to apply the returned palette.
 */
#include "app/ProgramPalette.h"

namespace lotrix {

QPalette programPalette(QPalette palette) {
    const QColor black(Qt::black);
    const QColor grey(0x78, 0x78, 0x78);
    // A colour set for one group does not carry over to the others, so each group gets the full
    // set.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
        palette.setColor(group, QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3));
        palette.setColor(group, QPalette::Mid, QColor(0xb4, 0xb4, 0xb4));
        palette.setColor(group, QPalette::Dark, QColor(0xa0, 0xa0, 0xa0));
        palette.setColor(group, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, grey);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xee));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
        for (const QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // Text is what tells a disabled widget apart: its three text roles turn grey, while
            // the backgrounds stay the same.
            palette.setColor(group, text, disabled ? grey : black);
        }
    }
    return palette;
}

} // namespace lotrix
