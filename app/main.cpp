#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // the button and frame colours show in every theme
    Form1 form;
    form.show();
    return app.exec();
}
