#pragma once
// The image viewer: a maximised silver window showing one picture at its
// natural size from the top-left corner, with scroll bars where it is larger
// than the window.
#include "platform/form.h"
#include "ui_geschl.h"

class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // Loads the picture file into Image1, which takes the picture's size. A
    // file that cannot be loaded raises its error and the previous picture
    // stays.
    void LoadPictureFile(const QString &path);
};

extern TForm3 *Form3;
