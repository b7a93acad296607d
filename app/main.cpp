#include "Unit1.h"
#include "companion.h"
#include "language.h"
#include "session.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    drawFontsWithFreeType();
    holdStartupMessages();
    QApplication application(argc, argv);
    releaseStartupMessages();
    setLanguage(application, Language::Russian);
    // The data folder's name (~/.local/share/kvarbelo), whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("kvarbelo"));
    QApplication::setApplicationDisplayName(TForm1::translated(kAppTitle));
    // The id of the installed desktop entry, which gives the window its name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(KVARBELO_APP_ID));
    quitOnTerminationSignals(application);

    TForm1 Form1;
    Companion companion(&Form1);
    setWindowIconAfterFirstFrame(Form1, QString::fromLatin1(KVARBELO_APP_ID));
    Form1.show();
    return application.exec();
}
