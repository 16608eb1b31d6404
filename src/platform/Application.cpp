#include "platform/Application.h"

#include "platform/Services.h"

#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <new>

namespace orb {

void ShowException(const std::exception_ptr &error) {
    QString text = QStringLiteral("Si è verificato un errore imprevisto.");
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        text = QStringLiteral("Memoria insufficiente: l'operazione non è stata completata.");
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        if (!what.isEmpty())
            text = what;
    } catch (...) {
    }
    // Before the services exist (or after they are gone) there is no box to show.
    Services *installed = installServices(nullptr);
    installServices(installed);
    if (!installed) {
        std::fprintf(stderr, "Orbisan: %s\n", text.toLocal8Bit().constData());
        return;
    }
    try {
        installed->message(MsgKind::Plain, text);
    } catch (...) {
        // Nothing more can be shown; the program goes on.
    }
}

namespace {

// Qt's own dialogs (the file dialog's dates and sizes) format with the system locale, which Qt
// reads from the environment once, on first use. It is read here as Italian, before the
// application object exists, and the environment is given back as it was: the C library's
// locale and the programs started from here see no change. (The program's own texts, numbers
// and dates never go through a locale.)
int &ItalianSystemLocale(int &argc) {
    const char *const name = "LC_ALL";
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray previous = qgetenv(name);
    qputenv(name, "it_IT.UTF-8");
    QLocale::system();
    if (wasSet)
        qputenv(name, previous);
    else
        qunsetenv(name);
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(ItalianSystemLocale(argc), argv) {
    // Qt's Italian texts (print and file dialogs, edit menus) come with the system's Qt; without
    // them Qt speaks English and the program goes on.
    if (m_qtTexts.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
    // Then what that catalogue leaves in English; the last installed is asked first.
    installTranslator(&m_qtTextsMissing);
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
    }
    return false;
}

} // namespace orb

#include "moc_Application.cpp"
