/*
 * Sets up the picture viewer's silver, maximised window and loads pictures into Image1.
 */
#include "geschl.h"

#include "platform/controls.h"
#include "platform/picture.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetColor(clSilver);
    SetControlColor(ScrollBox->viewport(), clSilver);
    // Whenever it is shown, it fills the screen.
    setWindowState(Qt::WindowMaximized);
}

void TForm3::LoadPictureFile(const QString &path)
{
    const QImage picture = LoadPictureFromFile(path);
    Image1->SetPicture(picture);
    // Sizing Image1 to the picture lets the scroll box scroll a larger one.
    Image1->resize(picture.size());
}
