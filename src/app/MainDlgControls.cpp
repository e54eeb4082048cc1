// The controls of the main window at their places, in dialog units.
#include "app/CMainDlg.h"
#include "app/DurationEdit.h"
#include "resources/PictureNumbers.h"
#include "resources/Pictures.h"
#include "widgets/ControlBuilder.h"
#include "widgets/ControlIds.h"
#include "widgets/FormControls.h"
#include "widgets/FormTextEdit.h"
#include "widgets/PictureButton.h"
#include "widgets/TextFields.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace lotrix {

namespace {

using namespace controls;
namespace mw = ids::mainWindow;
namespace pictures = ids::pictures;

// Lays out one colour row: the label, the button and the text field that shows the colour. The
// left edges are separate parameters because the order differs: next to the main header the text
// starts at 103 and the button follows at 143, while in the colour group the button at 499 comes
// before the text at 512.
void colourWithLabel(const ControlBuilder& b, const ColourRow& row, int labelLeft, int labelWidth,
                     int buttonLeft, int textLeft, int t, int textWidth) {
    auto* button = b.colour(row.button, row.text, buttonLeft, textLeft, t, textWidth);
    // One unit lower than the row, to sit level with the button's caption. As its buddy, the
    // button gets the focus from the label's mnemonic, if it has one.
    b.label(row.label, labelLeft, t + 1, labelWidth)->setBuddy(button);
    nameAs(row.buttonName, button);
}

} // namespace

// Creates the widgets in reading order, column by column. Qt's tab order follows creation order
// unless it is set elsewhere, so moving a block here also moves it for the keyboard. The numbers
// given are those FormBinding searches for, so this has to run before a pull or push.
void CMainDlg::buildControls() {
    const ControlBuilder b(m_client, m_du);

    // Left column: headers, contact, account, terms, shipping.
    auto* frame = b.put(new QFrame(m_client), 0, 7, 7, 148, 372);
    // The frame is created before the fields it surrounds, so it lies beneath them and does not
    // cover them.
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    // Kept in a variable because the colour row is created between this label and its edit. The
    // label ends at 77, which leaves room for the colour row from 79 on.
    auto* mainHeader = b.label("Nagłówek główny", 13, 13, 64);
    colourWithLabel(b, colourRow(ColourName::MainHeaderText), 79, 23, 143, 103, 12, 38);
    nameBy(mainHeader, b.edit(mw::kMainHeaderEdit, 13, 24, 137));
    nameBy(b.label("Nagłówek tabeli z opisem", 13, 43, 137),
           b.edit(mw::kDescHeaderEdit, 13, 54, 137));

    b.group("Kontakt", 15, 75, 130, 70);
    b.check(mw::kAskSellerCheck, "\"Zadaj pytanie sprzedającemu\"", 21, 86, 120, 18);
    nameBy(b.label("Telefon", 21, 110, 40), b.edit(mw::kPhoneEdit, 62, 108, 77));
    nameBy(b.label("Gadu-Gadu", 21, 126, 40), b.edit(mw::kGaduGaduEdit, 62, 124, 77));

    b.group("Numer konta", 15, 147, 130, 34);
    nameAs("Numer konta", b.edit(mw::kBankAccountEdit, 21, 161, 118));

    b.group("Regulamin aukcji", 15, 183, 130, 89);
    nameAs("Regulamin aukcji", b.multiLine(mw::kTermsEdit, 21, 195, 118, 71));

    b.group("Koszt wysyłki", 15, 274, 130, 84);
    // The three arrays run in step: entry i of each belongs to the same shipping row, and the loop
    // below counts on four entries.
    const int shipping[] = {mw::kShipping1Edit, mw::kShipping2Edit, mw::kShipping3Edit,
                            mw::kShipping4Edit};
    const char* const numbers[] = {"1.", "2.", "3.", "4."};
    const char* const names[] = {"Koszt wysyłki 1", "Koszt wysyłki 2", "Koszt wysyłki 3",
                                 "Koszt wysyłki 4"};
    for (int i = 0; i < 4; ++i) {
        // Gives the tops 287, 304, 321 and 338, all inside the group that ends at 358.
        const int top = 287 + 17 * i;
        auto* edit = b.edit(shipping[i], 30, top, 109);
        b.label(numbers[i], 21, top + 2, 8)->setBuddy(edit);
        // The visible label is only "1." to "4.", so the field gets a fuller name of its own.
        nameAs(names[i], edit);
    }
    b.button(mw::kSaveSellerDataButton, "Zapisz", 61, 361, 41, 11);
    b.button(mw::kImportSellerDataButton, "Importuj", 104, 361, 41, 11);

    // Description.
    b.group("Opis sprzedawanego przedmiotu", 159, 7, 252, 226);
    b.button(mw::kAlignLeftButton, "do lewej", 165, 18, 36, 12);
    b.button(mw::kCentreButton, "wyśrodkuj", 202, 18, 38, 12);
    b.button(mw::kAlignRightButton, "do prawej", 241, 18, 38, 12);
    b.button(mw::kJustifyButton, "wyjustuj", 280, 18, 36, 12);
    // Shares the line of the alignment buttons: the label runs from 319 to 361, the text from 361
    // to 398, and the button starts at 399.
    colourWithLabel(b, colourRow(ColourName::DescriptionText), 319, 42, 399, 361, 19, 37);
    nameAs("Opis sprzedawanego przedmiotu", b.multiLine(mw::kDescriptionEdit, 165, 33, 240, 168));
    b.button(mw::kNewLineButton, "nowa linijka", 165, 204, 52, 12);
    b.button(mw::kAddLinkButton, "dodaj link", 219, 204, 46, 12);
    b.button(mw::kAddPhotoButton, "dodaj zdjęcie", 267, 204, 56, 12);
    b.check(mw::kGalleryCheck, "wstaw galerię", 165, 219, 80, 10);
    b.button(mw::kTextEditorButton, "Edytor tekstu", 345, 217, 60, 12);
    // It has no control number, so it gets an object name in words by which it can be found.
    auto* marketplace = b.button(0, "Opis dla Allegro", 272, 217, 70, 12);
    marketplace->setObjectName(QStringLiteral("marketplaceButton"));
    marketplace->setToolTip(QStringLiteral("Opis, który przyjmuje Allegro: sekcje tekstu i zdjęć "
                                           "(Ctrl+Shift+Enter)"));

    b.group("Opcje", 159, 235, 252, 32);
    b.check(mw::kGradientCheck, "dodaj\ngradient", 165, 245, 52, 19);
    b.check(mw::kBlockRightClickCheck, "zablokuj prawy\nklawisz myszki", 219, 245, 70, 19);
    b.check(mw::kKeywordsCheck, "słowa\nkluczowe", 291, 245, 46, 19);
    b.check(mw::kHighlightLinksCheck, "podświetlone\nlinki", 339, 245, 66, 19);

    b.group("Układ strony", 159, 267, 252, 35);
    int left = 165;
    for (const LayoutButton& item : kLayoutButtons) {
        // Only this button has a caption and so needs 34 units; the others are a bare 10 units
        // wide.
        const bool first = item.layout == PageLayout::LeftColumn;
        const int width = first ? 34 : 10;
        auto* radio =
            b.put(new QRadioButton(first ? QStringLiteral("układ1") : QString(), m_client),
                  item.control, left, 281, width, 10);
        // The picture is a separate label beside the radio button, not the button's icon, so a
        // click on it does not choose the layout.
        auto* pictureLabel = b.put(new QLabel(m_client), 0, left + width + 1, 276, 20, 20);
        const QPixmap layoutPicture = picture(item.picture);
        pictureLabel->setPixmap(layoutPicture);
        pictureLabel->setAlignment(Qt::AlignCenter);
        // The whole picture shows even where 20 dialog units are fewer pixels.
        const QSize shown = layoutPicture.deviceIndependentSize().toSize();
        // Only ever enlarges the label, around the same centre. A label of 40 by 28 with a picture
        // of 32 by 32 becomes 40 by 32. The picture's size is device-independent, so 64 pixels at
        // a ratio of 2 count as 32.
        if (pictureLabel->width() < shown.width() || pictureLabel->height() < shown.height()) {
            QRect rect(QPoint(), pictureLabel->size().expandedTo(shown));
            rect.moveCenter(pictureLabel->geometry().center());
            pictureLabel->setGeometry(rect);
        }
        const QString name = QString::fromUtf8(item.name);
        // The casts give both elements one type, without which the braced list could not be
        // deduced.
        for (QWidget* part : {static_cast<QWidget*>(radio), static_cast<QWidget*>(pictureLabel)}) {
            part->setToolTip(name);
        }
        // Most of these buttons show no text, so a screen reader would have nothing to say without
        // this.
        radio->setAccessibleName(name);
        // Button, gap, picture and margin: the first step is 61 units and the later ones 37, so
        // the buttons start at 165, 226, 263 and so on.
        left += width + 1 + 20 + 6;
    }

    b.group("Miejsce na Twój panel aukcji trwających", 159, 303, 140, 27);
    b.check(mw::kPanelCheck, "kod Twojego panelu aukcji", 165, 315, 128, 10);

    b.imageButton(mw::kPreviewButton, pictures::kPreview, 329, 311);
    b.imageButton(mw::kSaveAllButton, pictures::kSaveAll, 356, 311);
    b.imageButton(mw::kLoadAllButton, pictures::kLoadAll, 382, 311);

    m_create = b.put(new PictureButton(QStringLiteral("Utwórz\naukcję!"),
                                       picture(pictures::kCreatePage), m_client),
                     mw::kCreatePage, 195, 337, 182, 34);
    // The button Enter stands for when the focus is in a field.
    m_create->setDefault(true);

    // Right column: logo, colours, banner, transitions.
    auto* logo = b.put(new QLabel(m_client), 0, 421, 1, 142, 35);
    logo->setPixmap(picture(pictures::kLogo));
    logo->setAlignment(Qt::AlignCenter);

    b.group("Kolory", 417, 38, 154, 183);
    b.group("Schemat", 422, 46, 142, 40);
    nameAs("Schemat", b.list(kSchemeList.control, kSchemeList.choice.items, 428, 57, 130));
    b.button(mw::kSaveSchemeButton, "Zapisz", 428, 71, 50, 12);
    b.button(mw::kImportSchemeButton, "Importuj", 482, 71, 50, 12);
    nameBy(b.label("Obraz tła:", 424, 92, 38),
           b.list(kBackgroundList.control, kBackgroundList.choice.items, 464, 90, 100));
    int top = 106;
    for (const ColourRow& row : kColourRows) {
        // Rows with another place are skipped without moving top, so they leave no gap. Such a row
        // needs its own colourWithLabel call, as the header and description colours have above,
        // because FormBinding looks for the text of every row.
        if (row.place == ColourPlace::ColourGroup) {
            colourWithLabel(b, row, 424, 74, 499, 512, top, 52);
            top += 14;
        }
    }

    b.group("Banner", 417, 222, 154, 32);
    nameAs("Banner", b.list(kBannerList.control, kBannerList.choice.items, 424, 235, 140));

    b.group("Przejście strony...", 417, 256, 154, 123);
    top = 267;
    for (const TransitionRow& row : kTransitionRows) {
        nameBy(b.label(row.label, 424, top, 100),
               b.list(row.list.control, row.list.choice.items, 424, top + 10, 76));
        // Made here and not by b.edit, because FormBinding looks these fields up as DurationEdit.
        auto* time = b.put(new DurationEdit(m_client), row.time, 540, top + 10, 17, 12);
        b.label("Czas akcji", 503, top + 12, 36)->setBuddy(time);
        // "Czas akcji" stands in each row, so the row's own label is added to tell the fields
        // apart.
        time->setAccessibleName(QStringLiteral("Czas akcji: %1").arg(QString::fromUtf8(row.label)));
        b.label("s", 559, top + 12, 6);
        // A row takes 28 units: its label at 267, its list and time at 277, and the next label at
        // 295.
        top += 28;
    }
}

} // namespace lotrix
