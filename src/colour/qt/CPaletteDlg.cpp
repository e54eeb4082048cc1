/*
 * Shows a grid of swatches and a text field, and hands the chosen colour back through
 * pickColour(). Swatch clicks and edits of the field both write m_colour, and the last write is
 * the result when the dialog is accepted. The dialog object can be opened repeatedly: each opening
 * resets m_colour, while the typed text and the rendered swatch images stay. Arrow keys on a
 * swatch pass through eventFilter(), which relies on the order in which the constructor fills
 * m_swatches.
 */
#include "colour/qt/CPaletteDlg.h"

#include "colour/WebSafePalette.h"
#include "colour/qt/PaletteControls.h"
#include "colour/qt/SwatchButton.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/DialogUnits.h"
#include "widgets/Prompter.h"
#include "widgets/TextFields.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace lotrix {

namespace {

namespace palette = ids::palette;

// Swatch cells in dialog units.
constexpr int kGridLeft = 8;
constexpr int kGridTop = 8;
constexpr int kSwatchWidth = 18;
constexpr int kSwatchHeight = 15;

QString id(int number) {
    return QString::number(number);
}

} // namespace

CPaletteDlg::CPaletteDlg(QWidget* parent) : QDialog(parent) {
    const ControlBuilder b(this, "Paleta kolorów", 339, 236);
    const DialogUnits& units = b.units();

    // Each cell runs from its own edge to the next cell's edge, so rounding
    // dialog units to pixels leaves neither gaps nor overlaps.
    m_swatches.reserve(WebSafePalette::kCount);
    for (int row = 0; row < WebSafePalette::kRows; ++row) {
        const int top = units.y(kGridTop + kSwatchHeight * row);
        const int bottom = units.y(kGridTop + kSwatchHeight * (row + 1));
        for (int column = 0; column < WebSafePalette::kColumns; ++column) {
            const int left = units.x(kGridLeft + kSwatchWidth * column);
            const int right = units.x(kGridLeft + kSwatchWidth * (column + 1));
            auto* swatch = new SwatchButton(WebSafePalette::colour(row, column), this);
            // The control number doubles as the object name: the cell in row 1, column 2 becomes
            // "1019".
            swatch->setObjectName(id(palette::swatchControl(row, column)));
            swatch->setGeometry(left, top, right - left, bottom - top);
            connect(swatch, &SwatchButton::clicked, this,
                    [this, swatch] { swatchClicked(swatch->colour()); });
            // Lets the dialog see the swatch's key presses before the button handles them itself.
            swatch->installEventFilter(this);
            // Filling row by row puts a cell at index row * 18 + column, which eventFilter()
            // decodes.
            m_swatches.push_back(swatch);
        }
    }

    auto* group = new QGroupBox(QStringLiteral("Podaj własny kolor"), this);
    units.place(group, 34, 195, 120, 30);

    // The group's children sit at dialog coordinates less the group's origin.
    auto* help = new QPushButton(QStringLiteral("?"), group);
    help->setObjectName(id(palette::kHelpButton));
    // Valid only after units.place() has positioned the group, since its pos() is read here.
    help->setGeometry(units.rect(41, 206, 16, 14).translated(-group->pos()));
    connect(help, &QPushButton::clicked, this, &CPaletteDlg::showOwnColourHelp);

    m_ownColourEdit = newLineEdit(group, palette::kOwnColourEdit);
    m_ownColourEdit->setGeometry(units.rect(67, 206, 78, 14).translated(-group->pos()));
    // textEdited fires for typing but not for setText(), so refilling the field in
    // prepareOpening() leaves the incoming colour in m_colour.
    connect(m_ownColourEdit, &QLineEdit::textEdited, this, &CPaletteDlg::ownColourEdited);

    connect(b.defaultButton(ids::kOk, "OK", 174, 206, 60, 14), &QPushButton::clicked, this,
            &CPaletteDlg::acceptOk);
    b.cancelButton(this, "Anuluj", 243, 206, 60, 14);
}

CPaletteDlg::~CPaletteDlg() = default;

bool CPaletteDlg::pickColour(WebColour& colour) {
    m_colour = colour;
    prepareOpening();
    if (exec() != QDialog::Accepted) {
        return false;
    }
    // Copied out only on acceptance, since typing changes m_colour even if the user then cancels.
    colour = m_colour;
    return true;
}

void CPaletteDlg::prepareOpening() {
    m_ownColourEdit->setText(qtText(m_ownColourText));
    // Typing a colour and Enter is the quickest way to an exact colour.
    m_ownColourEdit->setFocus();
    m_ownColourEdit->selectAll();
    if (!m_swatchImagesLoaded) {
        // Drawn at the first opening only, from the geometry the constructor gave each cell.
        for (SwatchButton* swatch : m_swatches) {
            swatch->setImage(swatch->createImage());
        }
        m_swatchImagesLoaded = true;
    }
}

bool CPaletteDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto found = std::find(m_swatches.begin(), m_swatches.end(), watched);
    if (found == m_swatches.end()) {
        return QDialog::eventFilter(watched, event);
    }
    // The arrows move by rows and columns of the grid and stop at its edges.
    const int index = static_cast<int>(found - m_swatches.begin());
    // Index 40 is row 2, column 4; the Down key makes it row 3 and so index 58.
    int row = index / WebSafePalette::kColumns;
    int column = index % WebSafePalette::kColumns;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, WebSafePalette::kColumns - 1);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, WebSafePalette::kRows - 1);
        break;
    default:
        return QDialog::eventFilter(watched, event);
    }
    const int next = row * WebSafePalette::kColumns + column;
    m_swatches[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
    // The key counts as handled even at an edge, where the focus stays put, so the button's own
    // arrow-key handling does not run.
    return true;
}

void CPaletteDlg::ownColourEdited(const QString& text) {
    m_ownColourText = coreText(text);
    m_colour = m_ownColourText;
}

void CPaletteDlg::showOwnColourHelp() {
    Prompter::current().message(
        this, QStringLiteral("Informacja"),
        QStringLiteral("Własny kolor należy podać w formacie \"#??????\"\npomijając cudzysłów i "
                       "wstawiając\n za pytajniki odpowiednie znaki"));
}

void CPaletteDlg::acceptOk() {
    // m_colour is left alone here: text remembered from an earlier opening must not replace the
    // incoming colour when nobody edited it.
    m_ownColourText = coreText(m_ownColourEdit->text());
    accept();
}

void CPaletteDlg::swatchClicked(const WebColour& colour) {
    // Set before accept() ends the dialog, and after any typing, so the clicked colour replaces a
    // typed one.
    m_colour = colour;
    acceptOk();
}

} // namespace lotrix
