#include "info.h"

#include "shell/info_picture.h"

#include <QGuiApplication>
#include <QScreen>

TForm4 *Form4 = nullptr;

namespace {

// The texts were laid out for the desktop's own faces; these families come
// closest in width where those are missing. Should none of them be there,
// the text is made smaller rather than cut off at the picture's edge.
void SetLabelFont(TLabel *label, const QStringList &families, int pixelSize, int roomRight)
{
    QFont font = label->font();
    font.setFamilies(families);
    font.setBold(true);
    for (int size = pixelSize; size > 6; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        label->adjustSize();
        if (label->geometry().right() < roomRight)
            break;
    }
    label->SetFontColor(clYellow);
}

} // namespace

TForm4::TForm4(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsNone);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Three pixels of the window's maroon frame the picture.
    SetColor(clMaroon);

    Image1->SetPicture(LoudspeakerCabinetsPicture());
    Image1->SetStretch(true);

    const QStringList sansSerif = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                                   QStringLiteral("Arial")};
    const int right = ClientArea->width();
    SetLabelFont(Label4, {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}, 64, right);
    for (TLabel *label : {Label5, Label6, Label8})
        SetLabelFont(label, sansSerif, 13, right);

    Image1->OnClick = [this] { Image1Click(); };
    Label4->OnClick = [this] { Label4Click(); };
    Label6->OnClick = [this] { Label6Click(); };
    Label8->OnClick = [this] { Label6Click(); };
}

void TForm4::showEvent(QShowEvent *event)
{
    // Centred over the main window wherever that stands, kept on the screen.
    if (const TForm *main = TForm::MainForm(); main && main != this) {
        QRect frame = frameGeometry();
        frame.moveCenter(main->frameGeometry().center());
        if (const QScreen *screen = main->screen()) {
            const QRect room = screen->availableGeometry();
            frame.moveRight(std::min(frame.right(), room.right()));
            frame.moveBottom(std::min(frame.bottom(), room.bottom()));
            frame.moveLeft(std::max(frame.left(), room.left()));
            frame.moveTop(std::max(frame.top(), room.top()));
        }
        move(frame.topLeft());
    }
    TForm::showEvent(event);
}

void TForm4::Image1Click() { Close(); }

void TForm4::Label4Click() { Close(); }

void TForm4::Label6Click() { Close(); }
